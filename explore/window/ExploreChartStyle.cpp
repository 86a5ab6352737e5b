// The Explore page's spectrum chart style: its controls and its rules on the page state.
#include "explore/window/ExploreChartStyle.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "app/EmitraWindow.h"
#include "framework/Globals.h"
#include "model/ComparisonObjects.h"

namespace explore {

// Popup row 0 means no comparison; a row ci above 0 maps to array row ci - 1, so ci 3 gives row 2.
// Zero and negative rows give none.
std::optional<int> ExploreComparisonRow(int ci) {
    if (ci > 0) return ci - 1;
    return std::nullopt;
}

std::optional<ChartTitle> ExploreTitle(int ci, int s) {
    // Comparison titles name the popup's objects (row 2 as "Incandescent Light Bulb"); each offset k is
    // fixed for its text.
    static const std::array<ChartTitle, 6> comparisonTitles = {{
        {"Sableform Radiation Compared to the Sun's", 230},
        {"Sableform Radiation Compared to Incandescent Light Bulb's", 300},
        {"Sableform Radiation Compared to Hot Oven's", 225},
        {"Sableform Radiation Compared to Boiling Water's", 255},
        {"Sableform Radiation Compared to Human's", 230},
        {"Sableform Radiation Compared to Ice Cube's", 235},
    }};
    // Only scale row 0 gets the plain title; every other row, logarithmic or not, gets the
    // logarithmic one.
    if (ci == 0) {
        if (s == 0) return ChartTitle{"Sableform Radiation", 100};
        return ChartTitle{"Sableform Radiation with Logarithmic Scales", 210};
    }
    // Rows 1..6 map to the table's indices 0..5.
    if (ci >= 1 && ci <= 6) return comparisonTitles[static_cast<std::size_t>(ci - 1)];
    return std::nullopt;
}

// Only called with ci in 1..6, since the chart reader asks for a legend only when the comparison
// rule gives a row. On the linear scale the legend sits right of the middle (width 800 gives x
// 430); otherwise it sits 20 points inside the plot's left edge.
ChartLegend ExploreLegend(int ci, int width, const PlotArea& plot, bool linear) {
    const model::ComparisonObject& object = model::kComparisonObjects.at(static_cast<std::size_t>(ci - 1));
    const double x = linear ? std::trunc(width / 2.0 + 30) : std::trunc(plot.xL + 20);
    return ChartLegend{x, std::string(object.name) + "'s Power Spectrum",
                       "Selected Temperature's Power Spectrum"};
}

namespace {

std::optional<int> ComparisonRule(const ChartPageState& page) {
    return ExploreComparisonRow(page.compareRow);
}

// Reads the scroll bar's value rather than the TemperatureK field, and its text is the plain
// number, ungrouped.
ChartTemperature TemperatureSource(const ChartPageState& page) {
    const int kelvin = page.temperatureBar;
    return ChartTemperature{static_cast<double>(kelvin), fw::Str(kelvin)};
}

std::optional<ChartTitle> TitleRule(const ChartPageState& page) {
    return ExploreTitle(page.compareRow, page.scaleRow);
}

// The names sit at 1..6, so row r 0..5 reads name r + 1.
std::string ComparisonHeader(const ChartPageState& page, int r) {
    return page.commonObject[static_cast<std::size_t>(r + 1)];
}

ChartLegend LegendRule(const ChartPageState& page, int width, const PlotArea& plot, bool linear) {
    return ExploreLegend(page.compareRow, width, plot, linear);
}

}  // namespace
}  // namespace explore

// By the fields' meanings, the linear x maximum is 100000 nm at 273 K and falls by 15 nm per K,
// for example 29095 nm at 5000 K, never below 2500 nm. The log axis spans 0.001 to 10^7. No time
// line is drawn.
const SpectrumChartStyle ExploreChartStyle{
    .ScaleControl = &EmitraWindow::ScalePopupMenuA,
    .BandsControl = &EmitraWindow::SpectrumCheckBoxA,
    .DetailsControl = &EmitraWindow::DetailsCheckBoxA,
    .ComparisonRule = explore::ComparisonRule,
    .TemperatureSource = explore::TemperatureSource,
    .TitleRule = explore::TitleRule,
    .XRangeFloor = 2500,
    .XRangeBase = 100000,
    .XRangeSlope = 15,
    .XRangeOffset = 273,
    .LogFloor = 0.001,
    .LogDecades = 10,
    .LinearCompareUvFormat = "##.00",
    .LogCurrentFormats = {"##.00", "##.00", "##.00", "##.00", "##.00", "##.00", "##.00", "##.00"},
    .DetailsTimeLine = nullptr,
    .ComparisonHeader = explore::ComparisonHeader,
    .LegendRule = explore::LegendRule,
    .LogAxisTitleRule = explore::LogAxisTitle::EveryLogChart,
};
