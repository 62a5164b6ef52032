// The language dispatcher: holds the active language and switches every registered string table.
#pragma once

#include "platform/lang/Language.h"

#include <vector>

namespace lang {

class StringTable;

class Dispatcher {
public:
    Dispatcher() = default;
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    int activeLanguage() const { return active_; }
    // Any number is kept as given (1 Portuguese, 2 Spanish, 3 English have texts; the others read
    // the design texts); every registered table switches, in registration order.
    void setActiveLanguage(int language);

    // A registered table follows the dispatcher from now on (switched at once to its language)
    // until it is removed or destroyed. Registering twice is harmless.
    void add(StringTable& table);
    void remove(StringTable& table);

private:
    int active_ = DesignLanguage;
    std::vector<StringTable*> tables_;
};

} // namespace lang
