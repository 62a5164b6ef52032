// A window's translation component: holds the window's string table, writes its texts into the
// owner's components (Caption, Hint, Text by component name) and follows a language dispatcher.
#pragma once

#include "platform/lang/StringTable.h"
#include "platform/ui/Component.h"

namespace lang {
class Dispatcher;
}

namespace ui {

class TTranslator : public Derive<"TTranslator", TComponent> {
public:
    TTranslator();

    lang::StringTable& table() { return table_; }
    const lang::StringTable& table() const { return table_; }
    // Follows the dispatcher from now on; texts switch at once to its active language.
    void follow(lang::Dispatcher& dispatcher);
    // The named string in the active language.
    std::string string(const std::string& name) const { return table_.string(name); }

private:
    void apply(const std::string& component, lang::Property property, const std::string& text);

    lang::StringTable table_;
};

} // namespace ui
