#pragma once
// Radiation-budget scenes for the tests: the page's state as plain values (experiment, surface row, the
// three boxes, the drawing's size), turned into the chart's input by the pure functions, without a window.

#include <memory>
#include <optional>

#include "budget/RadiationBudgetChart.h"
#include "budget/Simulations.h"
#include "budget/SurfaceMaterials.h"

namespace budget::testing {

inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255, 0);
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0, 0);
inline constexpr fw::Color kGrey = fw::RGB(200, 200, 200, 0);
inline constexpr fw::Color kRed = fw::RGB(255, 0, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255, 0);
inline constexpr fw::Color kGreen = fw::RGB(0, 175, 0, 0);

/// The Radiation Budgets page's state as the chart sees it; the page's boxes start as the window's do.
struct Scene {
    Experiment cycle = Experiment::NightDayCycle;
    int row = 0;
    bool absorbed = true;
    bool emitted = true;
    bool temperature = false;
    int width = 800;
    int height = 700;
};

/// A scene's run and the chart's input for it.
struct Prepared {
    explicit Prepared(const Scene& s) {
        const AppliedSurface surface = ApplySurface(s.cycle, s.row, {});
        series = std::make_unique<BudgetSeries>(*(s.cycle == Experiment::NightDayCycle
                                                      ? RunNightDay(surface.properties, *surface.start)
                                                      : RunBlackFabric(surface.properties, *surface.start)));
        input = BudgetChartInput{.layout = LayoutOf(s.cycle),
                                 .materialLine = MaterialLineText(s.cycle, s.row).value_or(""),
                                 .absorbed = s.absorbed,
                                 .emitted = s.emitted,
                                 .temperature = s.temperature,
                                 .series = series.get()};
    }
    std::unique_ptr<BudgetSeries> series;
    BudgetChartInput input;
};

}  // namespace budget::testing
