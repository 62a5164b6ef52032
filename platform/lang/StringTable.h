// A window's texts in several languages: component properties, message-box titles and buttons, and
// named strings; it applies the active language's texts to its window through a callback.
#pragma once

#include "platform/lang/Language.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lang {

class Dispatcher;

// What a text belongs to on a component.
enum class Property { Caption, Hint, Text };

// Message-box titles and button captions a table may carry.
enum class DialogTitle { Warning, Error, Information, Confirmation };
enum class DialogButton { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

// Texts by language number, 1-based. A language without a text (an empty cell, or a number past the
// last column) reads the design language's text.
class Texts {
public:
    Texts() = default;
    Texts(std::initializer_list<std::string> byLanguage) : byLanguage_(byLanguage) {}
    const std::string& in(int language) const;
    bool empty() const { return byLanguage_.empty(); }

private:
    std::vector<std::string> byLanguage_;
};

class StringTable {
public:
    // Called for every component text when the table is applied: the component's name, the
    // property and the text in the active language.
    using Applier = std::function<void(const std::string& component, Property, const std::string& text)>;

    StringTable() = default;
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    void set(const std::string& component, Property property, Texts texts);
    void setString(const std::string& name, Texts texts);
    void setTitle(DialogTitle title, Texts texts);
    void setButton(DialogButton button, Texts texts);

    // The active language of the table: the dispatcher's while registered, else its own setting.
    int language() const { return language_; }
    // Switches the table's language and applies its component texts.
    void setLanguage(int language);

    // Texts in the active language. string() of an unknown name is empty; title() and button() are
    // nothing when the table does not carry that text (the caller keeps its default).
    std::string string(const std::string& name) const;
    const std::string* title(DialogTitle title) const;
    const std::string* button(DialogButton button) const;
    const std::string* text(const std::string& component, Property property) const;

    // The callback that writes the texts into the window; applied at once with the active language.
    void setApplier(Applier applier);
    void apply() const;

private:
    friend class Dispatcher;

    const std::string* find(const auto& map, const auto& key) const;

    std::map<std::pair<std::string, Property>, Texts> components_;
    std::vector<std::pair<std::string, Property>> order_; // application order: as the texts were set
    std::map<std::string, Texts> strings_;
    std::map<DialogTitle, Texts> titles_;
    std::map<DialogButton, Texts> buttons_;
    int language_ = DesignLanguage;
    Applier applier_;
    Dispatcher* dispatcher_ = nullptr;
};

} // namespace lang
