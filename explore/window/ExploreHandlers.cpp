// The Explore page on the main window: the temperature scroll bar, its four step buttons, the page's options
// and the page's canvas.
#include "app/EmitraWindow.h"
#include "explore/TemperatureControls.h"
#include "explore/window/ExploreChartStyle.h"

// Every repaint recomputes the band shares and reads the controls afresh, so the other handlers
// only need to refresh the canvas.
void EmitraWindow::EmitraCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    SpectrumChart(g, ExploreChartStyle);
}

// The label, TemperatureK and the spectrum are updated before the refresh, so the repaint draws
// the new temperature. The step buttons reach this handler through the bar's value change.
void EmitraWindow::TemperatureScrollBar_ValueChanged(fw::ScrollBar& sender) {
    const int kelvin = sender.Value();
    TemperatureOutLabel().SetText(explore::TemperatureLabelText(kelvin));
    TemperatureK = kelvin;
    CalculateSpectrum();
    EmitraCanvas().Refresh(true);
}

// Only a repaint is needed, because the chart reads the scale row when it draws.
void EmitraWindow::ScalePopupMenuA_Change(fw::Control&) {
    EmitraCanvas().Refresh(true);
}

// Each step button hands its step to StepScrollBar, which does nothing at a bound for the 1-K
// steps.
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

// Each arrow canvas draws a fixed figure from the header, scaled to the canvas's size.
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
