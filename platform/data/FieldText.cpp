// The texts a field shows and edits: display and edit formats, edit masks, OnGetText and OnSetText.
#include "platform/data/DataSet.h"
#include "platform/data/EditMask.h"
#include "platform/data/Field.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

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
    if (isNumericType(dataType_)) {
        const std::string& format = displayText || editFormat_.empty() ? displayFormat_ : editFormat_;
        if (isIntegerType(dataType_))
            return format.empty() ? std::to_string(c.asInteger())
                                  : rtl::FormatFloat(format, static_cast<double>(c.asInteger()));
        if (!format.empty()) return rtl::FormatFloat(format, c.asReal());
        return rtl::FloatToStrF(c.asReal(), rtl::FloatFormat::General, precision_ > 0 ? precision_ : 15, 0);
    }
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
