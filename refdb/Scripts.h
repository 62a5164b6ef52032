// The schema and demo scripts, built into the library from refdb/schema/*.sql and refdb/demo/*.sql.
#pragma once

#include <string_view>
#include <vector>

namespace refdb {

struct Script {
    std::string_view name; // the file name, such as "novra.sql"
    std::string_view text;
};

// In file-name order.
const std::vector<Script>& schemaScripts();
const std::vector<Script>& demoScripts();

} // namespace refdb
