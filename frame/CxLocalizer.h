// The grid controls' localizer: texts of the grid library by resource name, one set per language,
// loaded from a translation file; while active, the chosen language's texts replace the built-in ones.
#pragma once

#include "frame/IniFile.h"
#include "platform/ui/Component.h"

#include <string>
#include <string_view>

namespace frame {

class TcxLocalizer : public ui::Derive<"TcxLocalizer", ui::TComponent> {
public:
    // Reads the file (format in frame/README.md): each section one language, in file order. Raises
    // rtl::Error naming the file when it cannot be read, is malformed or holds no language; the
    // localizer is then unchanged.
    void LoadFromFile(const std::string& path);

    int LanguageCount() const { return static_cast<int>(file_.namedSections().size()); }
    // The section name of a language (its locale number in the grid library's files).
    std::string LanguageName(int index) const;
    // 0-based; clamped to the languages the file has.
    int LanguageIndex() const { return languageIndex_; }
    void setLanguageIndex(int index);

    bool Active() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // The text of a resource: the active language's when the localizer is active and has it, else
    // `builtIn`.
    std::string text(std::string_view resource, std::string_view builtIn) const;

private:
    IniFile file_;
    int languageIndex_ = 0;
    bool active_ = false;
};

} // namespace frame
