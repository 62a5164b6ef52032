// Shared test scaffolding: an application with a scripted driver, and an event log of short texts.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

// Events as "Enter:E1;Exit:E1;Enter:E2", compared whole.
class EventLog {
public:
    void add(const std::string& event) { text_ += (text_.empty() ? "" : ";") + event; }
    std::string take() {
        std::string all = std::move(text_);
        text_.clear();
        return all;
    }

    // Logs the focus events of a control under its name.
    void watchFocus(ui::TWinControl& control) {
        control.OnEnter = [this](ui::TComponent* c) { add("Enter:" + c->name()); };
        control.OnExit = [this](ui::TComponent* c) { add("Exit:" + c->name()); };
    }
    void watchForm(ui::TCustomForm& form) {
        form.OnShow = [this](ui::TComponent*) { add("Show"); };
        form.OnActivate = [this](ui::TComponent*) { add("Activate"); };
        form.OnDeactivate = [this](ui::TComponent*) { add("Deactivate"); };
        form.OnHide = [this](ui::TComponent*) { add("Hide"); };
    }

private:
    std::string text_;
};

// An application whose modal runs follow `script` and whose uncaught errors land in `errors`.
struct AppFixture : ::testing::Test {
    ui::TApplication app;
    ui::ScriptedDriver script;
    EventLog log;
    std::string errors;

    AppFixture() {
        app.setTitle("Orvalis");
        app.setModalDriver(&script);
        app.OnException = [this](ui::TComponent*, const std::exception& e) {
            errors += (errors.empty() ? "" : ";") + std::string(e.what());
        };
    }
};

} // namespace uitest
