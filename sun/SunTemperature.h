#pragma once
// The Sun through time: its luminosity relative to today and its effective temperature, as functions of
// the time offset from the present. Pure functions: the time scroll bar's handler and the page switch both
// obtain the Sun's temperature here.

namespace sun {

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
