// PDF of a job for a look: one PDF page per job page, sized to the form, in a monospaced font.
#pragma once

#include "platform/dotmatrix/PrintJob.h"

#include <string>

namespace dotmatrix {

// Writes the job's rendered pages to `path`: each cell 1/cpi inch wide on the page's default pitch
// and 1/lpi inch high, text in DejaVu Sans Mono drawn exactly one cell per character (bold,
// oblique and underline from the style; pitch and double width are the printer's and do not show).
// rtl::Error with the file and cairo's reason when the file cannot be written.
void writePdf(const PrintJob& job, const std::string& path);

} // namespace dotmatrix
