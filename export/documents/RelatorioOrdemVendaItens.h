// The printables the sales contract layouts are made of: captions, fields, memos and sums in Arial at
// positions in millimetres from the band's top left.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/Pipeline.h"

#include <array>
#include <string>

namespace exportorders::contrato {

// One line of text of the size.
double alturaLinha(double size);
report::Item& rotulo(report::Band& band, const std::string& texto, double left, double top, double width,
                     double size = 8, bool bold = false);
// A one-line field named after its field.
report::Item& campo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                    double top, double width, double size = 8, bool bold = false);
// A caption, its ":" and a field `width` wide on one line from `left`: the three items in that order.
std::array<report::Item*, 3> linhaRotulada(report::Band& band, report::Pipeline& pipeline,
                                           const std::string& caption, const std::string& field, double left,
                                           double top, double width);
// A field that wraps at its width and grows downwards.
report::Item& memo(report::Band& band, report::Pipeline& pipeline, const std::string& field, double left,
                   double top, double width, double height, double size = 8);
// The bold right-aligned sum of a field over the rows printed.
report::Item& soma(report::Band& band, report::Pipeline& pipeline, const std::string& name,
                   const std::string& field, double left, double top, double width, const char* format);
report::Item& linha(report::Band& band, double left, double top, double width);
report::Item& direita(report::Item& item, const char* format = "");

} // namespace exportorders::contrato
