#pragma once
// The Radiation Budgets chart: absorbed radiation, emitted radiation and surface temperature against time,
// for the page's canvas and for the exported picture alike.
//
// EmitraWindow::RadiationBudgetChart applies the chosen surface, runs the chosen experiment and reads the
// page's check boxes into a BudgetChartInput; DrawRadiationBudgetChart draws from that input alone, so the
// drawing needs no window.

#include <string>
#include <string_view>

#include "budget/Experiment.h"
#include "budget/Simulations.h"
#include "charts/ChartFrame.h"
#include "framework/Graphics.h"

namespace budget {

/// A vertical axis: tick values from min to max in steps of step, both ends included.
struct BudgetAxis {
    int min;
    int max;
    int step;
};

/// What differs between the two experiments' charts.
struct CycleLayout {
    std::string_view title;
    double titleOffset;  ///< the title starts this far left of the middle [points]
    int runLength;       ///< L [s]
    int timeStep;        ///< dt between curve points [s]
    int lastTickLabel;   ///< the time labels run 0, tickLabelStep, ..., lastTickLabel
    int tickLabelStep;
    int secondsPerLabelUnit;  ///< a label i stands at time i * secondsPerLabelUnit [s]
    std::string_view timeTitle;
    BudgetAxis radiation;       ///< [W/m^2]
    double materialLineOffset;  ///< the material line starts this far left of the plot's right edge
    BudgetAxis temperature;     ///< [K]
    bool temperatureLabels;     ///< every temperature tick labelled; otherwise only "Min" and "Max"
};

inline constexpr CycleLayout kNightDayLayout{
    .title = "Daily Radiation Absorbed and Emitted from Earth Surfaces",
    .titleOffset = 310,
    .runLength = kDayLength,
    .timeStep = kDayStep,
    .lastTickLabel = 24,  // hours
    .tickLabelStep = 2,
    .secondsPerLabelUnit = 3600,
    .timeTitle = "Time of Day [hr]",
    .radiation = {.min = 0, .max = 1500, .step = 250},
    .materialLineOffset = 120,
    .temperature = {.min = 100, .max = 400, .step = 10},
    .temperatureLabels = false,
};

inline constexpr CycleLayout kBlackFabricLayout{
    .title = "Radiation Absorbed and Emitted by Black Fabrics",
    .titleOffset = 290,
    .runLength = kFabricRunLength,
    .timeStep = kFabricStep,
    .lastTickLabel = 600,  // seconds
    .tickLabelStep = 100,
    .secondsPerLabelUnit = 1,
    .timeTitle = "Time During Experiment [seconds]",
    .radiation = {.min = 300, .max = 900, .step = 100},
    .materialLineOffset = 140,
    .temperature = {.min = 285, .max = 355, .step = 10},
    .temperatureLabels = true,
};

/// The layout of an experiment (row of the cycle popup), or null for any other row.
const CycleLayout* LayoutOf(Experiment cycle);

/// The plot rectangle of the chart [points], y growing downwards: 0.1 to 0.9 of the width, 0.1 to 0.85 of
/// the height.
using BudgetPlot = charts::PlotArea;
BudgetPlot BudgetPlotOf(int width, int height);

/// Everything one drawing reads.
struct BudgetChartInput {
    const CycleLayout* layout = nullptr;  ///< the experiment drawn
    std::string materialLine;             ///< the surface's name as the chart shows it
    bool absorbed = false;                ///< "Absorbed Radiation" checked: the red curve and its legend
    bool emitted = false;                 ///< "Emitted Radiation" checked: the blue curve and its legend
    bool temperature = false;             ///< "Surface Temperature" checked: the green axis, curve and legend
    const BudgetSeries* series = nullptr;
};

/// Draws the whole chart into g, sized by g's width and height.
void DrawRadiationBudgetChart(fw::Graphics& g, const BudgetChartInput& in);

}  // namespace budget
