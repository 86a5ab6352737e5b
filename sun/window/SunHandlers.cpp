// The Past/Future Sun page's handlers: the time scroll bar, its two 0.1-billion-year buttons, the
// chart's four display options and the page's canvas.
#include "app/EmitraWindow.h"
#include "explore/TemperatureControls.h"
#include "sun/SunTemperature.h"
#include "sun/window/SunChartStyle.h"

void EmitraWindow::TimeFromNowScrollBar_ValueChanged(fw::ScrollBar&) {
    // Label, temperature and spectrum first: the chart reads them when the repaint asked for last arrives.
    const int timePosition = TimeFromNowScrollBar().Value();
    TimeFromNowOutLabel().SetText(sun::TimeOffsetText(timePosition));
    TemperatureK = sun::CalculateSunTemperature(sun::TimeOffset(timePosition));
    CalculateSpectrum();
    SunCanvas().Refresh(true);
}

bool EmitraWindow::DecreaseTimeCanvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TimeFromNowScrollBar(), explore::Step::Down1);
    return false;
}

bool EmitraWindow::IncreaseTimeCanvas_MouseDown(fw::Canvas&, int, int) {
    explore::StepScrollBar(TimeFromNowScrollBar(), explore::Step::Up1);
    return false;
}

void EmitraWindow::ScalePopupMenuB_Change(fw::Control&) {
    // The chart reads the scale and the three boxes itself when it paints.
    SunCanvas().Refresh(true);
}

void EmitraWindow::SunCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    SpectrumChart(g, SunChartStyle);
}
