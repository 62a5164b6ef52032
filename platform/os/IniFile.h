// The settings file (the framework's TIniFile): sections of keys with text values, read from the
// file and written to it at once on every change.
#pragma once

#include <string>

namespace os {

class TIniFile {
public:
    // Nothing is read or made yet; a missing file reads as empty.
    explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& fileName() const { return fileName_; }

    // The key's value as the file holds it now; `fallback` when the file, section or key is missing.
    // Raises rtl::Error when the file exists but cannot be read.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Writes the key into the file (made when missing) at once, replacing the whole file in one step
    // so that a failure leaves the old file whole; the file's other lines are kept. Raises
    // rtl::Error for names or values a settings line cannot hold (see checkIniEntry) and when the
    // file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string fileName_;
};

} // namespace os
