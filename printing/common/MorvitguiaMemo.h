// The host's observation memo as it wraps its text: its lines at the memo's width, and the cut that
// keeps its first lines (what deleting its last lines leaves).
#pragma once

#include "platform/ui/Edit.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace printing::morvitguia {

// The width in characters at which the host's Memo1 wraps its text.
inline constexpr int larguraMemo = 74;

// The lines of a text as a wrapping memo shows them: the text splits at every line break (CR LF, CR
// or LF; a break at the very end starts no line), and a longer line breaks after the last blank
// within its first `largura` + 1 characters (the blank stays at the end of the line), or after
// `largura` characters when it has none there. An empty text has no line.
std::vector<std::string> linhasMemo(std::string_view texto, int largura = larguraMemo);

// The memo keeps its first `maximo` lines as it wraps them: its text is cut where line `maximo` + 1
// begins, together with a line break just before the cut. Fewer lines: unchanged.
void mantemLinhasMemo(ui::TCustomMemo& memo, std::size_t maximo, int largura = larguraMemo);

} // namespace printing::morvitguia
