// Texts of one window by language, and their application to the window.
#include "platform/lang/StringTable.h"

#include "platform/lang/Dispatcher.h"

namespace lang {

const std::string& Texts::in(int language) const {
    static const std::string none;
    if (byLanguage_.empty()) return none;
    if (language >= 1 && static_cast<std::size_t>(language) <= byLanguage_.size()) {
        const std::string& text = byLanguage_[static_cast<std::size_t>(language) - 1];
        if (!text.empty()) return text;
    }
    return byLanguage_[static_cast<std::size_t>(DesignLanguage) - 1];
}

StringTable::~StringTable() {
    if (dispatcher_ != nullptr) dispatcher_->remove(*this);
}

void StringTable::set(const std::string& component, Property property, Texts texts) {
    auto key = std::make_pair(component, property);
    if (components_.find(key) == components_.end()) order_.push_back(key);
    components_[key] = std::move(texts);
}

void StringTable::setString(const std::string& name, Texts texts) {
    strings_[name] = std::move(texts);
}

void StringTable::setTitle(DialogTitle title, Texts texts) {
    titles_[title] = std::move(texts);
}

void StringTable::setButton(DialogButton button, Texts texts) {
    buttons_[button] = std::move(texts);
}

void StringTable::setLanguage(int language) {
    language_ = language;
    apply();
}

const std::string* StringTable::find(const auto& map, const auto& key) const {
    auto it = map.find(key);
    if (it == map.end() || it->second.empty()) return nullptr;
    return &it->second.in(language_);
}

std::string StringTable::string(const std::string& name) const {
    const std::string* found = find(strings_, name);
    return found != nullptr ? *found : std::string();
}

const std::string* StringTable::title(DialogTitle title) const {
    return find(titles_, title);
}

const std::string* StringTable::button(DialogButton button) const {
    return find(buttons_, button);
}

const std::string* StringTable::text(const std::string& component, Property property) const {
    return find(components_, std::make_pair(component, property));
}

void StringTable::setApplier(Applier applier) {
    applier_ = std::move(applier);
    apply();
}

void StringTable::apply() const {
    if (!applier_) return;
    for (const auto& key : order_)
        applier_(key.first, key.second, components_.at(key).in(language_));
}

} // namespace lang
