// Writing report templates.
#include "platform/report/TemplateWriter.h"

#include "platform/report/Pipeline.h"
#include "platform/report/TemplateFields.h"
#include "platform/report/TemplateNames.h"
#include "platform/report/TemplateText.h"
#include "platform/rtl/Error.h"

#include <algorithm>

namespace report {

using templatenames::wordOf;
using templatetext::formatColor;
using templatetext::formatLength;
using templatetext::quote;

namespace {

std::string templateFlagWord(bool value) {
    return value ? "true" : "false";
}

bool templateSamePen(const Pen& a, const Pen& b) {
    return a.width == b.width && a.color == b.color && a.visible == b.visible;
}

} // namespace

std::string TemplateWriter::write(const Report& report) {
    out_ = "orvalis-report 1\n";
    depth_ = 0;
    writeReport(report);
    return std::move(out_);
}

void TemplateWriter::writeReport(const Report& r) {
    const Report fresh;
    open(r.name.empty() ? "report" : "report " + quote(r.name));
    statement("units " + std::string(wordOf(r.units)));
    if (r.title != fresh.title) statement("title " + quote(r.title));
    if (r.page.paper != fresh.page.paper) statement("paper " + std::string(wordOf(r.page.paper)));
    if (r.page.customWidth || r.page.customHeight)
        statement("customSize " + formatLength(r.page.customWidth, r.units) + " " +
                  formatLength(r.page.customHeight, r.units));
    if (r.page.orientation != fresh.page.orientation)
        statement("orientation " + std::string(wordOf(r.page.orientation)));
    const Margins& m = r.page.margins;
    const Margins& d = fresh.page.margins;
    if (m.left != d.left || m.top != d.top || m.right != d.right || m.bottom != d.bottom)
        statement("margins " + formatLength(m.left, r.units) + " " + formatLength(m.top, r.units) + " " +
                  formatLength(m.right, r.units) + " " + formatLength(m.bottom, r.units));
    if (r.pipeline) statement("pipeline " + pipelineName(r.pipeline));
    if (r.printIfEmpty != fresh.printIfEmpty) statement("printIfEmpty " + templateFlagWord(r.printIfEmpty));
    if (r.tag != fresh.tag) statement("tag " + std::to_string(r.tag));
    for (const auto& [kind, word] : templatenames::Words<BandKind>::table)
        if (const Band* band = r.band(kind)) writeBand("band " + std::string(word), *band, r);
    for (const auto& group : r.groups())
        writeGroup(*group, r);
    close();
}

void TemplateWriter::writeBand(std::string_view opener, const Band& band, const Report& r) {
    const Band fresh(band.kind());
    open(std::string(opener) + " " + formatLength(band.height, r.units));
    if (band.name != fresh.name) statement("name " + quote(band.name));
    for (const auto& [word, member] : templatefields::bandFlags)
        if (band.*member != fresh.*member)
            statement(std::string(word) + " " + templateFlagWord(band.*member));
    if (band.color != fresh.color) statement("color " + formatColor(band.color));
    const Frame& f = band.frame;
    if (f.top || f.bottom || f.left || f.right)
        statement(std::string("frame") + (f.top ? " top" : "") + (f.bottom ? " bottom" : "") +
                  (f.left ? " left" : "") + (f.right ? " right" : ""));
    if (!templateSamePen(f.pen, fresh.frame.pen)) writePen("framePen", f.pen, r);
    if (band.tag != fresh.tag) statement("tag " + std::to_string(band.tag));
    for (const auto& item : band.items())
        writeItem(*item, r);
    close();
}

void TemplateWriter::writeGroup(const Group& group, const Report& r) {
    const Group fresh;
    open(group.name.empty() ? "group" : "group " + quote(group.name));
    if (!group.breakField.empty()) statement("breakField " + quote(group.breakField));
    if (group.pipeline) statement("pipeline " + pipelineName(group.pipeline));
    for (const auto& [word, member] : templatefields::groupFlags)
        if (group.*member != fresh.*member)
            statement(std::string(word) + " " + templateFlagWord(group.*member));
    for (const Band* band : {&group.header, &group.footer}) {
        const std::size_t mark = out_.size();
        writeBand(band == &group.header ? "header" : "footer", *band, r);
        // A band of no height and nothing set is the one every group starts with.
        const std::size_t lines = static_cast<std::size_t>(
            std::count(out_.begin() + static_cast<std::ptrdiff_t>(mark), out_.end(), '\n'));
        if (band->height == 0 && lines == 2) out_.resize(mark);
    }
    close();
}

void TemplateWriter::writeItem(const Item& item, const Report& r) {
    Band scratch(BandKind::detail);
    const Item& fresh = scratch.add(item.kind);
    std::string opener = "item " + std::string(wordOf(item.kind));
    if (!item.name.empty()) opener += " " + quote(item.name);
    open(opener);
    if (item.left || item.top || item.width || item.height)
        statement("box " + formatLength(item.left, r.units) + " " + formatLength(item.top, r.units) + " " +
                  formatLength(item.width, r.units) + " " + formatLength(item.height, r.units));
    for (const auto& [word, member] : templatefields::itemTexts)
        if (item.*member != fresh.*member) statement(std::string(word) + " " + quote(item.*member));
    for (const auto& [word, member] : templatefields::itemFlags)
        if (item.*member != fresh.*member)
            statement(std::string(word) + " " + templateFlagWord(item.*member));
    if (!(item.font == fresh.font)) {
        const Font& f = item.font;
        statement("font " + quote(f.family) + " " + templatetext::formatNumber(f.size) +
                  (f.bold ? " bold" : "") + (f.italic ? " italic" : "") + (f.underline ? " underline" : "") +
                  (f.color == fresh.font.color ? "" : " " + formatColor(f.color)));
    }
    if (item.alignment != fresh.alignment) statement("alignment " + std::string(wordOf(item.alignment)));
    if (item.background != fresh.background) statement("background " + formatColor(item.background));
    if (item.pipeline) statement("pipeline " + pipelineName(item.pipeline));
    if (item.calc != fresh.calc) statement("calc " + std::string(wordOf(item.calc)));
    if (item.variable != fresh.variable) statement("variable " + std::string(wordOf(item.variable)));
    if (item.picture) statement("picture " + quote(templatetext::base64Encode(item.picture->bytes)));
    if (item.fit != fresh.fit) statement("fit " + std::string(wordOf(item.fit)));
    if (item.edge != fresh.edge) statement("edge " + std::string(wordOf(item.edge)));
    if (item.shape != fresh.shape) statement("shape " + std::string(wordOf(item.shape)));
    if (!templateSamePen(item.pen, fresh.pen)) writePen("pen", item.pen, r);
    if (item.brush.color != fresh.brush.color || item.brush.clear != fresh.brush.clear)
        statement("brush " + formatColor(item.brush.color) + (item.brush.clear ? " clear" : ""));
    if (item.tag != fresh.tag) statement("tag " + std::to_string(item.tag));
    if (item.kind == ItemKind::subReport && item.subReport) writeReport(*item.subReport);
    close();
}

void TemplateWriter::writePen(std::string_view keyword, const Pen& pen, const Report& r) {
    statement(std::string(keyword) + " " + formatLength(pen.width, r.units) + " " + formatColor(pen.color) +
              (pen.visible ? "" : " hidden"));
}

std::string TemplateWriter::pipelineName(const Pipeline* pipeline) const {
    if (pipeline->name().empty()) throw rtl::Error("A report template names its pipelines: one has no name");
    return quote(pipeline->name());
}

void TemplateWriter::open(const std::string& text) {
    statement(text);
    ++depth_;
}

void TemplateWriter::statement(const std::string& text) {
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_ += text;
    out_ += '\n';
}

void TemplateWriter::close() {
    --depth_;
    statement("end");
}

} // namespace report
