// The Sun's chart style: the Past/Future Sun page's controls and its rules on the page state.
#include "sun/window/SunChartStyle.h"

#include <array>
#include <optional>
#include <string>

#include "app/EmitraWindow.h"
#include "framework/Globals.h"
#include "sun/SunTemperature.h"

namespace {

using explore::ChartLegend;
using explore::ChartPageState;
using explore::ChartTemperature;
using explore::ChartTitle;
using explore::PlacedText;
using explore::PlotArea;

/// The chosen time against the present; the order of the title table's columns.
enum Epoch { kFuture, kPast, kPresent };

Epoch EpochOf(int timePosition) {
    if (timePosition > sun::kPresentTimePosition) return kFuture;
    if (timePosition < sun::kPresentTimePosition) return kPast;
    return kPresent;
}

/// A title and its offset left of the chart's middle for each epoch.
using TitleRow = std::array<ChartTitle, 3>;

/// Against today's Sun the title is the same on both scales.
const TitleRow kComparedTitles = {{
    {"Future Sun's Sableform Radiation Compared to Current Sun's", 315},
    {"Past Sun's Sableform Radiation Compared to Current Sun's", 300},
    {"Current Sun's Sableform Radiation", 150},
}};
const TitleRow kLinearTitles = {{
    {"Future Sun's Sableform Radiation", 135},
    {"Past Sun's Sableform Radiation", 130},
    {"Current Sun's Sableform Radiation", 140},
}};
const TitleRow kLogTitles = {{
    {"Future Sun's Sableform Radiation with Logarithmic Scales", 345},
    {"Past Sun's Sableform Radiation with Logarithmic Scales", 300},
    {"Current Sun's Sableform Radiation with Logarithmic Scales", 335},
}};

ChartTitle SunTitle(bool comparing, int scaleRow, int timePosition) {
    const TitleRow& row = comparing ? kComparedTitles : scaleRow == 0 ? kLinearTitles : kLogTitles;
    return row[EpochOf(timePosition)];
}

/// The details' first line, "Sun in -4.5 b.y.": the same offset text as the time label under the scroll
/// bar.
PlacedText SunTimeLine(int timePosition, const PlotArea& plot, bool linear) {
    return PlacedText{"Sun in " + sun::TimeOffsetText(timePosition), linear ? plot.xR - 226 : plot.xL + 144,
                      plot.yT + 30};
}

/// Today's Sun is the black curve; the blue curve is named for the chosen time, and not at all when that
/// time is the present (the two curves are then the same).
ChartLegend SunLegend(int timePosition, int width) {
    static const std::array<std::optional<std::string>, 3> currentLines = {
        "Future Sun's Power Spectrum", "Past Sun's Power Spectrum", std::nullopt};
    return ChartLegend{width / 2.0 + 100, "Current Sun's Power Spectrum",
                       currentLines[EpochOf(timePosition)]};
}

// ---- The rules on the page state
// ---------------------------------------------------------------------------

/// Today's Sun is row 0 of the comparison arrays.
std::optional<int> ComparisonRule(const ChartPageState& page) {
    if (page.currentSun) return 0;
    return std::nullopt;
}

ChartTemperature TemperatureSource(const ChartPageState& page) {
    return ChartTemperature{page.temperatureK, fw::Format(page.temperatureK, "###")};
}

std::optional<ChartTitle> TitleRule(const ChartPageState& page) {
    return SunTitle(ComparisonRule(page).has_value(), page.scaleRow, page.timePosition);
}

PlacedText DetailsTimeLine(const ChartPageState& page, const PlotArea& plot, bool linear) {
    return SunTimeLine(page.timePosition, plot, linear);
}

std::string ComparisonHeader(const ChartPageState&, int) {
    return "Current Sun";
}

ChartLegend LegendRule(const ChartPageState& page, int width, const PlotArea&, bool) {
    return SunLegend(page.timePosition, width);
}

}  // namespace

const SpectrumChartStyle SunChartStyle{
    .ScaleControl = &EmitraWindow::ScalePopupMenuB,
    .BandsControl = &EmitraWindow::SpectrumCheckBoxB,
    .DetailsControl = &EmitraWindow::DetailsCheckBoxB,
    .ComparisonRule = ComparisonRule,
    .TemperatureSource = TemperatureSource,
    .TitleRule = TitleRule,
    // The Sun stays above 5338 K, where 50000 - 10 * T is already below the floor: always 0..2000 nm.
    .XRangeFloor = 2000,
    .XRangeBase = 50000,
    .XRangeSlope = 10,
    .XRangeOffset = 0,
    // The Sun's peaks, 5.6E4 to 1.5E5 W/m^2 per nm, stand in the axis's upper decades, below 1E6.
    .LogFloor = 1,
    .LogDecades = 6,
    .LinearCompareUvFormat = "##.0",
    .LogCurrentFormats = {"##.0", "##.0", "##.0", "##.0", "##.0", "##.#", "##.0", "##.0"},
    .DetailsTimeLine = DetailsTimeLine,
    .ComparisonHeader = ComparisonHeader,
    .LegendRule = LegendRule,
    .LogAxisTitleRule = explore::LogAxisTitle::EveryLogChart,
};
