#pragma once
// The spectrum chart: one renderer for the Explore page, the Past/Future Sun page and the exported picture.
// What differs between the two pages is a SpectrumChartStyle; everything else is drawn the same way.
//
// EmitraWindow::SpectrumChart reads the style's controls, the page state its rules need and the window's
// fields into a ChartInput, and DrawSpectrumChart draws from that input alone, so the drawing needs no
// window.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "charts/ChartFrame.h"
#include "framework/Types.h"
#include "model/Emission.h"

namespace fw {
class CheckBox;
class Graphics;
class PopupMenu;
}  // namespace fw

namespace explore {

using charts::PlotArea;

/// The spectrum chart's plot rectangle: 0.1 to 0.95 of the width, 0.1 to 0.85 of the height.
PlotArea PlotAreaOf(int width, int height);

/// A text and the point it is drawn at (x its left end, y its baseline) [points].
struct PlacedText {
    std::string text;
    double x = 0;
    double y = 0;
};

/// The chart's title: drawn at (W/2 - k, 40).
struct ChartTitle {
    std::string text;
    double k = 0;  ///< offset left of the middle [points]
};

/// The temperature of the current spectrum as the chart uses it.
struct ChartTemperature {
    double kelvin = 0;  ///< for the linear x range [K]
    std::string text;   ///< for the details' temperature line
};

/// The two lines naming the curves when a comparison is shown without details.
struct ChartLegend {
    double x = 0;                            ///< of both lines [points]
    std::string comparisonLine;              ///< black, at y 110
    std::optional<std::string> currentLine;  ///< blue, at y 140; none: no second line
};

/// Where the rotated title of the logarithmic y axis is drawn.
enum class LogAxisTitle {
    EveryLogChart,  ///< right after the y tick labels, with or without the bands
    WithBandsOnly,  ///< only while the bands are shown, as the first step of the band drawing
};

/// What the styles' rules read of the window, taken as a drawing starts.
struct ChartPageState {
    int scaleRow = 0;         ///< ListIndex of the style's scale popup
    int compareRow = 0;       ///< ListIndex of the Explore comparison popup: 0 none, 1..6 the objects
    int temperatureBar = 0;   ///< Value of the Explore temperature scroll bar [K]
    double temperatureK = 0;  ///< the current spectrum's temperature [K]
    int timePosition = 0;     ///< Value of the time scroll bar: 45 is the present
    bool currentSun = false;  ///< "Show Current Sun" checked
    std::span<const std::string> commonObject;  ///< the comparison objects' names at 1..6
};

}  // namespace explore

class EmitraWindow;  // app/EmitraWindow.h: a style names its controls by the window's accessors

/// One page's choices for SpectrumChart. Controls are the window's accessors; rules read the page state.
struct SpectrumChartStyle {
    /// Scale popup: row 0 linear, row 1 logarithmic, any other row neither.
    fw::PopupMenu& (EmitraWindow::*ScaleControl)();
    /// "Spectrum" box: band colours and band labels.
    fw::CheckBox& (EmitraWindow::*BandsControl)();
    /// "Details" box: percentages in the band labels, and the details block instead of the legend.
    fw::CheckBox& (EmitraWindow::*DetailsControl)();
    /// The comparison object's row r (0..5) of the comparison arrays, or none.
    std::optional<int> (*ComparisonRule)(const explore::ChartPageState&);
    /// The temperature of the linear x range and its text in the details.
    explore::ChartTemperature (*TemperatureSource)(const explore::ChartPageState&);
    /// The title and its offset, or none.
    std::optional<explore::ChartTitle> (*TitleRule)(const explore::ChartPageState&);
    double XRangeFloor;   ///< smallest linear x-axis maximum [nm]
    double XRangeBase;    ///< linear x-axis maximum at XRangeOffset [nm]
    double XRangeSlope;   ///< decrease of the linear x-axis maximum [nm per K]
    double XRangeOffset;  ///< temperature at which the maximum is XRangeBase [K]
    double LogFloor;      ///< bottom of the logarithmic y axis [W/m^2 per nm]
    int LogDecades;       ///< decades of the logarithmic y axis above LogFloor
    /// Pattern of the comparison's UV-C, UV-B and UV-A percentages on the linear scale.
    std::string_view LinearCompareUvFormat;
    /// Patterns of the current percentages of the eight logarithmic labels, X-Ray to FIR.
    std::array<std::string_view, 8> LogCurrentFormats;
    /// Optional first line of the details block (blue, 16 points) for a plot area and scale; null: none.
    explore::PlacedText (*DetailsTimeLine)(const explore::ChartPageState&, const explore::PlotArea&,
                                           bool linear);
    /// First line of the details' comparison column, for comparison row r.
    std::string (*ComparisonHeader)(const explore::ChartPageState&, int r);
    /// The legend for a chart width, plot area and scale.
    explore::ChartLegend (*LegendRule)(const explore::ChartPageState&, int width, const explore::PlotArea&,
                                       bool linear);
    explore::LogAxisTitle LogAxisTitleRule;
};

namespace explore {

/// A spectrum as the chart reads it.
struct SpectrumView {
    std::span<const double> samples;         ///< [W/m^2 per nm], indexed by wavelength 0..100000 nm
    double emax = 0;                         ///< largest sample [W/m^2 per nm]
    double peakWavelength = 0;               ///< [nm]
    double totalEnergy = 0;                  ///< [W/m^2]
    const model::BandRow* shares = nullptr;  ///< percent per band 1..13
};

/// The comparison object as the chart reads it.
struct ComparisonView {
    SpectrumView spectrum;
    double temperatureK = 0;  ///< [K]
    std::string header;       ///< first line of the details' comparison column
};

/// Everything one drawing reads, taken from the style and the window as the drawing starts.
struct ChartInput {
    const SpectrumChartStyle* style = nullptr;  ///< its numbers and patterns; its rules are already applied
    int scaleRow = 0;                           ///< ListIndex of the scale popup
    bool bands = false;                         ///< "Spectrum" checked
    bool details = false;                       ///< "Details" checked
    std::optional<ChartTitle> title;
    ChartTemperature temperature;
    SpectrumView current;
    std::optional<ComparisonView> comparison;
    std::optional<PlacedText> timeLine;
    ChartLegend legend;                         ///< drawn only while comparing with the details off
    const model::BandRow* bandEdges = nullptr;  ///< upper band edges [nm] at 1..13
    const std::array<fw::Color, 14>* bandColours = nullptr;  ///< band colours at 1..13
};

/// The linear axes' ranges and scales.
struct LinearRanges {
    double xmax = 0;  ///< x-axis maximum [nm]
    double xs = 0;    ///< [points per nm]
    double ymax = 0;  ///< y-axis maximum [W/m^2 per nm]
    double ys = 0;    ///< [points per W/m^2 per nm]
};
/// The x range follows the colder of the temperature and the comparison object, the y range the higher
/// of the two peaks.
LinearRanges LinearRangesOf(const ChartInput& in, const PlotArea& plot);

/// Which set of band labels the linear chart shows for an x-axis maximum: 1 up to 2500 nm ("UV-C" to
/// "NIR"), 2 up to 5000 nm (and "MIR"), 3 up to 10000 nm ("Visible" to "MIR"), 4 above ("NIR" to "FIR").
int LinearLabelSetOf(double xmax);

/// Draws the whole chart into g, sized by g's width and height.
void DrawSpectrumChart(fw::Graphics& g, const ChartInput& in);

}  // namespace explore
