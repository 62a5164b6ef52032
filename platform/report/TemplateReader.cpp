// Reading report templates: the version line, then one report block of bands, groups and items.
#include "platform/report/TemplateReader.h"

#include "platform/report/TemplateFields.h"
#include "platform/report/TemplateNames.h"

#include <algorithm>
#include <climits>

namespace report {

using templatetext::fail;

namespace {

constexpr int kTemplateVersion = 1;
constexpr std::string_view kTemplateMagic = "orvalis-report";

std::string templateQuotedWord(std::string_view word) {
    return "'" + std::string(word) + "'";
}

} // namespace

TemplateReader::TemplateReader(std::string_view text, const PipelineResolver& pipelines)
    : lines_(templatetext::tokenize(text)), pipelines_(pipelines) {}

std::unique_ptr<Report> TemplateReader::read() {
    const std::string notTemplate =
        "not a report template (it must start with '" + std::string(kTemplateMagic) + " 1')";
    if (lines_.empty()) fail(1, notTemplate);
    const Line& first = lines_[at_++];
    if (first.tokens[0].quoted || first.tokens[0].text != kTemplateMagic || first.tokens.size() != 2)
        fail(first.number, notTemplate);
    int version = 0;
    if (!templatetext::parseInteger(first.tokens[1].text, version) || first.tokens[1].quoted)
        fail(first.number, notTemplate);
    if (version != kTemplateVersion)
        fail(first.number, "version " + first.tokens[1].text +
                               " of report templates cannot be read here (this version reads " +
                               std::to_string(kTemplateVersion) + ")");
    if (at_ >= lines_.size()) fail(first.number, "the template holds no report");
    const Line& opener = lines_[at_++];
    if (keyword(opener) != "report") fail(opener.number, "a 'report' block must follow the version line");
    std::unique_ptr<Report> report = readReport(opener);
    if (at_ < lines_.size()) fail(lines_[at_].number, "nothing may follow the report's 'end'");
    return report;
}

std::unique_ptr<Report> TemplateReader::readReport(const Line& opener) {
    takesBetween(opener, 0, 1);
    auto report = std::make_unique<Report>(opener.tokens.size() > 1 ? text(opener, 1) : std::string());
    Scope scope{report.get(), false};
    std::vector<std::string> seen;
    const Line* line = nullptr;
    while (nextInBlock(opener, line))
        readReportLine(*line, scope, seen);
    return report;
}

void TemplateReader::readReportLine(const Line& line, Scope& scope, std::vector<std::string>& seen) {
    Report& r = *scope.report;
    const std::string& key = keyword(line);
    if (key == "band") {
        takes(line, 2);
        const auto kind = choice<BandKind>(line, 1);
        if (r.band(kind))
            fail(line.number, "the " + std::string(bandKindName(kind)) + " band is given twice");
        const Length height = length(line, 2, scope);
        readBand(r.addBand(kind, height), line, scope);
        return;
    }
    if (key == "group") {
        takesBetween(line, 0, 1);
        readGroup(r.addGroup({}, line.tokens.size() > 1 ? text(line, 1) : std::string()), line, scope);
        return;
    }
    once(line, seen);
    if (key == "title") {
        takes(line, 1);
        r.title = text(line, 1);
    } else if (key == "units") {
        takes(line, 1);
        if (scope.lengthRead) fail(line.number, "'units' must come before the report's first length");
        r.units = choice<Units>(line, 1);
    } else if (key == "paper") {
        takes(line, 1);
        r.page.paper = choice<PaperSize>(line, 1);
    } else if (key == "customSize") {
        takes(line, 2);
        r.page.customWidth = length(line, 1, scope);
        r.page.customHeight = length(line, 2, scope);
    } else if (key == "orientation") {
        takes(line, 1);
        r.page.orientation = choice<Orientation>(line, 1);
    } else if (key == "margins") {
        takes(line, 4);
        r.page.margins = {length(line, 1, scope), length(line, 2, scope), length(line, 3, scope),
                          length(line, 4, scope)};
    } else if (key == "pipeline") {
        takes(line, 1);
        r.pipeline = pipeline(line);
    } else if (key == "printIfEmpty") {
        takes(line, 1);
        r.printIfEmpty = boolean(line, 1);
    } else if (key == "tag") {
        takes(line, 1);
        r.tag = integer(line, 1);
    } else {
        fail(line.number, "unknown property " + templateQuotedWord(key) + " of a report");
    }
}

void TemplateReader::readBand(Band& band, const Line& opener, Scope& scope) {
    std::vector<std::string> seen;
    std::vector<std::pair<const Item*, int>> itemLines;
    const Line* line = nullptr;
    while (nextInBlock(opener, line)) {
        const std::string& key = keyword(*line);
        if (key == "item") {
            takesBetween(*line, 1, 2);
            const auto kind = choice<ItemKind>(*line, 1);
            Item& item = band.add(kind, line->tokens.size() > 2 ? text(*line, 2) : std::string());
            itemLines.emplace_back(&item, line->number);
            readItem(item, *line, scope);
            continue;
        }
        once(*line, seen);
        if (auto flag = templatefields::find(templatefields::bandFlags, key)) {
            takes(*line, 1);
            band.*flag = boolean(*line, 1);
        } else if (key == "name") {
            takes(*line, 1);
            band.name = text(*line, 1);
        } else if (key == "color") {
            takes(*line, 1);
            band.color = color(*line, 1);
        } else if (key == "frame") {
            takesBetween(*line, 1, 4);
            band.frame.top = band.frame.bottom = band.frame.left = band.frame.right = false;
            if (line->tokens.size() == 2 && word(*line, 1) == "none") continue;
            for (std::size_t i = 1; i < line->tokens.size(); ++i) {
                bool* edge = nullptr;
                switch (choice<LineEdge>(*line, i)) {
                case LineEdge::top:
                    edge = &band.frame.top;
                    break;
                case LineEdge::bottom:
                    edge = &band.frame.bottom;
                    break;
                case LineEdge::left:
                    edge = &band.frame.left;
                    break;
                case LineEdge::right:
                    edge = &band.frame.right;
                    break;
                }
                if (*edge) fail(line->number, "the frame names an edge twice");
                *edge = true;
            }
        } else if (key == "framePen") {
            band.frame.pen = pen(*line, scope);
        } else if (key == "tag") {
            takes(*line, 1);
            band.tag = integer(*line, 1);
        } else {
            fail(line->number, "unknown property " + templateQuotedWord(key) + " of a band");
        }
    }
    checkPlacement(band, itemLines);
}

void TemplateReader::readGroup(Group& group, const Line& opener, Scope& scope) {
    std::vector<std::string> seen;
    const Line* line = nullptr;
    while (nextInBlock(opener, line)) {
        const std::string& key = keyword(*line);
        once(*line, seen);
        if (auto flag = templatefields::find(templatefields::groupFlags, key)) {
            takes(*line, 1);
            group.*flag = boolean(*line, 1);
        } else if (key == "breakField") {
            takes(*line, 1);
            group.breakField = text(*line, 1);
        } else if (key == "pipeline") {
            takes(*line, 1);
            group.pipeline = pipeline(*line);
        } else if (key == "header" || key == "footer") {
            takes(*line, 1);
            Band& band = key == "header" ? group.header : group.footer;
            band.height = length(*line, 1, scope);
            readBand(band, *line, scope);
        } else {
            fail(line->number, "unknown property " + templateQuotedWord(key) + " of a group");
        }
    }
}

void TemplateReader::readItem(Item& item, const Line& opener, Scope& scope) {
    std::vector<std::string> seen;
    const Line* line = nullptr;
    while (nextInBlock(opener, line)) {
        const std::string& key = keyword(*line);
        once(*line, seen);
        if (auto flag = templatefields::find(templatefields::itemFlags, key)) {
            takes(*line, 1);
            item.*flag = boolean(*line, 1);
        } else if (auto member = templatefields::find(templatefields::itemTexts, key)) {
            takes(*line, 1);
            item.*member = text(*line, 1);
        } else if (key == "box") {
            takes(*line, 4);
            item.left = length(*line, 1, scope, true);
            item.top = length(*line, 2, scope, true);
            item.width = length(*line, 3, scope);
            item.height = length(*line, 4, scope);
        } else if (key == "font") {
            takesBetween(*line, 2, 6);
            Font font;
            font.family = text(*line, 1);
            font.size = number(*line, 2);
            if (font.size <= 0) fail(line->number, "the font size must be above 0");
            bool colorGiven = false;
            for (std::size_t i = 3; i < line->tokens.size(); ++i) {
                const std::string& w = word(*line, i);
                bool* flag = w == "bold"        ? &font.bold
                             : w == "italic"    ? &font.italic
                             : w == "underline" ? &font.underline
                                                : nullptr;
                if (flag && !*flag) {
                    *flag = true;
                } else if (!flag && !colorGiven && !w.empty() && w[0] == '#') {
                    font.color = color(*line, i);
                    colorGiven = true;
                } else {
                    fail(line->number, "'font' takes a family, a size, then bold, italic, underline and a "
                                       "colour at most once each, not " +
                                           templateQuotedWord(w));
                }
            }
            item.font = std::move(font);
        } else if (key == "alignment") {
            takes(*line, 1);
            item.alignment = choice<Alignment>(*line, 1);
        } else if (key == "background") {
            takes(*line, 1);
            item.background = color(*line, 1);
        } else if (key == "pipeline") {
            takes(*line, 1);
            item.pipeline = pipeline(*line);
        } else if (key == "calc") {
            takes(*line, 1);
            item.calc = choice<CalcKind>(*line, 1);
        } else if (key == "variable") {
            takes(*line, 1);
            item.variable = choice<SystemVariable>(*line, 1);
        } else if (key == "picture") {
            takes(*line, 1);
            std::vector<std::uint8_t> bytes;
            if (!templatetext::base64Decode(text(*line, 1), bytes))
                fail(line->number, "the picture is not valid base64");
            item.picture = makePicture(std::move(bytes));
        } else if (key == "fit") {
            takes(*line, 1);
            item.fit = choice<ImageFit>(*line, 1);
        } else if (key == "edge") {
            takes(*line, 1);
            item.edge = choice<LineEdge>(*line, 1);
        } else if (key == "shape") {
            takes(*line, 1);
            item.shape = choice<ShapeKind>(*line, 1);
        } else if (key == "pen") {
            item.pen = pen(*line, scope);
        } else if (key == "brush") {
            takesBetween(*line, 1, 2);
            item.brush.color = color(*line, 1);
            item.brush.clear = false;
            if (line->tokens.size() == 3) {
                if (word(*line, 2) != "clear")
                    fail(line->number, "'brush' takes a colour and then only 'clear'");
                item.brush.clear = true;
            }
        } else if (key == "tag") {
            takes(*line, 1);
            item.tag = integer(*line, 1);
        } else if (key == "report") {
            if (item.kind != ItemKind::subReport) fail(line->number, "only a subReport item holds a report");
            item.subReport = readReport(*line);
        } else {
            fail(line->number, "unknown property " + templateQuotedWord(key) + " of an item");
        }
    }
}

bool TemplateReader::nextInBlock(const Line& opener, const Line*& line) {
    if (at_ >= lines_.size())
        fail(opener.number, templateQuotedWord(keyword(opener)) + " is not closed by 'end'");
    line = &lines_[at_++];
    if (keyword(*line) != "end") return true;
    takes(*line, 0);
    return false;
}

const std::string& TemplateReader::keyword(const Line& line) {
    if (line.tokens[0].quoted) fail(line.number, "a statement must start with a keyword, not a quoted text");
    return line.tokens[0].text;
}

void TemplateReader::once(const Line& line, std::vector<std::string>& seen) {
    const std::string& key = keyword(line);
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
        fail(line.number, templateQuotedWord(key) + " is given twice");
    seen.push_back(key);
}

void TemplateReader::takes(const Line& line, std::size_t values) {
    takesBetween(line, values, values);
}

void TemplateReader::takesBetween(const Line& line, std::size_t least, std::size_t most) {
    const std::size_t given = line.tokens.size() - 1;
    if (given >= least && given <= most) return;
    std::string wanted =
        least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    fail(line.number, templateQuotedWord(keyword(line)) + " takes " + wanted +
                          (most == 1 ? " value" : " values") + ", not " + std::to_string(given));
}

const std::string& TemplateReader::text(const Line& line, std::size_t index) {
    const auto& token = line.tokens[index];
    if (!token.quoted)
        fail(line.number, templateQuotedWord(keyword(line)) + " takes a quoted text, not " +
                              templateQuotedWord(token.text));
    return token.text;
}

const std::string& TemplateReader::word(const Line& line, std::size_t index) {
    const auto& token = line.tokens[index];
    if (token.quoted)
        fail(line.number, templateQuotedWord(keyword(line)) + " takes a word here, not a quoted text");
    return token.text;
}

bool TemplateReader::boolean(const Line& line, std::size_t index) {
    const std::string& w = word(line, index);
    if (w == "true") return true;
    if (w == "false") return false;
    fail(line.number,
         templateQuotedWord(keyword(line)) + " takes true or false, not " + templateQuotedWord(w));
}

int TemplateReader::integer(const Line& line, std::size_t index) {
    int value = 0;
    if (!templatetext::parseInteger(word(line, index), value))
        fail(line.number, templateQuotedWord(line.tokens[index].text) + " is not a whole number");
    return value;
}

double TemplateReader::number(const Line& line, std::size_t index) {
    double value = 0;
    if (!templatetext::parseNumber(word(line, index), value))
        fail(line.number, templateQuotedWord(line.tokens[index].text) + " is not a number");
    return value;
}

Color TemplateReader::color(const Line& line, std::size_t index) {
    Color c;
    if (!templatetext::parseColor(word(line, index), c))
        fail(line.number, templateQuotedWord(line.tokens[index].text) + " is not a colour (#RRGGBB)");
    return c;
}

template <class E> E TemplateReader::choice(const Line& line, std::size_t index) {
    E value{};
    const std::string& w = word(line, index);
    if (!templatenames::valueOf(w, value))
        fail(line.number, templateQuotedWord(w) + " is not one of " + templatenames::choicesOf<E>());
    return value;
}

Length TemplateReader::length(const Line& line, std::size_t index, Scope& scope, bool allowNegative) const {
    const double value = number(line, index);
    if (value < 0 && !allowNegative)
        fail(line.number, templateQuotedWord(line.tokens[index].text) + " must not be negative");
    const double micrometres = fromUnits(1000, scope.report->units) / 1000.0 * value;
    if (micrometres > INT_MAX / 2 || micrometres < INT_MIN / 2)
        fail(line.number, templateQuotedWord(line.tokens[index].text) + " is too long a length");
    scope.lengthRead = true;
    return fromUnits(value, scope.report->units);
}

Pen TemplateReader::pen(const Line& line, Scope& scope) const {
    takesBetween(line, 2, 3);
    Pen p;
    p.width = length(line, 1, scope);
    p.color = color(line, 2);
    if (line.tokens.size() == 4) {
        if (word(line, 3) != "hidden")
            fail(line.number,
                 templateQuotedWord(keyword(line)) + " takes a width, a colour and then only 'hidden'");
        p.visible = false;
    }
    return p;
}

Pipeline* TemplateReader::pipeline(const Line& line) const {
    const std::string& name = text(line, 1);
    Pipeline* found = pipelines_ ? pipelines_(name) : nullptr;
    if (!found) fail(line.number, "unknown pipeline " + templateQuotedWord(name));
    return found;
}

void TemplateReader::checkPlacement(const Band& band, const std::vector<std::pair<const Item*, int>>& lines) {
    for (const auto& [item, number] : lines) {
        if (!item->below.empty()) {
            const Item* above = band.find(item->below);
            if (!above || above == item)
                fail(number, "item " + templateQuotedWord(item->name) + " is placed below " +
                                 templateQuotedWord(item->below) + ", which is no other item of its band");
        }
        if (!item->region.empty()) {
            const Item* region = band.find(item->region);
            if (!region || region == item || region->kind != ItemKind::region)
                fail(number, "item " + templateQuotedWord(item->name) + " sits in " +
                                 templateQuotedWord(item->region) + ", which is no region of its band");
        }
    }
}

} // namespace report
