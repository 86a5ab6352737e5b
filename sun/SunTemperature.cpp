#include "sun/SunTemperature.h"

#include <cmath>

#include "framework/Globals.h"

namespace sun {

namespace {
/** Today's solar temperature to the fourth power, 5700^4 [K^4]. */
constexpr double kPresentTemperatureToTheFourth = 1055600100000000.0;
}  // namespace

double TimeOffset(int timePosition) {
    return timePosition / 10.0 - 4.5;
}

std::string TimeOffsetText(int timePosition) {
    return fw::Str(TimeOffset(timePosition)) + " b.y.";
}

double LuminosityFactor(double timeOffsetGy) {
    const double x = timeOffsetGy;
    if (0 >= x) return 1 + 0.05128 * x;  // the past and now
    return (1 + 0.09980205901 * x) + (0.01346042138 * x) * x;
}

double CalculateSunTemperature(double timeOffsetGy) {
    return std::pow(kPresentTemperatureToTheFourth * LuminosityFactor(timeOffsetGy), 0.25);
}

}  // namespace sun
