// The printables of the sales contract layouts.
#include "export/orders/RelatorioOrdemVendaItens.h"

namespace exportorders::contrato {

namespace {

// Builds the printable items of the contract layouts: each maker adds one item to a band, converts
// its millimetre measures with report::mm, and returns the item by reference so the caller can
// keep adjusting it. Text items take their font from this helper and, memo apart, their height
// from alturaLinha. soma ends by passing its item through direita, which callers can also wrap
// around the result of another maker. Bound items hold the pipeline's address, not a copy of it.
report::Font arialContrato(double size, bool bold) {
    report::Font font;
    font.family = "Arial";
    font.size = size;
    font.bold = bold;
    return font;
}

} // namespace

// Height in millimetres grows linearly with the font size: size 8 gives 3.4 and size 10 gives
// 4.25.
double alturaLinha(double size) {
    return size * 0.425;
}

report::Item& rotulo(report::Band& band, const std::string& texto, double left, double top, double width,
                     double size, bool bold) {
    // The item's name comes from its text, so two labels with the same text share a name.
    report::Item& item = band.add(report::ItemKind::label, "lbl" + texto, report::mm(left), report::mm(top),
                                  report::mm(width), report::mm(alturaLinha(size)));
    item.text = texto;
    item.font = arialContrato(size, bold);
    return item;
}

report::Item& campo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                    double top, double width, double size, bool bold) {
    report::Item& item = band.add(report::ItemKind::dbText, field, report::mm(left), report::mm(top),
                                  report::mm(width), report::mm(alturaLinha(size)));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = arialContrato(size, bold);
    return item;
}

report::Item& memo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                   double top, double width, double height, double size) {
    report::Item& item = band.add(report::ItemKind::memo, field, report::mm(left), report::mm(top),
                                  report::mm(width), report::mm(height));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = arialContrato(size, false);
    item.wordWrap = true;
    // The given height is only the starting one, because wrapped text may need more lines.
    item.stretch = true;
    return item;
}

report::Item& soma(report::Band& band, report::Pipeline& pipeline, const std::string& name,
                   const std::string& field, double left, double top, double width, const char* format) {
    // The height is worked out for size 8 to match the font set below, so change both together.
    report::Item& item = band.add(report::ItemKind::calc, name, report::mm(left), report::mm(top),
                                  report::mm(width), report::mm(alturaLinha(8)));
    item.pipeline = &pipeline;
    item.field = field;
    item.calc = report::CalcKind::sum;
    item.font = arialContrato(8, true);
    return direita(item, format);
}

report::Item& linha(report::Band& band, double left, double top, double width) {
    // The item has no name and no height; its top edge is the part that draws.
    report::Item& item =
        band.add(report::ItemKind::line, {}, report::mm(left), report::mm(top), report::mm(width), 0);
    item.edge = report::LineEdge::top;
    return item;
}

report::Item& direita(report::Item& item, const char* format) {
    item.alignment = report::Alignment::right;
    item.displayFormat = format;
    return item;
}

} // namespace exportorders::contrato
