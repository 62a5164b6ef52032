// Report templates as text: the entry points over the reader and the writer.
#include "platform/report/Template.h"

#include "platform/report/TemplateReader.h"
#include "platform/report/TemplateWriter.h"

namespace report {

std::unique_ptr<Report> readTemplate(std::string_view text, const PipelineResolver& pipelines) {
    return TemplateReader(text, pipelines).read();
}

std::string writeTemplate(const Report& report) {
    return TemplateWriter().write(report);
}

} // namespace report
