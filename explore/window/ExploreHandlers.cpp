// The Explore page on the main window: the temperature scroll bar, its four step buttons, the page's options,
// the spectrum chart's reading of the window and the page's canvas.
#include <cstddef>
#include <optional>

#include "app/EmitraWindow.h"
#include "explore/Chart.h"
#include "explore/TemperatureControls.h"
#include "explore/window/ExploreChartStyle.h"
#include "explore/window/ExploreHandlers.h"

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

void EmitraWindow::EmitraCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    SpectrumChart(g, ExploreChartStyle);
}

void EmitraWindow::TemperatureScrollBar_ValueChanged(fw::ScrollBar& sender) {
    const int kelvin = sender.Value();
    TemperatureOutLabel().SetText(explore::TemperatureLabelText(kelvin));
    TemperatureK = kelvin;
    CalculateSpectrum();
    EmitraCanvas().Refresh(true);
}

void EmitraWindow::ScalePopupMenuA_Change(fw::Control&) {
    EmitraCanvas().Refresh(true);
}

bool EmitraWindow::DecreaseTemperature1Canvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TemperatureScrollBar(), explore::Step::Down1);
    return false;
}

bool EmitraWindow::IncreaseTemperature1Canvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TemperatureScrollBar(), explore::Step::Up1);
    return false;
}

bool EmitraWindow::DecreaseTemperature100Canvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TemperatureScrollBar(), explore::Step::Down100);
    return false;
}

bool EmitraWindow::IncreaseTemperature100Canvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TemperatureScrollBar(), explore::Step::Up100);
    return false;
}

void EmitraWindow::DecreaseTemperature1Canvas_Paint(fw::Canvas&, fw::Graphics& g) {
    explore::DrawArrowButton(g, explore::kDecrease1Arrow);
}

void EmitraWindow::IncreaseTemperature1Canvas_Paint(fw::Canvas&, fw::Graphics& g) {
    explore::DrawArrowButton(g, explore::kIncrease1Arrow);
}

void EmitraWindow::DecreaseTemperature100Canvas_Paint(fw::Canvas&, fw::Graphics& g) {
    explore::DrawArrowButton(g, explore::kDecrease100Arrow);
}

void EmitraWindow::IncreaseTemperature100Canvas_Paint(fw::Canvas&, fw::Graphics& g) {
    explore::DrawArrowButton(g, explore::kIncrease100Arrow);
}
