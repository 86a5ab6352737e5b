// The spectrum chart's reading of the main window, for the Explore and Past/Future Sun pages and Save Graph:
// the style's controls, its rules on the page state and the window's fields, taken as a drawing starts.
#include "explore/window/ChartReader.h"

#include <cstddef>
#include <optional>

#include "app/EmitraWindow.h"

namespace {

using explore::ChartInput;
using explore::ChartPageState;
using explore::ComparisonView;
using explore::SpectrumView;

/// Reads the style's controls, its rules and the window's fields for a drawing into g.
ChartInput ReadChartInput(EmitraWindow& w, const SpectrumChartStyle& style, const fw::Graphics& g) {
    const explore::PlotArea plot = explore::PlotAreaOf(g.Width(), g.Height());
    const ChartPageState page = explore::PageStateOf(w, style);
    ChartInput in;
    in.style = &style;
    in.scaleRow = page.scaleRow;
    in.bands = (w.*style.BandsControl)().Value();
    in.details = (w.*style.DetailsControl)().Value();
    in.title = style.TitleRule(page);
    in.temperature = style.TemperatureSource(page);
    in.current = SpectrumView{w.Sf, w.Emax, w.PeakWavelength, w.TotalEnergy, &w.SpectrumEnergy};
    if (const std::optional<int> r = style.ComparisonRule(page)) {
        const auto row = static_cast<std::size_t>(*r);
        in.comparison = ComparisonView{
            SpectrumView{w.Sfcommon[row], w.EmaxCommon[row], w.PeakWavelengthCommon[row],
                         static_cast<double>(w.TotalEnergyCommon[row]), &w.CommonSpectrumEnergy[row]},
            w.Tcommon[row], style.ComparisonHeader(page, *r)};
        in.legend = style.LegendRule(page, g.Width(), plot, in.scaleRow == 0);
    }
    if (style.DetailsTimeLine) in.timeLine = style.DetailsTimeLine(page, plot, in.scaleRow == 0);
    in.bandEdges = &w.SpectrumF;
    in.bandColours = &w.cSpectrumF;
    return in;
}

}  // namespace

ChartPageState explore::PageStateOf(EmitraWindow& w, const SpectrumChartStyle& style) {
    return ChartPageState{
        .scaleRow = (w.*style.ScaleControl)().ListIndex(),
        .compareRow = w.CompareToPopupMenu().ListIndex(),
        .temperatureBar = w.TemperatureScrollBar().Value(),
        .temperatureK = w.TemperatureK,
        .timePosition = w.TimeFromNowScrollBar().Value(),
        .currentSun = w.CurrentSunCheckBox().Value(),
        .commonObject = w.CommonObject,
    };
}

void EmitraWindow::SpectrumChart(fw::Graphics& g, const SpectrumChartStyle& style) {
    CalculateSpectrumEnergy(Sf, SpectrumEnergy);
    explore::DrawSpectrumChart(g, ReadChartInput(*this, style, g));
}
