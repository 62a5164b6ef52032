// Conversions between stored cells and variants, by field type (one table for every field and param).
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Value.h"
#include "platform/rtl/Variant.h"

namespace data {

// The variant a field of the type gives for the cell (Null for a null cell).
rtl::Variant cellToVariant(TFieldType type, const CellView& cell);

// The cell that stands for a variant in a comparison or a bound value of the type: numbers and dates
// as numbers, text as text, Null and Empty as null. Raises rtl::VariantError when the variant does not
// read as the type.
db::Value variantToCell(TFieldType type, const rtl::Variant& value);

// The field type a variant's kind stands for (a parameter of unknown type takes it from its value).
TFieldType fieldTypeOfVariant(const rtl::Variant& value);

} // namespace data
