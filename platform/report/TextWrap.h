// Breaking text into the lines of a box: pure over a text measurer.
#pragma once

#include "platform/report/Style.h"
#include "platform/report/TextMeasurer.h"

#include <string>
#include <string_view>
#include <vector>

namespace report {

// Lines no wider than `width`. A line breaks at the blanks between words; a word wider than a whole
// line starts a line of its own and breaks between characters. Line breaks in the text (LF, CR LF,
// CR) always break, and a trailing one adds no line. Blanks where a line breaks are dropped; a line's
// leading blanks are kept. An empty text has no lines; a width of 0 or less breaks only at line breaks.
std::vector<std::string> wrapText(std::string_view text, Length width, const Font& font,
                                  const TextMeasurer& measurer);

// The text's paragraphs, split at its line breaks (a trailing break adds none).
std::vector<std::string> splitLines(std::string_view text);

} // namespace report
