// The active language and the tables that follow it.
#include "platform/lang/Dispatcher.h"

#include "platform/lang/StringTable.h"

#include <algorithm>

namespace lang {

Dispatcher::~Dispatcher() {
    for (StringTable* table : tables_)
        table->dispatcher_ = nullptr;
}

void Dispatcher::setActiveLanguage(int language) {
    active_ = language;
    // A table's applier may register or remove tables; walk a copy.
    std::vector<StringTable*> tables = tables_;
    for (StringTable* table : tables)
        if (std::find(tables_.begin(), tables_.end(), table) != tables_.end()) table->setLanguage(language);
}

void Dispatcher::add(StringTable& table) {
    if (table.dispatcher_ == this) return;
    if (table.dispatcher_ != nullptr) table.dispatcher_->remove(table);
    table.dispatcher_ = this;
    tables_.push_back(&table);
    table.setLanguage(active_);
}

void Dispatcher::remove(StringTable& table) {
    auto it = std::find(tables_.begin(), tables_.end(), &table);
    if (it == tables_.end()) return;
    tables_.erase(it);
    table.dispatcher_ = nullptr;
}

} // namespace lang
