// Forms: creation and destruction events, modeless and modal showing, activation, closing that can be
// refused, the active control and focus changes, key preview, menus and shortcuts, and the input a
// person gives (keys, typed text, clicks), whose errors go to the application's handler.
#pragma once

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Control.h"
#include "platform/ui/ModalResult.h"

#include <string>
#include <string_view>

namespace ui {

class TMainMenu;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
// The buttons of the title bar; a form starts with the system menu, minimise and maximise.
struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
    bool help = false;
    bool operator==(const TBorderIcons&) const = default;
};
enum class TPosition {
    poDesigned,
    poDefault,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

using TCloseEvent = std::function<void(TComponent* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TComponent* sender, bool& canClose)>;

class TCustomForm : public TWinControl {
public:
    static const ClassInfo& staticClass() {
        static const ClassInfo info{"TCustomForm", &TWinControl::staticClass()};
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    TCustomForm();
    ~TCustomForm() override;

    TNotifyEvent OnCreate;
    // Runs when the form is freed through Free (its owner, freeComponent, an Owned pointer); a form
    // deleted in place (on the stack, a plain unique_ptr) no longer has the parts it would reach.
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate; called once by whoever made the form, after its constructor made the
    // components. An error in it goes to the application's handler, as the framework does.
    void afterConstruction();

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    TBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    TPosition position() const { return position_; }
    void setPosition(TPosition position) { position_ = position; }
    // Kept for whoever draws the form; the description shows them when not the defaults.
    TWindowState windowState() const { return windowState_; }
    void setWindowState(TWindowState state);
    const TBorderIcons& borderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons);
    TMainMenu* menu() const;
    void setMenu(TMainMenu* menu);

    // Show: visible, OnShow, then activation (OnActivate, focus to the active control or the first
    // in tab order). Hide: OnHide; the focus is given up without exit events.
    void setVisible(bool visible) override;
    bool active() const;

    // Runs the form modally through the application's modal driver and returns the modal result. A
    // result set while the form shows (OnShow, OnActivate) ends the run at once.
    TModalResult showModal();
    bool isModal() const { return modal_; }
    TModalResult modalResult() const { return modalResult_; }
    // In a modal run a result other than mrNone ends the run (when closing is not refused).
    void setModalResult(TModalResult result) { modalResult_ = result; }
    // The modal loop's test, for the driver: when a result is set, closing is tried (OnCloseQuery,
    // OnClose; a refusal sets the result back to mrNone); true once the run may end.
    bool modalEnded();

    // Close: modal, sets mrCancel; modeless, OnCloseQuery may refuse, then OnClose with caHide, whose
    // action decides (caNone stays, caHide hides, caFree releases).
    void close();
    bool closeQuery();
    // Frees the form once pending window messages run (it must have an owner).
    void release();

    // The control that has (or will have when the form shows) the focus.
    TWinControl* activeControl() const { return activeControl_.get(); }
    // Nothing clears the focus: the focused control's exit steps run (and can refuse by raising).
    void setActiveControl(TWinControl* control);
    TWinControl* focusedControl() const { return focused_.get(); }
    // SetFocus of a control of this form.
    void focusControl(TWinControl* control);
    // A control of this form stopped being able to hold the focus (hidden, disabled).
    void defocus(TWinControl& control);

    // Input as a person gives it to the focused control (or the form when none has the focus).
    // Errors go to the application's handler; pending window messages run afterwards.
    void sendKey(Key key, ShiftState shift = NoShift);
    // Each character typed as a key: letters, digits and blanks with their key code, '\n' as Enter,
    // '\t' as Tab, '\b' as Backspace, any other character as typed text.
    void typeText(std::string_view text);
    // A mouse click: a windowed control that can take the focus gets it first; then its click.
    // A disabled or hidden control ignores the click.
    void clickControl(TControl& control);

    // What Alt and the key's letter reaches when neither a shortcut nor the focused control took it,
    // as the framework hands a dialog character to the form's controls: the first, in the tree's
    // order (a container's tabs, then its graphic controls, then its windowed ones), of a sheet's
    // tab, a speed button, a label with a focus control, a button, a check box or radio button, or
    // a group box whose caption has that letter after its "&" and that a person can reach now; else
    // a top entry of the main menu. A sheet is chosen as a click on its tab chooses it, a label
    // focuses its control, a check box or radio button takes the focus and its click, a group box
    // focuses its first control, a button, speed button or menu entry without sub-entries is
    // clicked. Nothing when none has the letter.
    TComponent* acceleratorTarget(Key key) const;

    // The whole form as text: its controls as a tree and its other components (see Describe.h).
    std::string describe() const;

    std::string describeValue() const override;

protected:
    void beforeDestruction() override;
    bool renamesOnClash() const override { return true; }

private:
    friend class TApplication;

    void keystroke(Key key, ShiftState shift, char32_t ch);
    bool dialogKey(Key key, ShiftState shift);
    bool shortCutKey(TWinControl& target, Key key, ShiftState shift);
    // Runs the accelerator of the key (acceleratorTarget); false when there is none.
    bool acceleratorKey(Key key);
    // Moves the focus: exit steps up to the common container (a raise keeps the old focus), then
    // enter steps down to the new control. Nothing means the form itself.
    void changeFocus(TWinControl* control);
    void activated();
    void closeModalRun();

    bool keyPreview_ = false;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    TWindowState windowState_ = TWindowState::wsNormal;
    TBorderIcons borderIcons_;
    ComponentRef<TMainMenu> menu_;
    ComponentRef<TWinControl> activeControl_;
    ComponentRef<TWinControl> focused_;
    int focusGeneration_ = 0;
    bool modal_ = false;
    bool created_ = false;
    bool releaseAfterRun_ = false;
    TModalResult modalResult_ = mrNone;
};

class TForm : public Derive<"TForm", TCustomForm> {};

// Makes a form of class T owned by `owner` and runs its creation event.
template <class T, class... Args> T* createForm(TComponent& owner, Args&&... args) {
    T* form = make<T>(owner, std::forward<Args>(args)...);
    form->afterConstruction();
    return form;
}

} // namespace ui
