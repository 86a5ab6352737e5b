#pragma once
// The six everyday objects the Explore page compares a spectrum with, in the order of the comparison
// popup's rows 1..6 and of the comparison spectra 0..5. Row 0 of the spectra is the Sun, which the
// Past/Future Sun page also compares with.

#include <array>
#include <string_view>

namespace model {

struct ComparisonObject {
    std::string_view name;      ///< in the details and the legend: "Light Bulb"
    std::string_view popupRow;  ///< in the comparison popup: "Incandescent Light Bulb"
    double temperatureK;        ///< [K]
};

inline constexpr std::array<ComparisonObject, 6> kComparisonObjects = {{
    {"Sun", "Sun", 5700},
    {"Light Bulb", "Incandescent Light Bulb", 3045},
    {"Hot Oven", "Hot oven", 705},
    {"Boiling Water", "Boiling Water", 373},
    {"Human", "Human", 310},
    {"Ice Cube", "Ice Cube", 273},
}};

}  // namespace model
