// The texts a field shows and edits: display and edit formats, edit masks, OnGetText and OnSetText.
#include "platform/data/DataSet.h"
#include "platform/data/EditMask.h"
#include "platform/data/Field.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <bit>

namespace data {

namespace {

std::string blobDescription(TFieldType type, bool isNull) {
    std::string name = type == ftMemo ? "MEMO" : type == ftGraphic ? "GRAPHIC" : "BLOB";
    if (isNull)
        for (char& c : name)
            c = static_cast<char>(c - 'A' + 'a');
    return "(" + name + ")";
}

} // namespace

std::string TField::defaultText(bool displayText) const {
    const CellView c = cell();
    if (isBlobType(dataType_)) return blobDescription(dataType_, c.isNull());
    if (c.isNull()) return {};
    if (dataType_ == ftString || dataType_ == ftFixedChar) {
        std::string text = AsString();
        return displayText && !editMask_.empty() ? FormatMaskText(editMask_, text) : text;
    }
    if (isNumericType(dataType_))
        return numberText(c, displayText || editFormat_.empty() ? displayFormat_ : editFormat_);
    if (isDateTimeType(dataType_)) {
        std::string format;
        if (displayText && !displayFormat_.empty())
            format = displayFormat_;
        else if (dataType_ == ftDate)
            format = rtl::formatSettings().ShortDateFormat;
        else if (dataType_ == ftTime)
            format = rtl::formatSettings().LongTimeFormat;
        return rtl::FormatDateTime(format, c.asReal());
    }
    return AsString();
}

std::string TField::numberText(const CellView& c, const std::string& format) const {
    const bool integer = isIntegerType(dataType_);
    const std::int64_t whole = integer ? c.asInteger() : 0;
    const double real = integer ? 0.0 : c.asReal();
    const std::uint64_t bits =
        integer ? static_cast<std::uint64_t>(whole) : std::bit_cast<std::uint64_t>(real);
    const rtl::FormatSettings& fs = rtl::formatSettings();
    NumberText& memo = numberText_;
    if (memo.valid && memo.bits == bits && memo.precision == precision_ && memo.settings == &fs &&
        memo.decimal == fs.DecimalSeparator && memo.thousand == fs.ThousandSeparator && memo.format == format)
        return memo.text;
    std::string text;
    if (integer)
        text = format.empty() ? std::to_string(whole) : rtl::FormatFloat(format, static_cast<double>(whole));
    else if (!format.empty())
        text = rtl::FormatFloat(format, real);
    else
        text = rtl::FloatToStrF(real, rtl::FloatFormat::General, precision_ > 0 ? precision_ : 15, 0);
    memo.valid = true;
    memo.bits = bits;
    memo.format = format;
    memo.precision = precision_;
    memo.settings = &fs;
    memo.decimal = fs.DecimalSeparator;
    memo.thousand = fs.ThousandSeparator;
    memo.text = text;
    return text;
}

std::string TField::DisplayText() const {
    std::string text;
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), text, true);
    else
        text = defaultText(true);
    return text;
}

std::string TField::Text() const {
    std::string text;
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), text, false);
    else
        text = defaultText(false);
    return text;
}

void TField::setText(const std::string& text) {
    if (OnSetText)
        OnSetText(*this, text);
    else
        setAsString(text);
}

} // namespace data
