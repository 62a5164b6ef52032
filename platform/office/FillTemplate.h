// Fills the "<<COLUMN>>" placeholders of a word-processor template held in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace office {

// The value of a column as text, or nullopt when the column is unknown.
using ColumnValue = std::function<std::optional<std::string>(std::string_view column)>;

// Returns `templateBytes` (an OpenDocument text or an Office Open XML document, told apart by the
// entries of its zip archive) with every "<<COLUMN>>" of its body, headers and footers replaced by
// `value(COLUMN)`. A placeholder the document splits over several runs of one paragraph is found as
// well; its value takes the formatting of the run the placeholder starts in, and every other text
// keeps its own. Placeholders never span a tab, a line break or a paragraph. A placeholder whose
// column is unknown stays as it is, and text inserted by a value is never searched again.
// Every entry other than the filled XML parts is copied with its content unchanged; an OpenDocument's
// "mimetype" is written first and stored uncompressed.
// Throws rtl::Error when the bytes are not a zip archive, are neither kind, or hold broken XML.
std::string FillTemplate(const std::string& templateBytes, const ColumnValue& value);

} // namespace office
