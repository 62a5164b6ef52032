// Writes a design as a report template (see this folder's README): one statement a line, indented by
// block, leaving out what equals the default a reader starts from.
#pragma once

#include "platform/report/Report.h"

#include <string>
#include <string_view>

namespace report {

class TemplateWriter {
public:
    std::string write(const Report& report);

private:
    void writeReport(const Report& report);
    void writeBand(std::string_view opener, const Band& band, const Report& report);
    void writeGroup(const Group& group, const Report& report);
    void writeItem(const Item& item, const Report& report);
    void writePen(std::string_view keyword, const Pen& pen, const Report& report);
    std::string pipelineName(const Pipeline* pipeline) const;

    void open(const std::string& statement);
    void statement(const std::string& text);
    void close();

    std::string out_;
    int depth_ = 0;
};

} // namespace report
