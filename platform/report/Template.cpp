// Report templates as text.
#include "platform/report/Template.h"

#include "platform/report/Report.h"
#include "platform/rtl/Error.h"

namespace report {

std::unique_ptr<Report> readTemplate(std::string_view, const PipelineResolver&) {
    throw rtl::Error("Report templates cannot be read yet.");
}

std::string writeTemplate(const Report&) {
    throw rtl::Error("Report templates cannot be written yet.");
}

} // namespace report
