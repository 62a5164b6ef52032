// Form lifecycle: creation, showing and activation, modal runs, closing, release and destruction.
#include "platform/ui/Form.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Menus.h"

#include <utility>

namespace ui {

TCustomForm::TCustomForm() {
    TControl::setVisible(false);
}

TCustomForm::~TCustomForm() {
    // Deleted without Free: the form is hidden and its components go while its focus and menu
    // references live.
    destroyInPlace();
}

TMainMenu* TCustomForm::menu() const {
    return menu_.get();
}

void TCustomForm::setMenu(TMainMenu* menu) {
    menu_ = menu;
}

void TCustomForm::afterConstruction() {
    if (created_) return;
    created_ = true;
    if (!OnCreate) return;
    if (TApplication* app = application())
        app->dispatch(this, [this] { OnCreate(this); });
    else
        OnCreate(this);
}

void TCustomForm::setVisible(bool visible) {
    if (visible == this->visible()) return;
    TApplication* app = application();
    if (visible) {
        TControl::setVisible(true);
        if (OnShow) OnShow(this);
        if (app != nullptr)
            app->formShown(*this);
        else
            activated();
    } else {
        if (OnHide) OnHide(this);
        TControl::setVisible(false);
        focused_.reset();
        if (app != nullptr) app->formHidden(*this);
    }
}

bool TCustomForm::active() const {
    TApplication* app = application();
    return app != nullptr ? app->activeForm() == this : visible();
}

void TCustomForm::activated() {
    if (OnActivate) OnActivate(this);
    if (focused_ || !visible()) return;
    TWinControl* target = activeControl_.get();
    if (target == nullptr || !target->canFocus()) target = findNextControl(nullptr, true, true, false);
    if (target != nullptr) changeFocus(target);
}

TModalResult TCustomForm::showModal() {
    if (visible() || !enabled()) throw rtl::Error("Cannot make a visible window modal");
    TApplication& app = requireApplication();
    modal_ = true;
    // The result is cleared before the window shows: one set while it shows (OnShow, OnActivate)
    // ends the run at once, as a window that confirms its only choice by itself needs.
    modalResult_ = mrNone;
    try {
        show();
        app.modalDriver().runModal(*this);
    } catch (...) {
        modal_ = false;
        try {
            setVisible(false);
        } catch (...) {
            // The run's own failure is the one to report.
        }
        throw;
    }
    modal_ = false;
    if (app.activeForm() == this) app.activate(nullptr); // deactivated before it hides, as the framework
    setVisible(false);
    if (releaseAfterRun_) {
        releaseAfterRun_ = false;
        release();
    }
    return modalResult_;
}

bool TCustomForm::modalEnded() {
    if (modalResult_ == mrNone) return false;
    closeModalRun();
    return modalResult_ != mrNone;
}

void TCustomForm::closeModalRun() {
    TApplication* app = application();
    try {
        TCloseAction action = TCloseAction::caNone;
        if (closeQuery()) {
            action = TCloseAction::caHide;
            if (OnClose) OnClose(this, action);
        }
        if (action == TCloseAction::caNone) modalResult_ = mrNone;
        if (action == TCloseAction::caFree) release();
    } catch (...) {
        modalResult_ = mrNone;
        if (app == nullptr) throw;
        app->handleException(this);
    }
}

void TCustomForm::close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!closeQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case TCloseAction::caNone:
    case TCloseAction::caMinimize:
        break;
    case TCloseAction::caHide:
        hide();
        break;
    case TCloseAction::caFree:
        release();
        break;
    }
}

bool TCustomForm::closeQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::release() {
    TApplication& app = requireApplication();
    if (owner() == nullptr) throw rtl::Error(displayName() + " has no owner to release it");
    // Posted, so that the handlers on the stack finish first; a form in its modal run goes once
    // the run is over (the message queue runs again after the caller's handler).
    ComponentRef<TCustomForm> self(this);
    app.post([self] {
        if (!self) return;
        if (self->modal_)
            self->releaseAfterRun_ = true;
        else
            freeComponent(self.get());
    });
}

void TCustomForm::beforeDestruction() {
    if (destroying()) return;
    // A form deleted in place has lost the parts its handler belongs to.
    if (OnDestroy && !destroyedInPlace()) {
        if (TApplication* app = application())
            app->dispatch(this, [this] { OnDestroy(this); });
        else
            OnDestroy(this);
    }
    if (visible()) {
        TControl::setVisible(false);
        focused_.reset();
        if (TApplication* app = application()) app->formHidden(*this);
    }
    TWinControl::beforeDestruction();
}

std::string TCustomForm::describe() const {
    return describeForm(*this);
}

void TCustomForm::setWindowState(TWindowState state) {
    windowState_ = state;
    changed("WindowState");
}

void TCustomForm::setBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    changed("BorderIcons");
}

std::string TCustomForm::describeValue() const {
    std::string value = quoteText(caption());
    if (windowState_ == TWindowState::wsMaximized) value += " maximized";
    if (windowState_ == TWindowState::wsMinimized) value += " minimized";
    if (borderIcons_ != TBorderIcons{}) {
        std::string icons;
        for (auto [on, name] :
             {std::pair{borderIcons_.systemMenu, "biSystemMenu"},
              std::pair{borderIcons_.minimize, "biMinimize"}, std::pair{borderIcons_.maximize, "biMaximize"},
              std::pair{borderIcons_.help, "biHelp"}})
            if (on) icons += (icons.empty() ? "" : ",") + std::string(name);
        value += " icons=[" + icons + "]";
    }
    return value;
}

} // namespace ui
