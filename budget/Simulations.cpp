// The night/day and black-fabric energy balances.
#include "budget/Simulations.h"

#include <cstddef>
#include <utility>

#include "framework/Globals.h"
#include "model/Emission.h"

namespace budget {

BudgetSeries::BudgetSeries()
    : Absorbed(kLastSecond + 1, 0.0),
      Emitted(kLastSecond + 1, 0.0),
      SurfaceTemperature(kLastSecond + 1, 0.0) {}

namespace {

/** The Sun's angle turns a full circle in a day [degrees per second]. */
constexpr double kDegreesPerSecond = 0.004166666666666667;
/** Radians per degree, with pi taken as 3.141592654 (a hair above pi, so the Sun's height at 18 h comes
 *  out a hair below 0). */
constexpr double kRadiansPerDegree = 0.017453292522222223;
/** Sunrise [s after midnight]. */
constexpr int kSunrise = 21600;
constexpr double kSoilEmissivity = 0.9;
constexpr int kLampOff = 300;  // the last second with the lamp on
constexpr double kFabricEmissivity = 1.0;

/// One run's arrays and the layer's heat capacity per square metre [J/(m^2 K)].
struct Run {
    BudgetSeries series;
    double heatCapacity;

    double& A(int t) { return series.Absorbed[static_cast<std::size_t>(t)]; }
    double& E(int t) { return series.Emitted[static_cast<std::size_t>(t)]; }
    double& T(int t) { return series.SurfaceTemperature[static_cast<std::size_t>(t)]; }

    /// The temperature at t from the balance over the step that ends at t.
    void StepTemperature(int t, int dt) { T(t) = ((A(t) - E(t)) * dt) / heatCapacity + T(t - dt); }
};

/// The heat capacity of the layer per square metre [J/(m^2 K)], or none when it cannot be stepped.
std::optional<double> HeatCapacityOf(const SurfaceProperties& surface, BudgetRunStart start) {
    const double capacity = surface.SpecificHeat * (surface.Density * start.LayerFactor);
    if (!(capacity > 0)) return std::nullopt;
    return capacity;
}

/// The sunlight the surface absorbs t seconds after midnight [W/m^2]: none between sunset and sunrise.
double SunlightAbsorbed(double albedo, int t) {
    const double angle = (static_cast<double>(t - kSunrise) * kDegreesPerSecond) * kRadiansPerDegree;
    return fw::Max(0, ((1 - albedo) * kSolarConstant) * fw::Sin(angle));
}

void DayPass(Run& run, double albedo) {
    for (int t = kDayStep; t <= kDayLength; t += kDayStep) {
        run.E(t) = model::TotalEmission(run.T(t - kDayStep)) * kSoilEmissivity;
        run.A(t) = SunlightAbsorbed(albedo, t);
        run.StepTemperature(t, kDayStep);
    }
}

}  // namespace

std::optional<BudgetSeries> RunNightDay(const SurfaceProperties& surface, BudgetRunStart start) {
    const std::optional<double> capacity = HeatCapacityOf(surface, start);
    if (!capacity) return std::nullopt;
    Run run{BudgetSeries(), *capacity};
    run.T(0) = start.StartTemperature;
    DayPass(run, surface.Albedo);
    // The second day starts where the first ended: at midnight, in the dark.
    run.T(0) = run.T(kDayLength);
    run.E(0) = model::TotalEmission(run.T(0)) * kSoilEmissivity;
    run.A(0) = 0;
    DayPass(run, surface.Albedo);
    return std::move(run.series);
}

std::optional<BudgetSeries> RunBlackFabric(const SurfaceProperties& surface, BudgetRunStart start) {
    const std::optional<double> capacity = HeatCapacityOf(surface, start);
    if (!capacity) return std::nullopt;
    Run run{BudgetSeries(), *capacity};
    run.T(0) = start.StartTemperature;
    run.E(0) = model::TotalEmission(run.T(0));
    run.A(0) = run.E(0) + kLampRadiation;
    for (int t = kFabricStep; t <= kLampOff; t += kFabricStep) {
        run.E(t) = kFabricEmissivity * model::TotalEmission(run.T(t - kFabricStep));
        // The surroundings give back what the fabric emits at its start temperature, E(1); the lamp adds
        // what the fabric does not reflect.
        run.A(t) = run.E(1) + (1 - surface.Albedo) * kLampRadiation;
        run.StepTemperature(t, kFabricStep);
    }
    run.E(0) = run.E(1);
    run.A(0) = run.A(1);
    for (int t = kLampOff + kFabricStep; t <= kFabricRunLength; t += kFabricStep) {
        run.E(t) = kFabricEmissivity * model::TotalEmission(run.T(t - kFabricStep));
        run.A(t) = run.E(1);
        run.StepTemperature(t, kFabricStep);
    }
    return std::move(run.series);
}

}  // namespace budget
