// The Radiation Budgets chart: background, frame, title, time axis, radiation axis and its title, the
// material line and the legends, then the emitted and absorbed curves and, when asked for, the temperature
// axis with its curve on top.
#include "budget/RadiationBudgetChart.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "charts/Colours.h"
#include "framework/Globals.h"

namespace budget {
namespace {

using charts::kBlack;
constexpr fw::Color kGrey = fw::RGB(200, 200, 200, 0);
constexpr fw::Color kAbsorbedRed = charts::kRed;
constexpr fw::Color kEmittedBlue = charts::kBlue;
constexpr fw::Color kTemperatureGreen = fw::RGB(0, 175, 0, 0);
constexpr double kTickLength = 5;
/** Gap between a vertical axis and its tick labels [points]; a left label starts a further 12 left. */
constexpr double kLabelOffset = 25;
constexpr double kLabelWidth = 12;
/** Drop of a vertical tick label's baseline below its tick [points]. */
constexpr double kLabelDrop = 5;
/** The legends' column, left of the plot's right edge, and their baselines below its top [points]. */
constexpr double kLegendOffset = 160;
constexpr double kAbsorbedLegendY = 60;
constexpr double kEmittedLegendY = 90;
constexpr double kTemperatureLegendY = 120;
constexpr double kMaterialLineY = 30;

/// One drawing: the Graphics, its input, the plot area and the scales fixed at its start.
struct Chart {
    fw::Graphics& g;
    const BudgetChartInput& in;
    const CycleLayout& layout;
    BudgetPlot plot;
    double px;             ///< [points per second]
    double pyRadiation;    ///< [points per W/m^2]
    double pyTemperature;  ///< [points per K]
    fw::StringShape text;  ///< the one rotated text object of the drawing

