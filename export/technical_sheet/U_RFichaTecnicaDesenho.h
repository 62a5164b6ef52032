// Drawing helpers of the technical sheet's layouts: positions in millimetres from the band's top left,
// Arial texts, frames, lines, sub-reports. Header only, shared by the files that lay the sheets out.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/Report.h"

#include <memory>
#include <string>
#include <utility>

namespace exportsettings::desenhoficha {

using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;
using report::Pipeline;

// Places the items of a sheet on a report band, taking millimetres and point sizes and turning
// them into the report's lengths. The basic helpers each add one item, fill in its text, data
// binding or edge, and return it so that the caller can adjust it further; the framed title and
// the page footer are composed from them. Items keep only a pointer to their pipeline, so the
// pipeline has to outlive the report, whereas a sub-report is handed over and owned by its item.
constexpr double larguraUtil = 197.3; // A4 less margins of 6.35 mm
// Half of larguraUtil, written out: 197.3 / 2. Change both together.
constexpr double meiaLargura = 98.65;
constexpr const char* formatoData = "dd/mm/yyyy";

inline report::Font arial(double size, bool bold = false) {
    return {.family = "Arial", .size = size, .bold = bold};
}

// Line height in millimetres from a size in points, about 1.2 times the letter size: 8 pt gives
// 3.4 mm, 10 pt gives 4.25 mm and 14 pt gives 5.95 mm.
inline report::Length alturaTexto(double size) {
    return mm(size * 0.425);
}

inline Item& rotulo(Band& band, std::string texto, double left, double top, double width, double size = 8,
                    Alignment alignment = Alignment::left, bool bold = false) {
    Item& item = band.add(ItemKind::label, {}, mm(left), mm(top), mm(width), alturaTexto(size));
    item.text = std::move(texto);
    item.font = arial(size, bold);
    item.alignment = alignment;
    return item;
}

// The item takes the field's name as its own name too, so it can be told apart in the band without
// a separate argument.
inline Item& campo(Band& band, Pipeline& pipeline, const std::string& field, double left, double top,
                   double width, double size = 8, Alignment alignment = Alignment::left) {
    Item& item = band.add(ItemKind::dbText, field, mm(left), mm(top), mm(width), alturaTexto(size));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = arial(size);
    item.alignment = alignment;
    return item;
}

inline Item& caixa(Band& band, std::string name, double left, double top, double width, double height) {
    Item& item = band.add(ItemKind::shape, std::move(name), mm(left), mm(top), mm(width), mm(height));
    item.shape = report::ShapeKind::rectangle;
    return item;
}

// A line is an item of zero height with its top edge drawn; vertical does the same with zero width
// and the left edge.
inline Item& horizontal(Band& band, double left, double top, double width) {
    Item& item = band.add(ItemKind::line, {}, mm(left), mm(top), mm(width), 0);
    item.edge = report::LineEdge::top;
    return item;
}

inline Item& vertical(Band& band, double left, double top, double height) {
    Item& item = band.add(ItemKind::line, {}, mm(left), mm(top), 0, mm(height));
    item.edge = report::LineEdge::left;
    return item;
}

inline Item& sistema(Band& band, report::SystemVariable variable, std::string prefixo, double left,
                     double top, double width, double size, Alignment alignment) {
    Item& item = band.add(ItemKind::systemData, {}, mm(left), mm(top), mm(width), alturaTexto(size));
    item.variable = variable;
    item.text = std::move(prefixo);
    item.font = arial(size);
    item.alignment = alignment;
    return item;
}

// Spans the full usable width from the left edge and takes over the child report, so a caller that
// still needs a band of it has to keep a pointer beforehand.
inline Item& subRelatorio(Band& band, std::string name, double top, double height,
                          std::unique_ptr<report::Report> r, std::string below = {}) {
    Item& item = band.add(ItemKind::subReport, std::move(name), 0, mm(top), mm(larguraUtil), mm(height));
    item.subReport = std::move(r);
    item.below = std::move(below);
    return item;
}

inline std::unique_ptr<report::Report> filho(std::string name, Pipeline* pipeline) {
    auto r = std::make_unique<report::Report>(std::move(name));
    r->pipeline = pipeline;
    return r;
}

// A framed, centred, bold title across `width` from `left`.
inline void titulo(Band& band, const char* texto, double left, double top, double width, double height) {
    // The frame goes in before the text. The label is centred vertically by the 8 pt line height,
    // which repeats alturaTexto's factor: in a 5.8 mm frame it starts (5.8 - 3.4) / 2 = 1.2 mm
    // below the top.
    caixa(band, {}, left, top, width, height);
    rotulo(band, texto, left, top + (height - 8 * 0.425) / 2, width, 8, Alignment::center, true);
}

// The sheets' page footer: a rule, the firm, the user label (returned: "Usuário: " until set), the
// print date and the page number.
inline Item& rodapeFicha(Band& band, const char* nomeUsuario) {
    horizontal(band, 0, 0, larguraUtil);
    rotulo(band, "TOLVARIN Software", 0, 1.3, 40.0, 9);
    Item& usuario = rotulo(band, "Usuário: ", 70.9, 1.3, 40.2, 9, Alignment::center);
    // rotulo adds labels without a name; this one gets the caller's, since each sheet has its own
    // user label.
    usuario.name = nomeUsuario;
    sistema(band, report::SystemVariable::date, "Emissão: ", 140.0, 1.3, 40.0, 9, Alignment::left)
        .displayFormat = formatoData;
    // Ends flush with the usable width: 184.7 + 12.6 = 197.3.
    sistema(band, report::SystemVariable::pageNumber, "Pag.: ", 184.7, 1.3, 12.6, 9, Alignment::right);
    return usuario;
}

} // namespace exportsettings::desenhoficha
