#pragma once
// The two surface energy balances: a thin layer absorbs radiation, emits thermal radiation by the
// Stefan-Boltzmann law and warms or cools by the difference over its heat capacity, in explicit time steps.
// No conduction, convection or latent heat. Pure functions: nothing here needs a window.
//
// Each step: T(t) = ((A(t) - E(t)) * dt) / (SpecificHeat * m) + T(t - dt), with the layer's mass per
// square metre m = Density * layer factor [kg/m^2].

#include <optional>
#include <vector>

#include "budget/SurfaceMaterials.h"

namespace budget {

/// The result of a run, indexed by time in seconds since its start (0..86400); a run writes only its own
/// sample times and leaves every other element 0.
struct BudgetSeries {
    /** Last index of every array [s]: the night/day run's length. */
    static constexpr int kLastSecond = 86400;

    BudgetSeries();

    std::vector<double> Absorbed;            ///< radiation absorbed by the surface [W/m^2]
    std::vector<double> Emitted;             ///< radiation emitted by the surface [W/m^2]
    std::vector<double> SurfaceTemperature;  ///< temperature of the surface layer [K]
};

/** Solar constant: the sunlight reaching the surface with the Sun overhead [W/m^2]. */
inline constexpr double kSolarConstant = 1370;
/** The lamp's radiation on the fabric while it is on [W/m^2]. */
inline constexpr double kLampRadiation = 500;

/** The night/day run: a whole day in steps of a minute [s]. */
inline constexpr int kDayLength = 86400;
inline constexpr int kDayStep = 60;
/** The lamp experiment: ten minutes in steps of a second [s]. */
inline constexpr int kFabricRunLength = 600;
inline constexpr int kFabricStep = 1;

/// One surface in sunshine through a day at the equator during an equinox: sunrise at 6 h, overhead at
/// noon, sunset at 18 h; emissivity 0.9, steps of 60 s over 86400 s. The day is run twice from `start`:
/// the first pass only brings the layer into its daily cycle, the result is the second (index 0 is
/// midnight at the end of the first day, 60..86400 the second day). None when the layer has no heat
/// capacity (SpecificHeat * m not above 0): it could not be stepped.
std::optional<BudgetSeries> RunNightDay(const SurfaceProperties& surface, BudgetRunStart start);

/// A black fabric under a 500 W/m^2 lamp switched on for the first 300 s of a 600-s run and off for the
/// rest, steps of 1 s, emissivity 1. Besides the lamp the fabric receives what it emits at its start
/// temperature. Index 0 holds the lamp-on levels of both radiation arrays. None when the layer has no heat
/// capacity.
std::optional<BudgetSeries> RunBlackFabric(const SurfaceProperties& surface, BudgetRunStart start);

}  // namespace budget
