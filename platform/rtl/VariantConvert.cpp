// The one conversion table of Variant: every source kind read as the target kind asks.
#include "platform/rtl/VariantConvert.h"

#include "platform/rtl/DateParse.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/StrConv.h"

#include <cmath>
#include <limits>

namespace rtl {
namespace {

using Int128 = __int128;

// Dates the framework can hold: 01/01/0001 to 31/12/9999.
constexpr double kMinDate = -693593.0;
constexpr double kMaxDate = 2958466.0;

[[noreturn]] void cannotConvert(VarKind from, VarKind to) {
    throw VariantTypeCastError("Could not convert variant of type (" + VarTypeAsText(from) + ") into type (" +
                               VarTypeAsText(to) + ")");
}

[[noreturn]] void overflow(VarKind from, VarKind to) {
    throw VariantOverflowError("Overflow while converting variant of type (" + VarTypeAsText(from) +
                               ") into type (" + VarTypeAsText(to) + ")");
}

// Text as a number: StrToFloat, or the same with thousands separators between whole groups of three
// integer digits ("1.234.567,89").
bool readNumber(const std::string& text, double& out, const FormatSettings& fs) {
    if (TryStrToFloat(text, out, fs)) return true;
    const char sep = fs.ThousandSeparator;
    if (sep == '\0' || sep == fs.DecimalSeparator || text.find(sep) == std::string::npos) return false;
    std::string plain;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '-' || text[i] == '+'))
        plain += text[i++];
    int run = 0;
    bool grouped = false;
    for (; i < text.size() && text[i] != fs.DecimalSeparator; ++i) {
        const char c = text[i];
        if (c == sep) {
            if (run == 0 || run > 3 || (grouped && run != 3)) return false;
            grouped = true;
            run = 0;
        } else if (c >= '0' && c <= '9') {
            plain += c;
            ++run;
        } else {
            return false;
        }
    }
    if (grouped && run != 3) return false;
    plain.append(text, i, std::string::npos);
    return TryStrToFloat(plain, out, fs);
}

// Rounds to the nearest whole number, ties to even, as the framework's Round.
bool roundToWhole(double v, Int128& out) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || std::fabs(r) >= 18446744073709551616.0) return false;
    out = static_cast<Int128>(r);
    return true;
}

Int128 roundCurrency(std::int64_t scaled) {
    Int128 q = scaled / Currency::kScale;
    const std::int64_t r = scaled % Currency::kScale;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > Currency::kScale || (twice == Currency::kScale && q % 2 != 0)) q += scaled < 0 ? -1 : 1;
    return q;
}

Int128 wholeOf(const Variant& v, VarKind to, const FormatSettings& fs) {
    const VarKind k = v.kind();
    Int128 out = 0;
    if (k == VarKind::Empty) return 0;
    if (k == VarKind::Boolean) return v.rawSigned() ? -1 : 0;
    if (isSignedKind(k)) return v.rawSigned();
    if (isUnsignedKind(k)) return v.rawUnsigned();
    if (k == VarKind::Currency) return roundCurrency(v.rawSigned());
    if (k == VarKind::Single || k == VarKind::Double || k == VarKind::Date) {
        if (!roundToWhole(v.rawFloat(), out)) overflow(k, to);
        return out;
    }
    // Text: whole numbers exactly, anything else as a float rounded.
    std::int64_t whole = 0;
    if (TryStrToInt64(v.rawText(), whole)) return whole;
    double d = 0;
    if (!readNumber(v.rawText(), d, fs)) cannotConvert(k, to);
    if (!roundToWhole(d, out)) overflow(k, to);
    return out;
}

double floatOf(const Variant& v, VarKind to, const FormatSettings& fs) {
    const VarKind k = v.kind();
    if (k == VarKind::Empty) return 0;
    if (k == VarKind::Boolean) return v.rawSigned() ? -1 : 0;
    if (isSignedKind(k)) return static_cast<double>(v.rawSigned());
    if (isUnsignedKind(k)) return static_cast<double>(v.rawUnsigned());
    if (k == VarKind::Currency) return Currency::fromScaled(v.rawSigned()).toDouble();
    if (!isTextKind(k)) return v.rawFloat();
    double d = 0;
    if (!readNumber(v.rawText(), d, fs)) cannotConvert(k, to);
    return d;
}

bool booleanOf(const Variant& v, const FormatSettings& fs) {
    const VarKind k = v.kind();
    if (!isTextKind(k)) return floatOf(v, VarKind::Boolean, fs) != 0;
    bool b = false;
    if (TryStrToBool(v.rawText(), b, fs)) return b;
    double d = 0;
    if (!readNumber(v.rawText(), d, fs)) cannotConvert(k, VarKind::Boolean);
    return d != 0;
}

TDateTime dateOf(const Variant& v, const FormatSettings& fs) {
    const VarKind k = v.kind();
    double d = 0;
    if (isTextKind(k)) {
        if (!TryStrToDateTime(v.rawText(), d, fs)) cannotConvert(k, VarKind::Date);
    } else {
        d = floatOf(v, VarKind::Date, fs);
    }
    if (!(d >= kMinDate && d < kMaxDate)) overflow(k, VarKind::Date);
    return d;
}

