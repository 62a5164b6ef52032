// The plain properties of bands, groups and items that report templates write and read the same way
// (a flag or a quoted text by its keyword), shared by the reader and the writer.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/Item.h"
#include "platform/report/Report.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace report::templatefields {

template <class T, class M, std::size_t N>
using FieldTable = std::array<std::pair<std::string_view, M T::*>, N>;

inline constexpr FieldTable<Band, bool, 6> bandFlags{{{"visible", &Band::visible},
                                                      {"transparent", &Band::transparent},
                                                      {"pageBreakBefore", &Band::pageBreakBefore},
                                                      {"pageBreakAfter", &Band::pageBreakAfter},
                                                      {"printOnFirstPage", &Band::printOnFirstPage},
                                                      {"printOnLastPage", &Band::printOnLastPage}}};

inline constexpr FieldTable<Group, bool, 3> groupFlags{{{"newPage", &Group::newPage},
                                                        {"resetPageNumber", &Group::resetPageNumber},
                                                        {"reprintHeader", &Group::reprintHeader}}};

inline constexpr FieldTable<Item, bool, 10> itemFlags{{{"visible", &Item::visible},
                                                       {"stretchWithBand", &Item::stretchWithBand},
                                                       {"autoSize", &Item::autoSize},
                                                       {"alignToBand", &Item::alignToBand},
                                                       {"wordWrap", &Item::wordWrap},
                                                       {"stretch", &Item::stretch},
                                                       {"transparent", &Item::transparent},
                                                       {"blankWhenZero", &Item::blankWhenZero},
                                                       {"center", &Item::center},
                                                       {"keepTogether", &Item::keepTogether}}};

inline constexpr FieldTable<Item, std::string, 7> itemTexts{{{"below", &Item::below},
                                                             {"region", &Item::region},
                                                             {"text", &Item::text},
                                                             {"field", &Item::field},
                                                             {"displayFormat", &Item::displayFormat},
                                                             {"checkedValue", &Item::checkedValue},
                                                             {"file", &Item::fileName}}};

// The member of the table named by the keyword; null when none.
template <class T, class M, std::size_t N>
M T::*find(const FieldTable<T, M, N>& table, std::string_view keyword) {
    for (const auto& [word, member] : table)
        if (word == keyword) return member;
    return nullptr;
}

} // namespace report::templatefields
