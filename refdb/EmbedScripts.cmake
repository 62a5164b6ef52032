# Writes a C++ file holding the schema and demo scripts (run at build time by refdb/CMakeLists.txt).
# Inputs: SCHEMA_DIR, DEMO_DIR, OUT.
function(embed_list var dir prefix)
  file(GLOB files ${dir}/*.sql)
  list(SORT files)
  set(arrays "")
  set(entries "")
  set(i 0)
  foreach(f ${files})
    file(READ ${f} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    get_filename_component(name ${f} NAME)
    string(APPEND arrays "const unsigned char ${prefix}${i}[] = {${bytes}0x00};\n")
    string(APPEND entries "        {\"${name}\", {reinterpret_cast<const char*>(${prefix}${i}), sizeof ${prefix}${i} - 1}},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  set(${var}_arrays "${arrays}" PARENT_SCOPE)
  set(${var}_entries "${entries}" PARENT_SCOPE)
endfunction()

embed_list(schema ${SCHEMA_DIR} schema)
embed_list(demo ${DEMO_DIR} demo)

set(text "// Generated at build time from refdb/schema and refdb/demo.
#include \"refdb/Scripts.h\"

namespace refdb {
namespace {

${schema_arrays}${demo_arrays}
} // namespace

const std::vector<Script>& schemaScripts() {
    static const std::vector<Script> scripts = {
${schema_entries}    };
    return scripts;
}

const std::vector<Script>& demoScripts() {
    static const std::vector<Script> scripts = {
${demo_entries}    };
    return scripts;
}

} // namespace refdb
")
file(WRITE ${OUT} "${text}")
