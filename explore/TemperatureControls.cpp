// The Explore page's handlers: the temperature scroll bar, its four step buttons and the page's options.
#include "explore/TemperatureControls.h"

#include "app/EmitraWindow.h"
#include "charts/Colours.h"

namespace explore {

std::optional<int> SteppedValue(Step step, int value, int minimum, int maximum) {
    switch (step) {
        case Step::Down1:
            if (minimum < value) return value - 1;
            return std::nullopt;
        case Step::Up1:
            if (value < maximum) return value + 1;
            return std::nullopt;
        case Step::Down100:
            if (minimum + 100 < value) return value - 100;
            return minimum;
        case Step::Up100:
            if (value < maximum - 100) return value + 100;
            return maximum;
    }
    return std::nullopt;
}

std::string TemperatureLabelText(int kelvin) {
    return fw::Format(kelvin, "##,###") + " K";
}

void DrawArrowButton(fw::Graphics& g, const ArrowButton& arrow) {
    const int w = g.Width();
    const int h = g.Height();
    const double midX = w / 2.0;
    const double midY = h / 2.0;
    g.SetForeColor(fw::RGB(100, 100, 100, 0));
    g.SetPenWidth(2);
    if (arrow.pointsLeft) {
        g.DrawLine(0, midY, w - 2, 0);
        g.DrawLine(0, midY, w - 1, h);
        g.DrawLine(w - 2, 0, w - 2, h);
    } else {
        g.DrawLine(0, h - 1, w - 2, midY);
        g.DrawLine(0, 0, w - 2, midY);
        g.DrawLine(0, 0, 0, h);
    }
    g.SetTextFont("Helvetica");
    g.SetTextSize(arrow.textSize);
    g.SetForeColor(charts::kBlack);
    g.DrawString(arrow.sign, midX + arrow.signDx, midY + arrow.signDy);
}

void StepScrollBar(fw::ScrollBar& bar, Step step) {
    if (const std::optional<int> v = SteppedValue(step, bar.Value(), bar.Minimum(), bar.Maximum())) {
        bar.SetValue(*v);
    }
}

}  // namespace explore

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
