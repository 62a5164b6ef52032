// Controls: parent and children, visibility and enabled state, caption/text, hint, colour, bounds,
// popup menu and click; graphic controls (never focused) and windowed controls (focus, tab order,
// keys, the field-link hook).
#pragma once

#include "platform/ui/Colors.h"
#include "platform/ui/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/ControlLink.h"
#include "platform/ui/Keys.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Where a text sits in its control's width.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

using TKeyEvent = std::function<void(TComponent* sender, Key& key, ShiftState shift)>;
using TKeyPressEvent = std::function<void(TComponent* sender, char32_t& key)>;

class TControl : public TComponent {
public:
    static const ClassInfo& staticClass() {
        static const ClassInfo info{"TControl", &TComponent::staticClass()};
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    ~TControl() override;

    TWinControl* parent() const { return parent_; }
    // Moves the control to the end of the new parent's children (and tab order); nothing detaches.
    void setParent(TWinControl* parent);
    // The form at the top of the parent chain (the control itself when it is a form).
    TCustomForm* parentForm() const;

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    // Visible here and up the parent chain, and the form shown.
    bool showing() const;

    // Caption and Text are one value, as in the framework; edits call it Text, the others Caption.
    const std::string& caption() const { return text_; }
    void setCaption(std::string caption) { setText(std::move(caption)); }
    virtual std::string text() const { return text_; }
    virtual void setText(std::string text);

    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }
    TColor color() const { return color_; }
    void setColor(TColor color);
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor color);
    TAlign align() const { return align_; }
    void setAlign(TAlign align) { align_ = align; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    void setBounds(int left, int top, int width, int height);

    TPopupMenu* popupMenu() const;
    void setPopupMenu(TPopupMenu* menu);

    TNotifyEvent OnClick;
    // Runs the control's click: OnClick when set (buttons add their own effects first).
    virtual void click();

    // Kind of control for focus: only windowed controls take the focus.
    virtual bool isWindowed() const { return false; }

    // The value part of the control's description ("text=\"abc\"", "checked"); empty for none.
    virtual std::string describeValue() const;
    // Whether the kind has a read-only state, and that state.
    virtual bool hasReadOnly() const { return false; }
    virtual bool isReadOnly() const { return false; }

protected:
    // Called after the text changed (edits fire OnChange here).
    virtual void textChanged() {}
    void beforeDestruction() override;
    // A hidden or disabled control (or container) holding the focus gives it up without events.
    void loseFocus();

    std::string text_;

private:
    friend class TWinControl;

    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    bool showHint_ = false;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    TAlign align_ = TAlign::alNone;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    ComponentRef<TPopupMenu> popupMenu_;
};

// A control drawn on its parent: labels, speed buttons, images, bevels. It never takes the focus.
class TGraphicControl : public Derive<"TGraphicControl", TControl> {};

class TWinControl : public TControl {
public:
    static const ClassInfo& staticClass() {
        static const ClassInfo info{"TWinControl", &TControl::staticClass()};
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    TWinControl();
    ~TWinControl() override;

    // Children in z-order (insertion order), graphic and windowed alike.
    std::size_t controlCount() const { return children_.size(); }
    TControl* control(std::size_t index) const { return children_.at(index); }
    const std::vector<TControl*>& controls() const { return children_; }
    // True for the control itself and anything below it.
    bool containsControl(const TControl* control) const;

    // Position among the windowed children of the parent (0-based); setting it renumbers the others.
    int tabOrder() const;
    void setTabOrder(int order);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }
    // The windowed children in tab order.
    std::vector<TWinControl*> tabList() const;

    bool isWindowed() const override { return true; }
    // Visible and enabled up to (not including) the form; false outside a form.
    bool canFocus() const;
    bool focused() const;
    // Focuses the control in its form (rtl::Error "Cannot focus a disabled or invisible window" when
    // it cannot take the focus); exit and enter events run when the form is showing.
    void setFocus();

    // The framework's FindNextControl over this container's tab-order tree: from `current` (nothing:
    // from the end), forward or back, wrapping; only controls that can take the focus, with TabStop
    // when `checkTabStop`, and direct children when `checkParent`.
    TWinControl* findNextControl(TWinControl* current, bool forward, bool checkTabStop,
                                 bool checkParent) const;
    // Focuses the next control (nothing happens when there is none).
    void selectNext(TWinControl* current, bool forward, bool checkTabStop);
    void selectFirst();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    ControlLink* link() const { return link_.get(); }
    void setLink(std::unique_ptr<ControlLink> link) { link_ = std::move(link); }

    // Keys the control keeps for itself instead of the form's dialog handling (Tab, Enter, Esc).
    virtual bool wantsKey(Key key, ShiftState shift) const;
    // Keys the control takes before the window's shortcuts and key preview see them: a grid's Esc
    // while it edits a cell or a row, whose own cancel comes first.
    virtual bool claimsKey(Key, ShiftState) const { return false; }
    // Whether a mouse click gives the control the focus (edits and buttons do, containers do not).
    virtual bool focusOnClick() const { return false; }

    // One keystroke as the form delivers it: OnKeyDown, then the link, then the control's own
    // handling; a key or character set to 0 stops there.
    void keyDown(Key& key, ShiftState shift);
    void keyPress(char32_t& ch);
    void keyUp(Key& key, ShiftState shift);

    // Focus change steps run by the form: link then OnEnter; link (may raise) then OnExit.
    virtual void doEnter();
    virtual void doExit();

protected:
    virtual void defaultKeyDown(Key&, ShiftState) {}
    virtual void defaultKeyPress(char32_t&) {}
    virtual void defaultKeyUp(Key&, ShiftState) {}
    void beforeDestruction() override;
    // The value changed: the link hears of it (edits also fire OnChange).
    void notifyLinkChanged();
    // True when the user may change the value now: not read-only and the link agrees.
    bool userCanModify();
    // Read-only state of the kind itself (edits); the link's read-only state adds to it.
    virtual bool ownReadOnly() const { return false; }

private:
    friend class TControl;

    std::vector<TControl*> children_;
    std::vector<TWinControl*> tabs_;
    bool tabStop_ = false;
    std::unique_ptr<ControlLink> link_;
};

// Makes a control owned by `owner`, placed in `parent` (which may be nothing), and returns it.
template <class T> T* create(TComponent& owner, TWinControl* parent, std::string name = {}) {
    T* made = create<T>(owner, std::move(name));
    if (parent != nullptr) made->setParent(parent);
    return made;
}

} // namespace ui
