// The grid controls' localizer.
#include "frame/CxLocalizer.h"

#include "platform/rtl/Error.h"

#include <algorithm>

namespace frame {

void TcxLocalizer::LoadFromFile(const std::string& path) {
    IniFile loaded = IniFile::load(path);
    if (loaded.namedSections().empty())
        throw rtl::Error("The translation file " + path + " holds no language");
    file_ = std::move(loaded);
    setLanguageIndex(languageIndex_);
}

std::string TcxLocalizer::LanguageName(int index) const {
    const auto sections = file_.namedSections();
    if (index < 0 || index >= static_cast<int>(sections.size())) return {};
    return sections[static_cast<std::size_t>(index)]->name;
}

void TcxLocalizer::setLanguageIndex(int index) {
    languageIndex_ = std::clamp(index, 0, std::max(LanguageCount() - 1, 0));
}

std::string TcxLocalizer::text(std::string_view resource, std::string_view builtIn) const {
    if (active_) {
        const auto sections = file_.namedSections();
        if (languageIndex_ < static_cast<int>(sections.size()))
            if (auto value = sections[static_cast<std::size_t>(languageIndex_)]->value(resource))
                return *value;
    }
    return std::string(builtIn);
}

} // namespace frame
