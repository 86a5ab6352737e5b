#include "framework/Globals.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fw {

namespace {

// A non-negative decimal number as significant digits: value = 0.d0 d1 d2 ... x 10^(exponent + 1),
// that is, digit i stands at the power of ten (exponent - i).
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The text of a Double as printf writes it in the C locale. to_chars never looks at the process's locale,
// which the toolkit sets from the desktop: a German desktop would otherwise turn "0.1" into "0,1".
std::string CLocaleText(double value, std::chars_format form, int precision) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision).ptr;
    return std::string(buffer, end);
}

// The magnitude of a value with 15 significant digits: enough to hold every digit a Double carries
// reliably, so that 2.675 rounds as the 2.675 it was written as.
Decimal ToDecimal(double value) {
    const std::string text = CLocaleText(std::fabs(value), std::chars_format::scientific, 14);
    const auto e = text.find('e');
    Decimal d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero (the digits are a magnitude).
void RoundToDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.assign(1, '0');
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            std::string carried(1, '1');
            carried += d.digits;
            d.digits = std::move(carried);
            ++d.exponent;
        }
    }
    if (d.digits.empty()) d.digits.assign(1, '0');
}

// The digit standing at a power of ten.
char DigitAt(const Decimal& d, int power) {
    const int index = d.exponent - power;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string GroupThousands(const std::string& integerDigits) {
    std::string grouped;
    const auto n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += integerDigits[i];
    }
    return grouped;
}

struct Pattern {
    int decimals = 0;          // placeholders after the point
    int minIntegerDigits = 1;  // '0' placeholders before the point, at least one digit
    bool grouping = false;     // ',' in the integer part
    bool scientific = false;   // "E#"
};

Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    const auto e = pattern.find_first_of("Ee");
    p.scientific = e != std::string_view::npos;
    const std::string_view mantissa = pattern.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    int zeros = 0;
    for (char c : integerPart) {
        if (c == ',') p.grouping = true;
        if (c == '0') ++zeros;
    }
    p.minIntegerDigits = zeros > 1 ? zeros : 1;
    if (point != std::string_view::npos) {
        for (char c : mantissa.substr(point + 1)) {
            if (c == '#' || c == '0') ++p.decimals;
        }
    }
    return p;
}

std::string FixedText(const Decimal& d, const Pattern& p) {
    std::string integerDigits;
    for (int power = std::max(d.exponent, p.minIntegerDigits - 1); power >= 0; --power) {
        integerDigits += DigitAt(d, power);
    }
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    const auto keepFrom = std::min(firstNonZero == std::string::npos ? integerDigits.size() : firstNonZero,
                                   integerDigits.size() - static_cast<std::size_t>(p.minIntegerDigits));
    integerDigits.erase(0, keepFrom);
    std::string text = p.grouping ? GroupThousands(integerDigits) : integerDigits;
    if (p.decimals > 0) {
        text += '.';
        for (int power = -1; power >= -p.decimals; --power) text += DigitAt(d, power);
    }
    return text;
}

std::string ScientificText(Decimal d, const Pattern& p) {
    if (d.IsZero()) d.exponent = 0;
    std::string text(1, d.digits[0]);
    if (p.decimals > 0) {
        text += '.';
        for (int i = 1; i <= p.decimals; ++i) {
            text += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
        }
    }
    return text + "E" + std::to_string(d.exponent);
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    Decimal d = ToDecimal(value);
    if (p.scientific) {
        RoundToDigits(d, 1 + p.decimals);
    } else {
        RoundToDigits(d, d.exponent + 1 + p.decimals);
    }
    const std::string text = p.scientific ? ScientificText(d, p) : FixedText(d, p);
    return (value < 0 && !d.IsZero()) ? "-" + text : text;
}

std::string Str(double value) {
    if (value == 0) return "0";
    std::string text = CLocaleText(value, std::chars_format::general, 7);
    // An exponent without '+' or leading zeros, as Format writes it: 1.234568e+07 -> 1.234568e7.
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        text = text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
    }
    return text;
}

std::string Str(std::int64_t value) {
    return std::to_string(value);
}

double Log(double x) {
    return std::log(x);
}
double Pow(double base, double exponent) {
    return std::pow(base, exponent);
}
double Sin(double x) {
    return std::sin(x);
}
double Max(double a, double b) {
    return a > b ? a : b;
}
double Min(double a, double b) {
    return a < b ? a : b;
}

std::int64_t Len(std::string_view utf8) {
    std::int64_t count = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string Chr(int codePoint) {
    const auto cp = static_cast<unsigned>(codePoint);
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace fw
