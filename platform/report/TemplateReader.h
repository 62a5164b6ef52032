// Reads a report template (see this folder's README) into a design: blocks of statements, each
// checked strictly; any fault raises rtl::Error with its line number and reason.
#pragma once

#include "platform/report/Report.h"
#include "platform/report/Template.h"
#include "platform/report/TemplateText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

class TemplateReader {
public:
    TemplateReader(std::string_view text, const PipelineResolver& pipelines);

    std::unique_ptr<Report> read();

private:
    using Line = templatetext::Line;

    // The lengths of one report's design and whether one was read yet (units must come first).
    struct Scope {
        Report* report = nullptr;
        bool lengthRead = false;
    };

    std::unique_ptr<Report> readReport(const Line& opener);
    void readReportLine(const Line& line, Scope& scope, std::vector<std::string>& seen);
    void readBand(Band& band, const Line& opener, Scope& scope);
    void readGroup(Group& group, const Line& opener, Scope& scope);
    void readItem(Item& item, const Line& opener, Scope& scope);

    // The next statement of the block opened by `opener`; false on its `end`.
    bool nextInBlock(const Line& opener, const Line*& line);
    static const std::string& keyword(const Line& line);
    // Raises when the statement was already given in this block.
    static void once(const Line& line, std::vector<std::string>& seen);
    static void takes(const Line& line, std::size_t values);
    static void takesBetween(const Line& line, std::size_t least, std::size_t most);
    static const std::string& text(const Line& line, std::size_t index);
    static const std::string& word(const Line& line, std::size_t index);
    static bool boolean(const Line& line, std::size_t index);
    static int integer(const Line& line, std::size_t index);
    static double number(const Line& line, std::size_t index);
    static Color color(const Line& line, std::size_t index);
    template <class E> static E choice(const Line& line, std::size_t index);
    Length length(const Line& line, std::size_t index, Scope& scope, bool allowNegative = false) const;
    Pen pen(const Line& line, Scope& scope) const;
    Pipeline* pipeline(const Line& line) const;
    static void checkPlacement(const Band& band, const std::vector<std::pair<const Item*, int>>& lines);

    std::vector<Line> lines_;
    std::size_t at_ = 0;
    const PipelineResolver& pipelines_;
};

} // namespace report
