#pragma once
// The Sun through time: the time scroll bar's position as a time offset from the present, the Sun's
// luminosity relative to today and its effective temperature at that offset. Pure functions, shared by the
// time scroll bar's handler, the page switch and the Sun chart.

#include <string>

namespace sun {

/** The time scroll bar's position of the present; each step is 0.1 billion years. */
inline constexpr int kPresentTimePosition = 45;

/** The time offset [billions of years from now, negative in the past] of a time scroll bar position
 *  0..90: V / 10 - 4.5 in double precision, so V = 46 gives 0.09999999999999964, not 0.1. */
double TimeOffset(int timePosition);

/** The time offset of a scroll bar position as the page shows it: Str of the offset and " b.y."
 *  ("-4.5 b.y.", "0 b.y.", "0.1 b.y."). */
std::string TimeOffsetText(int timePosition);

/** The Sun's luminosity relative to today's (1 at `timeOffsetGy` = 0), for a time offset in billions of
 *  years from now (negative in the past). Linear in the past, quadratic in the future: the Sun has
 *  brightened by about 5 % per billion years and will brighten faster. About 0.77 at -4.5 and 1.72 at +4.5.
 */
double LuminosityFactor(double timeOffsetGy);

/** The Sun's effective temperature [K] at a time offset in billions of years from now: with the radius
 *  held fixed, luminosity goes as T^4, so T = 5700 K * LuminosityFactor^(1/4) (5338 K 4.5 billion years
 *  ago, 5700 K today, 6529 K 4.5 billion years from now). */
double CalculateSunTemperature(double timeOffsetGy);

}  // namespace sun