Currency currencyOf(const Variant& v, const FormatSettings& fs) {
    const VarKind k = v.kind();
    if (k == VarKind::Currency) return Currency::fromScaled(v.rawSigned());
    if (isOrdinalKind(k) || k == VarKind::Empty) {
        const Int128 scaled = wholeOf(v, VarKind::Currency, fs) * Currency::kScale;
        if (scaled > std::numeric_limits<std::int64_t>::max() ||
            scaled < std::numeric_limits<std::int64_t>::min())
            overflow(k, VarKind::Currency);
        return Currency::fromScaled(static_cast<std::int64_t>(scaled));
    }
    Currency c;
    if (!Currency::tryFromDouble(floatOf(v, VarKind::Currency, fs), c)) overflow(k, VarKind::Currency);
    return c;
}

// Dates print as the framework's variants do: the date alone at midnight, the time alone on day 0.
std::string dateText(TDateTime d, const FormatSettings& fs) {
    const TimeParts t = decodeTime(d);
    const bool midnight = t.hour == 0 && t.minute == 0 && t.second == 0 && t.millisecond == 0;
    const bool dayZero = datePart(d) == 0;
    if (dayZero && !midnight) return FormatDateTime(fs.LongTimeFormat, d, fs);
    if (midnight) return FormatDateTime(fs.ShortDateFormat, d, fs);
    return FormatDateTime(fs.ShortDateFormat, d, fs) + " " + FormatDateTime(fs.LongTimeFormat, d, fs);
}

std::string textOf(const Variant& v, const FormatSettings& fs) {
    const VarKind k = v.kind();
    switch (k) {
    case VarKind::Empty:
        return {};
    case VarKind::Boolean:
        return BoolToStr(v.rawSigned() != 0, true);
    case VarKind::Single:
        return FloatDigitsToStrF(floatDigits(static_cast<float>(v.rawFloat())), FloatFormat::General, 15, 0,
                                 fs);
    case VarKind::Double:
        return FloatToStr(v.rawFloat(), fs);
    case VarKind::Currency:
        return CurrToStr(Currency::fromScaled(v.rawSigned()), fs);
    case VarKind::Date:
        return dateText(v.rawFloat(), fs);
    default:
        break;
    }
    if (isSignedKind(k)) return IntToStr(v.rawSigned());
    if (isUnsignedKind(k)) return IntToStr(v.rawUnsigned());
    return v.rawText();
}

template <typename T> T checked(Int128 value, VarKind from, VarKind to) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) overflow(from, to);
    return static_cast<T>(value);
}

} // namespace

Variant VarAsType(const Variant& v, VarKind kind, const FormatSettings& fs) {
    const VarKind from = v.kind();
    if (from == kind) return v;
    if (kind == VarKind::Empty) return Variant();
    if (kind == VarKind::Null) return Variant::null();
    if (from == VarKind::Null || from == VarKind::Array || kind == VarKind::Array) cannotConvert(from, kind);
    switch (kind) {
    case VarKind::Boolean:
        return Variant(booleanOf(v, fs));
    case VarKind::ShortInt:
        return Variant(checked<signed char>(wholeOf(v, kind, fs), from, kind));
    case VarKind::SmallInt:
        return Variant(checked<short>(wholeOf(v, kind, fs), from, kind));
    case VarKind::Integer:
        return Variant(checked<int>(wholeOf(v, kind, fs), from, kind));
    case VarKind::Int64:
        return Variant(checked<long long>(wholeOf(v, kind, fs), from, kind));
    case VarKind::Byte:
        return Variant(checked<unsigned char>(wholeOf(v, kind, fs), from, kind));
    case VarKind::Word:
        return Variant(checked<unsigned short>(wholeOf(v, kind, fs), from, kind));
    case VarKind::LongWord:
        return Variant(checked<unsigned int>(wholeOf(v, kind, fs), from, kind));
    case VarKind::UInt64:
        return Variant(checked<unsigned long long>(wholeOf(v, kind, fs), from, kind));
    case VarKind::Single: {
        const double d = floatOf(v, kind, fs);
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) overflow(from, kind);
        return Variant(static_cast<float>(d));
    }
    case VarKind::Double:
        return Variant(floatOf(v, kind, fs));
    case VarKind::Currency:
        return Variant(currencyOf(v, fs));
    case VarKind::Date:
        return Variant::fromDateTime(dateOf(v, fs));
    case VarKind::String:
    case VarKind::UString:
    case VarKind::OleStr:
        return Variant::text(textOf(v, fs), kind);
    case VarKind::Empty:
    case VarKind::Null:
    case VarKind::Array:
        break;
    }
    cannotConvert(from, kind);
}

std::string VarToStr(const Variant& v, const FormatSettings& fs) {
    return v.isNull() ? std::string() : v.asString(fs);
}

std::string VarToStrDef(const Variant& v, std::string_view fallback, const FormatSettings& fs) {
    return v.isNull() ? std::string(fallback) : v.asString(fs);
}

TDateTime VarToDateTime(const Variant& v, const FormatSettings& fs) {
    return v.asDateTime(fs);
}

} // namespace rtl
