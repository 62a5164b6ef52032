// The framework's float-to-text formats on decimal digits.
#include "platform/rtl/FloatToStr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rtl {
namespace {

std::string padNumber(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// "d,ddd" mantissa and exponent of rounded digits; `mantissaDigits` pads the mantissa (0: as is).
std::string scientific(const FloatDigits& d, int mantissaDigits, bool signedExponent, int exponentDigits,
                       const FormatSettings& fs) {
    std::string digits = d.isZero() ? "0" : d.digits;
    if (static_cast<int>(digits.size()) < mantissaDigits)
        digits.append(static_cast<std::size_t>(mantissaDigits) - digits.size(), '0');
    std::string out(1, digits[0]);
    if (digits.size() > 1) out += fs.DecimalSeparator + digits.substr(1);
    const int e = d.isZero() ? 0 : d.exponent - 1;
    out += 'E';
    if (e < 0)
        out += '-';
    else if (signedExponent)
        out += '+';
    return out + padNumber(std::abs(e), exponentDigits);
}

std::string general(FloatDigits d, int precision, int exponentDigits, const FormatSettings& fs) {
    roundToSignificant(d, precision);
    if (d.isZero()) return "0";
    std::string body;
    if (d.exponent > precision || d.exponent < -4) {
        body = scientific(d, 0, false, exponentDigits, fs);
    } else {
        body = d.exponent > 0 ? d.integerPart() : "0";
        const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
        if (decimals > 0) body += fs.DecimalSeparator + d.fractionPart(decimals);
    }
    return d.negative ? "-" + body : body;
}

// The unsigned fixed text with `digits` decimals; empty `negative` when it rounds to zero.
std::string fixed(FloatDigits& d, int precision, int digits, bool thousands, const FormatSettings& fs) {
    roundToSignificant(d, precision);
    roundToDecimals(d, digits);
    std::string body = d.exponent > 0 ? d.integerPart() : "0";
    if (thousands) body = groupThousands(body, fs.ThousandSeparator);
    if (digits > 0) body += fs.DecimalSeparator + d.fractionPart(digits);
    if (d.isZero()) d.negative = false;
    return body;
}

std::string placeCurrency(const std::string& amount, bool negative, const FormatSettings& fs) {
    const std::string& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 1:
            return amount + c;
        case 2:
            return c + " " + amount;
        case 3:
            return amount + " " + c;
        default:
            return c + amount;
        }
    }
    switch (fs.NegCurrFormat) {
    case 1:
        return "-" + c + amount;
    case 2:
        return c + "-" + amount;
    case 3:
        return c + amount + "-";
    case 4:
        return "(" + amount + c + ")";
    case 5:
        return "-" + amount + c;
    case 6:
        return amount + "-" + c;
    case 7:
        return amount + c + "-";
    case 8:
        return "-" + amount + " " + c;
    case 9:
        return "-" + c + " " + amount;
    case 10:
        return amount + " " + c + "-";
    case 11:
        return c + " " + amount + "-";
    case 12:
        return c + " -" + amount;
    case 13:
        return amount + "- " + c;
    case 14:
        return "(" + c + " " + amount + ")";
    case 15:
        return "(" + amount + " " + c + ")";
    default:
        return "(" + c + amount + ")";
    }
}

} // namespace

std::string FloatDigitsToStrF(FloatDigits d, FloatFormat format, int precision, int digits,
                              const FormatSettings& fs) {
    precision = std::clamp(precision, 1, 19);
    switch (format) {
    case FloatFormat::General:
        return general(d, precision, std::clamp(digits, 0, 4), fs);
    case FloatFormat::Exponent: {
        roundToSignificant(d, precision);
        const std::string body = scientific(d, precision, true, std::clamp(digits, 0, 4), fs);
        return d.negative && !d.isZero() ? "-" + body : body;
    }
    case FloatFormat::Fixed:
    case FloatFormat::Number:
    case FloatFormat::Currency:
        break;
    }
    digits = std::clamp(digits, 0, 18);
    if (d.exponent > precision) return general(d, precision, 0, fs);
    const std::string body = fixed(d, precision, digits, format != FloatFormat::Fixed, fs);
    if (format == FloatFormat::Currency) return placeCurrency(body, d.negative, fs);
    return d.negative ? "-" + body : body;
}

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        const FormatSettings& fs) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return FloatDigitsToStrF(floatDigits(value), format, precision, digits, fs);
}

std::string FloatToStr(double value, const FormatSettings& fs) {
    return FloatToStrF(value, FloatFormat::General, 15, 0, fs);
}

std::string CurrToStr(Currency value, const FormatSettings& fs) {
    return FloatDigitsToStrF(currencyDigits(value.scaled()), FloatFormat::General, 19, 0, fs);
}

std::string CurrToStrF(Currency value, FloatFormat format, int digits, const FormatSettings& fs) {
    return FloatDigitsToStrF(currencyDigits(value.scaled()), format, 19, digits, fs);
}

} // namespace rtl