    /// The height of a value on an axis of scale py [points]; not truncated.
    double Y(const BudgetAxis& axis, double py, double value) const {
        return plot.yB - (value - axis.min) * py;
    }
    /// The height of a tick [points], a whole number.
    double TickY(const BudgetAxis& axis, double py, int v) const { return std::trunc(Y(axis, py, v)); }
};

double ScaleOf(const BudgetAxis& axis, const BudgetPlot& plot) {
    return (plot.yB - plot.yT) / (axis.max - axis.min);
}

void DrawTitle(Chart& c) {
    c.g.SetForeColor(kBlack);
    c.g.SetTextSize(24);
    c.g.DrawString(c.layout.title, c.g.Width() / 2.0 - c.layout.titleOffset, c.plot.yT / 2);
}

/// Time labels and ticks under the plot, with grey grid lines at every tick inside it.
void DrawTimeAxis(Chart& c) {
    const BudgetPlot& p = c.plot;
    const CycleLayout& l = c.layout;
    c.g.SetTextSize(14);
    for (int i = 0; i <= l.lastTickLabel; i += l.tickLabelStep) {
        const double x = std::trunc(static_cast<double>(i * l.secondsPerLabelUnit) * c.px + p.xL);
        c.g.SetForeColor(kBlack);
        c.g.DrawString(fw::Str(i), x - 3, 1.05 * p.yB);
        c.g.DrawLine(x, p.yB, x, p.yB + kTickLength);
        if (i != 0 && i != l.lastTickLabel) {
            c.g.SetForeColor(kGrey);
            c.g.DrawLine(x, p.yT + 1, x, p.yB - 1);
        }
    }
    c.g.SetForeColor(kBlack);
    c.g.SetTextSize(16);
    c.g.DrawString(l.timeTitle, p.xR / 2.25, 1.1 * p.yB);
}

void DrawRadiationAxis(Chart& c) {
    const BudgetPlot& p = c.plot;
    const BudgetAxis& axis = c.layout.radiation;
    c.g.SetTextSize(14);
    for (int v = axis.min; v <= axis.max; v += axis.step) {
        const double y = c.TickY(axis, c.pyRadiation, v);
        c.g.DrawString(fw::Str(v), p.xL - kLabelOffset - kLabelWidth, y + kLabelDrop);
        c.g.DrawLine(p.xL, y, p.xL - kTickLength, y);
        if (v == 0) c.g.DrawLine(p.xL, y, p.xR, y);
    }
    charts::DrawUprightText(c.g, c.text, "Radiation [W/m^2]", 0.2 * p.xL, (p.yT + p.yB) / 2);
}

void DrawMaterialLineAndLegends(Chart& c) {
    const BudgetPlot& p = c.plot;
    c.g.SetForeColor(kBlack);
    c.g.SetTextSize(16);
    c.g.DrawString(c.in.materialLine, p.xR - c.layout.materialLineOffset, p.yT + kMaterialLineY);
    if (c.in.absorbed) {
        c.g.SetForeColor(kAbsorbedRed);
        c.g.DrawString("Radiation Absorbed", p.xR - kLegendOffset, p.yT + kAbsorbedLegendY);
    }
    if (c.in.emitted) {
        c.g.SetForeColor(kEmittedBlue);
        c.g.DrawString("Radiation Emitted", p.xR - kLegendOffset, p.yT + kEmittedLegendY);
    }
}

/// One line per time step of the run, from t to t + dt, in the current colour and pen.
void DrawCurve(Chart& c, std::span<const double> values, const BudgetAxis& axis, double py) {
    const int dt = c.layout.timeStep;
    const auto at = [&](int t) { return values[static_cast<std::size_t>(t)]; };
    for (int t = 0; t <= c.layout.runLength - dt; t += dt) {
        c.g.DrawLine(t * c.px + c.plot.xL, c.Y(axis, py, at(t)), (t + dt) * c.px + c.plot.xL,
                     c.Y(axis, py, at(t + dt)));
    }
}

/// The green temperature axis on the right, its title, the curve and its legend.
void DrawTemperature(Chart& c) {
    const BudgetPlot& p = c.plot;
    const BudgetAxis& axis = c.layout.temperature;
    const double labelX = p.xR + kLabelOffset - kLabelWidth;
    c.g.SetTextSize(14);
    c.g.SetForeColor(kTemperatureGreen);
    for (int v = axis.min; v <= axis.max; v += axis.step) {
        const double y = c.TickY(axis, c.pyTemperature, v);
        if (c.layout.temperatureLabels) c.g.DrawString(fw::Str(v), labelX, y + kLabelDrop);
        c.g.DrawLine(p.xR, y, p.xR + kTickLength, y);
    }
    if (!c.layout.temperatureLabels) {
        c.g.DrawString("Min", labelX, p.yB);
        c.g.DrawString("Max", labelX, p.yT);
    }
    charts::DrawUprightText(c.g, c.text, "Surface Temperature [K]", p.xR + 60, (p.yT + p.yB) / 2);
    DrawCurve(c, c.in.series->SurfaceTemperature, axis, c.pyTemperature);
    c.g.SetTextSize(16);
    c.g.DrawString("Surface Temperature", p.xR - kLegendOffset, p.yT + kTemperatureLegendY);
}

}  // namespace

const CycleLayout* LayoutOf(Experiment cycle) {
    if (cycle == Experiment::NightDayCycle) return &kNightDayLayout;
    if (cycle == Experiment::BlackFabric) return &kBlackFabricLayout;
    return nullptr;
}

BudgetPlot BudgetPlotOf(int width, int height) {
    const double w = width;
    const double h = height;
    return BudgetPlot{0.1 * w, 0.9 * w, 0.1 * h, 0.85 * h};
}

void DrawRadiationBudgetChart(fw::Graphics& g, const BudgetChartInput& in) {
    if (!in.layout || !in.series) return;
    const CycleLayout& layout = *in.layout;
    const BudgetPlot plot = BudgetPlotOf(g.Width(), g.Height());
    Chart c{g,
            in,
            layout,
            plot,
            (plot.xR - plot.xL) / layout.runLength,
            ScaleOf(layout.radiation, plot),
            ScaleOf(layout.temperature, plot),
            fw::StringShape()};

    charts::FillWhite(g);
    charts::DrawPlotFrame(g, plot);
    DrawTitle(c);
    DrawTimeAxis(c);
    DrawRadiationAxis(c);
    DrawMaterialLineAndLegends(c);
    g.SetPenWidth(2);
    // The emitted curve lies under the absorbed one, the temperature curve on top of both.
    if (in.emitted) {
        g.SetForeColor(kEmittedBlue);
        DrawCurve(c, in.series->Emitted, layout.radiation, c.pyRadiation);
    }
    if (in.absorbed) {
        g.SetForeColor(kAbsorbedRed);
        DrawCurve(c, in.series->Absorbed, layout.radiation, c.pyRadiation);
    }
    if (in.temperature) DrawTemperature(c);
}

}  // namespace budget
