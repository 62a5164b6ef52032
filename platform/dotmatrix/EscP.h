// ESC/P printer bytes of a job: its rendered pages as runs of text placed on the default-pitch grid.
#pragma once

#include "platform/dotmatrix/CodePage.h"
#include "platform/dotmatrix/PrintJob.h"

#include <string>

namespace dotmatrix {

// The job for an ESC/P printer: reset, the code page's character table, then per page its line
// spacing and page length, each run of a row at the absolute position of its column (1/60 inch
// units on the page's default pitch) with the pitch, bold, italic, underline and double width of
// its style, rows advanced by line feeds, and a form feed after the page. Text inside a run
// advances at the run's own pitch; characters the code page lacks print as '?'.
std::string escpBytes(const PrintJob& job, CodePage page = CodePage::cp850);

} // namespace dotmatrix
