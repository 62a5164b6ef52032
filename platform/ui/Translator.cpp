// Writing translated texts into the window's components.
#include "platform/ui/Translator.h"

#include "platform/lang/Dispatcher.h"
#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"

namespace ui {

TTranslator::TTranslator() {
    table_.setApplier([this](const std::string& component, lang::Property property, const std::string& text) {
        apply(component, property, text);
    });
}

void TTranslator::follow(lang::Dispatcher& dispatcher) {
    dispatcher.add(table_);
}

void TTranslator::apply(const std::string& component, lang::Property property, const std::string& text) {
    TComponent* window = owner();
    if (window == nullptr) return;
    TComponent* target = component == window->name() ? window : window->findComponent(component);
    if (auto* control = dynamic_cast<TControl*>(target)) {
        if (property == lang::Property::Hint)
            control->setHint(text);
        else
            control->setText(text);
    } else if (auto* item = dynamic_cast<TMenuItem*>(target)) {
        if (property == lang::Property::Hint)
            item->setHint(text);
        else
            item->setCaption(text);
    }
}

} // namespace ui
