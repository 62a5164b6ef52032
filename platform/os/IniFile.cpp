// Settings-file reads and writes through the whole file.
#include "platform/os/IniFile.h"

#include "platform/os/FileReplace.h"
#include "platform/os/IniText.h"

namespace os {

namespace {

IniText iniFileLoad(const std::string& fileName) {
    std::string content;
    return readWholeFile(fileName, content) ? IniText(content) : IniText();
}

} // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    return iniFileLoad(fileName_).value(section, key).value_or(fallback);
}

bool TIniFile::SectionExists(const std::string& section) const {
    return !section.empty() && iniFileLoad(fileName_).hasSection(section);
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    return iniFileLoad(fileName_).value(section, key).has_value();
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    checkIniEntry(section, key, value);
    IniText text = iniFileLoad(fileName_);
    text.setValue(section, key, value);
    replaceFile(fileName_, text.text());
}

} // namespace os
