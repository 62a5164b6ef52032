// The printables of the sales contract layouts.
#include "export/documents/RelatorioOrdemVendaItens.h"

#include <utility>

namespace exportorders::contrato {

namespace {

// A text item of the band in Arial, one line high.
report::Item& textoContrato(report::Band& band, report::ItemKind kind, std::string name, double left,
                            double top, double width, double size, bool bold) {
    // Millimetres are converted here, so callers pass plain millimetres and must not convert them
    // first. The height follows from the font size.
    report::Item& item = band.add(kind, std::move(name), report::mm(left), report::mm(top), report::mm(width),
                                  report::mm(alturaLinha(size)));
    item.font = {.family = "Arial", .size = size, .bold = bold};
    return item;
}

} // namespace

// Allows 0.425 mm for each point of size: 3.4 mm at size 8, about 1.2 times the 2.8 mm that 8
// points measure. Row heights and the insurance block are built on this value.
double alturaLinha(double size) {
    return size * 0.425;
}

// The name is "lbl" plus the text, so labels with equal text, such as the ":" of `linhaRotulada`,
// share a name; keep the returned reference to reach a particular one.
report::Item& rotulo(report::Band& band, const std::string& texto, double left, double top, double width,
                     double size, bool bold) {
    report::Item& item =
        textoContrato(band, report::ItemKind::label, "lbl" + texto, left, top, width, size, bold);
    item.text = texto;
    return item;
}

// The item keeps the address of `pipeline`, so the pipeline must outlive it.
report::Item& campo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                    double top, double width, double size, bool bold) {
    report::Item& item = textoContrato(band, report::ItemKind::dbText, field, left, top, width, size, bold);
    item.pipeline = &pipeline;
    item.field = field;
    return item;
}

// The field starts 17 mm from `left`, after 14 mm of caption, 2 mm of colon and a 1 mm gap, so
// `width` covers the field alone: left 10 and width 60 end at 87 mm.
std::array<report::Item*, 3> linhaRotulada(report::Band& band, report::Pipeline& pipeline,
                                           const std::string& caption, const std::string& field, double left,
                                           double top, double width) {
    return {&rotulo(band, caption, left, top, 14), &rotulo(band, ":", left + 14, top, 2),
            &campo(band, pipeline, field, left + 17, top, width)};
}

// `height` is just the starting height, since stretching is on; a caller that needs a fixed one
// turns `stretch` off afterwards, as `montaTotais` does for the insurance.
report::Item& memo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                   double top, double width, double height, double size) {
    report::Item& item = band.add(report::ItemKind::memo, field, report::mm(left), report::mm(top),
                                  report::mm(width), report::mm(height));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = {.family = "Arial", .size = size};
    item.wordWrap = true;
    item.stretch = true;
    return item;
}

// The name is given apart from the field, so a sum and a `campo` of the same field can be told
// apart.
report::Item& soma(report::Band& band, report::Pipeline& pipeline, const std::string& name,
                   const std::string& field, double left, double top, double width, const char* format) {
    report::Item& item = textoContrato(band, report::ItemKind::calc, name, left, top, width, 8, true);
    item.pipeline = &pipeline;
    item.field = field;
    item.calc = report::CalcKind::sum;
    return direita(item, format);
}

// The item has no height and draws its top edge, so `top` is exactly where the line appears.
report::Item& linha(report::Band& band, double left, double top, double width) {
    report::Item& item =
        band.add(report::ItemKind::line, {}, report::mm(left), report::mm(top), report::mm(width), 0);
    item.edge = report::LineEdge::top;
    return item;
}

// Changes the item passed in and returns the same one, so it can wrap a `campo` call. It also
// replaces any display format set before.
report::Item& direita(report::Item& item, const char* format) {
    item.alignment = report::Alignment::right;
    item.displayFormat = format;
    return item;
}

} // namespace exportorders::contrato
