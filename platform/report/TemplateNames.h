// The words report templates give the design's enumerations, both ways, with the list of choices for
// error messages.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/Item.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Style.h"
#include "platform/report/Units.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace report::templatenames {

template <class E> struct Words;

template <class E, std::size_t N> using WordTable = std::array<std::pair<E, std::string_view>, N>;

// Group bands are written inside their group, so `band` takes only these roles.
template <> struct Words<BandKind> {
    static constexpr WordTable<BandKind, 6> table{{{BandKind::title, "title"},
                                                   {BandKind::pageHeader, "pageHeader"},
                                                   {BandKind::columnHeader, "columnHeader"},
                                                   {BandKind::detail, "detail"},
                                                   {BandKind::summary, "summary"},
                                                   {BandKind::pageFooter, "pageFooter"}}};
};

template <> struct Words<ItemKind> {
    static constexpr WordTable<ItemKind, 11> table{{{ItemKind::label, "label"},
                                                    {ItemKind::dbText, "dbText"},
                                                    {ItemKind::memo, "memo"},
                                                    {ItemKind::image, "image"},
                                                    {ItemKind::line, "line"},
                                                    {ItemKind::shape, "shape"},
                                                    {ItemKind::systemData, "systemData"},
                                                    {ItemKind::checkBox, "checkBox"},
                                                    {ItemKind::calc, "calc"},
                                                    {ItemKind::subReport, "subReport"},
                                                    {ItemKind::region, "region"}}};
};

template <> struct Words<SystemVariable> {
    static constexpr WordTable<SystemVariable, 5> table{{{SystemVariable::date, "date"},
                                                         {SystemVariable::time, "time"},
                                                         {SystemVariable::dateTime, "dateTime"},
                                                         {SystemVariable::pageNumber, "pageNumber"},
                                                         {SystemVariable::pageCount, "pageCount"}}};
};

template <> struct Words<CalcKind> {
    static constexpr WordTable<CalcKind, 5> table{{{CalcKind::sum, "sum"},
                                                   {CalcKind::count, "count"},
                                                   {CalcKind::minimum, "minimum"},
                                                   {CalcKind::maximum, "maximum"},
                                                   {CalcKind::average, "average"}}};
};

template <> struct Words<LineEdge> {
    static constexpr WordTable<LineEdge, 4> table{{{LineEdge::top, "top"},
                                                   {LineEdge::bottom, "bottom"},
                                                   {LineEdge::left, "left"},
                                                   {LineEdge::right, "right"}}};
};

template <> struct Words<ShapeKind> {
    static constexpr WordTable<ShapeKind, 5> table{{{ShapeKind::rectangle, "rectangle"},
                                                    {ShapeKind::roundRect, "roundRect"},
                                                    {ShapeKind::ellipse, "ellipse"},
                                                    {ShapeKind::horizontalLine, "horizontalLine"},
                                                    {ShapeKind::verticalLine, "verticalLine"}}};
};

template <> struct Words<ImageFit> {
    static constexpr WordTable<ImageFit, 3> table{{{ImageFit::natural, "natural"},
                                                   {ImageFit::stretch, "stretch"},
                                                   {ImageFit::keepAspect, "keepAspect"}}};
};

template <> struct Words<Alignment> {
    static constexpr WordTable<Alignment, 3> table{
        {{Alignment::left, "left"}, {Alignment::right, "right"}, {Alignment::center, "center"}}};
};

template <> struct Words<PaperSize> {
    static constexpr WordTable<PaperSize, 3> table{
        {{PaperSize::a4, "a4"}, {PaperSize::letter, "letter"}, {PaperSize::custom, "custom"}}};
};

template <> struct Words<Orientation> {
    static constexpr WordTable<Orientation, 2> table{
        {{Orientation::portrait, "portrait"}, {Orientation::landscape, "landscape"}}};
};

template <> struct Words<Units> {
    static constexpr WordTable<Units, 4> table{{{Units::millimetres, "mm"},
                                                {Units::inches, "in"},
                                                {Units::screenPixels, "px"},
                                                {Units::points, "pt"}}};
};

template <class E> std::string_view wordOf(E value) {
    for (const auto& [e, word] : Words<E>::table)
        if (e == value) return word;
    return {};
}

// Exact words: templates are written by this code or by hand after its README.
template <class E> bool valueOf(std::string_view word, E& value) {
    for (const auto& [e, w] : Words<E>::table)
        if (w == word) {
            value = e;
            return true;
        }
    return false;
}

// "a, b or c".
template <class E> std::string choicesOf() {
    std::string out;
    const auto& table = Words<E>::table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i) out += i + 1 == table.size() ? " or " : ", ";
        out += table[i].second;
    }
    return out;
}

} // namespace report::templatenames
