// A zip archive held in memory as a list of entries, read from and written to bytes through libzip.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace office {

class ZipPackage {
public:
    struct Entry {
        std::string name;
        std::string data;         // the uncompressed content
        std::int32_t method = 8;  // the zip compression method (0 stored, 8 deflated)
        std::time_t modified = 0; // 0 when the archive gave none
        bool directory = false;   // a folder entry (name ending in '/')
    };

    // Reads every entry of `bytes`; throws rtl::Error when they are not a readable zip archive.
    static ZipPackage read(const std::string& bytes);

    // The archive's bytes, entries in list order, each with its own compression method.
    std::string write() const;

    // The entry named `name`, or nullptr.
    Entry* find(const std::string& name);

    std::vector<Entry> entries;
};

} // namespace office
