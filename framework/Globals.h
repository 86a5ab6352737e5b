#pragma once
// The global functions the program uses for numbers and text.
//
// Format(value, pattern): digits after the point are exactly as many as the pattern has placeholders
// there ('#' or '0'), rounded half away from zero; at least one digit before the point; a ',' in the
// integer part groups thousands ("5,000"); "E#" gives scientific notation with a mantissa in [1, 10) and
// an exponent without '+' or leading zeros ("1.0E3", "1E-3", "0.0E0").
// Str(value): a whole number's digits; a Double with at most 7 significant digits, no trailing zeros
// ("0.1", "-4.5", "5700"), in exponent form from 10^7 up and below 10^-4 ("1.234568e7", "1.25e-5").
// Both always write a point as the decimal mark, whatever locale the desktop gives the process.

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

std::string Format(double value, std::string_view pattern);
std::string Str(double value);
std::string Str(std::int64_t value);
inline std::string Str(int value) {
    return Str(static_cast<std::int64_t>(value));
}

double Log(double x);  ///< natural logarithm
double Pow(double base, double exponent);
double Sin(double x);
double Max(double a, double b);
double Min(double a, double b);
std::int64_t Len(std::string_view utf8);  ///< length in characters (code points), not bytes
std::string Chr(int codePoint);           ///< the one-character UTF-8 text of a code point

}  // namespace fw
