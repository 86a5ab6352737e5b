// The surface radiation budget without a window: the surfaces the two experiments offer, what applying one
// does to the surface in use, and the two energy balances run on every surface of the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "budget/Simulations.h"
#include "budget/SurfaceMaterials.h"
#include "model/Emission.h"

namespace budget {

// Exact comparison of all three fields, so EXPECT_EQ on whole SurfaceProperties values fails on
// any last-bit difference; the table rows below are matched against it without a tolerance.
bool operator==(const SurfaceProperties& a, const SurfaceProperties& b) {
    return a.Density == b.Density && a.SpecificHeat == b.SpecificHeat && a.Albedo == b.Albedo;
}
// Lets gtest print a SurfaceProperties on a failed EXPECT_EQ as its three named values rather than
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const SurfaceProperties& p) {
    return os << "{Density " << p.Density << ", SpecificHeat " << p.SpecificHeat << ", Albedo " << p.Albedo
              << "}";
}

namespace {

// Short names for the two experiments the tables below switch between.
constexpr Experiment kNightDay = Experiment::NightDayCycle;
constexpr Experiment kFabric = Experiment::BlackFabric;

// ---- Surfaces -------------------------------------------------------------------------------------------

TEST(SurfaceMaterials, ApplyingARowSetsTheSurfaceInUseAndWhereItsRunStarts) {
    // Non-default properties, so a case that keeps them can be told from one that resets them; its
    // albedo 0.3 reappears in the fabric rows outside the table.
    const SurfaceProperties before{1, 2, 0.3};  // what an earlier drawing left
    struct Case {
        const char* what;
        Experiment cycle;
        int index;
        SurfaceProperties after;
        // Empty when ApplySurface gives nothing to run; otherwise the start temperature [K] and
        // layer factor expected.
        std::optional<BudgetRunStart> start;
    };
    // Night/day rows 0 to 5 and fabric rows 0 to 2 are the tables' surfaces; the rows after them
    // probe each edge.
    const Case cases[] = {
        {"Dry Soil", kNightDay, 0, {2530, 800, 0.4}, BudgetRunStart{288.7, 0.005}},
        {"Grass", kNightDay, 1, {1800, 3000, 0.8}, BudgetRunStart{288.7, 0.005}},
        {"Pavement", kNightDay, 2, {2530, 880, 0.2}, BudgetRunStart{291.5, 0.005}},
        {"Sand", kNightDay, 3, {2530, 830, 0.4}, BudgetRunStart{283.15, 0.005}},
        {"Water", kNightDay, 4, {1000, 4182, 0.05}, BudgetRunStart{299.8, 0.75}},
        {"Snow", kNightDay, 5, {2530, 2090, 0.85}, BudgetRunStart{273.15, 0.005}},
        {"Black Fabric 1", kFabric, 0, {500, 250, 0.05}, BudgetRunStart{288.7, 0.001}},
        {"Black Fabric 2", kFabric, 1, {500, 250, 0.25}, BudgetRunStart{288.7, 0.001}},
        {"Black Fabric 3", kFabric, 2, {500, 250, 0.5}, BudgetRunStart{288.7, 0.001}},
        // No night/day row: nothing changes and there is nothing to run.
        {"night/day row 6", kNightDay, 6, before, std::nullopt},
        {"night/day row -1", kNightDay, -1, before, std::nullopt},
        // No fabric row: the fabrics' shared values still apply, the albedo is kept.
        {"fabric row 3", kFabric, 3, {500, 250, 0.3}, BudgetRunStart{288.7, 0.001}},
        {"fabric row -1", kFabric, -1, {500, 250, 0.3}, BudgetRunStart{288.7, 0.001}},
        // Neither experiment.
        {"cycle 2", ExperimentOfRow(2), 0, before, std::nullopt},
        {"cycle -1", ExperimentOfRow(-1), 0, before, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same `before`, so no case's result depends on an earlier one.
        const AppliedSurface applied = ApplySurface(c.cycle, c.index, before);
        EXPECT_EQ(applied.properties, c.after);
        // ASSERT ends the whole test on a mismatch, not just this case, so the dereferences below
        // only run when both sides agree that a start exists.
        ASSERT_EQ(applied.start.has_value(), c.start.has_value());
        if (c.start) {
            EXPECT_EQ(applied.start->StartTemperature, c.start->StartTemperature);
            EXPECT_EQ(applied.start->LayerFactor, c.start->LayerFactor);
        }
    }
    // Water's layer is 150 times deeper than the others': 750 kg/m^2 against Density * 0.005.
    const AppliedSurface water = ApplySurface(kNightDay, 4, before);
    // 1000 * 0.75 = 750 exactly in double arithmetic, against 2530 * 0.005 = 12.65 for Dry Soil.
    EXPECT_EQ(water.properties.Density * water.start->LayerFactor, 750);
}

TEST(SurfaceMaterials, TheFabricsDifferOnlyInAlbedo) {
    // Every fabric row of the table is checked with exact equality; only Albedo is left free to
    // vary.
    for (const SurfaceMaterial& m : BlackFabricMaterials) {
        SCOPED_TRACE(std::string(m.Name));
        EXPECT_EQ(m.SpecificHeat, 250);
        EXPECT_EQ(m.Density, 500);
        EXPECT_EQ(m.StartTemperature, 288.7);
        EXPECT_EQ(m.LayerFactor, 0.001);
    }
}

TEST(SurfaceMaterials, PopupRowsOfEachExperiment) {
    using Rows = std::vector<std::string>;
    struct Case {
        Experiment cycle;
        Rows materials;
        Rows challenges;
    };
    // Each popup lists its surfaces, then its challenge rows, whose first entry is "Challenges";
    // ExperimentOfRow of 2 or -1 names neither experiment and gets two empty lists.
    const Case cases[] = {
        {kNightDay,
         {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"},
         {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"}},
        {kFabric,
         {"Black Fabric 1", "Black Fabric 2", "Black Fabric 3"},
         {"Challenges", "Range", "Reflectance", "Balance", "Rates", "Comparison"}},
        {ExperimentOfRow(2), {}, {}},
        {ExperimentOfRow(-1), {}, {}},
    };
    for (const Case& c : cases) {
        // PopupRowOf turns the experiment back into its popup row for the trace, including the two
        // out-of-range values.
        SCOPED_TRACE(PopupRowOf(c.cycle));
        EXPECT_EQ(MaterialRows(c.cycle), c.materials);
        EXPECT_EQ(ChallengeRows(c.cycle), c.challenges);
    }
}

TEST(SurfaceMaterials, LabelTexts) {
    struct Case {
        double value;
        const char* specificHeat;
        const char* albedo;
    };
    // One value through both formatters: the specific-heat text appends the unit, the albedo text
    // is the bare number, and neither pads nor rounds (800 stays "800", 0.05 stays "0.05").
    const Case cases[] = {
        {800, "800 J/kg*K", "800"},    {4182, "4182 J/kg*K", "4182"}, {250, "250 J/kg*K", "250"},
        {0.05, "0.05 J/kg*K", "0.05"}, {0.85, "0.85 J/kg*K", "0.85"}, {0, "0 J/kg*K", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecificHeatText(c.value), c.specificHeat);
        EXPECT_EQ(AlbedoText(c.value), c.albedo);
    }
}

TEST(SurfaceMaterials, MaterialLineOfTheChart) {
    struct Case {
        Experiment cycle;
        int index;
        std::optional<std::string> line;
    };
    // Night/day rows outside 0..5 give no line, while fabric rows follow index + 1 even outside
    // the table: row -1 gives "Black Fabric 0".
    const Case cases[] = {
        {kNightDay, 0, "Dry Soil"},
        {kNightDay, 4, "Water"},
        {kNightDay, 5, "Snow"},
        {kNightDay, 6, std::nullopt},
        {kNightDay, -1, std::nullopt},
        {kFabric, 0, "Black Fabric 1"},
        {kFabric, 2, "Black Fabric 3"},
        {kFabric, -1, "Black Fabric 0"},
        {ExperimentOfRow(2), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaterialLineText(c.cycle, c.index), c.line)
            << "cycle " << PopupRowOf(c.cycle) << ", row " << c.index;
    }
    // Ties the generated fabric lines to the table's names for the three rows the table holds.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MaterialLineText(kFabric, i), BlackFabricMaterials[i].Name);
}

// ---- Runs -----------------------------------------------------------------------------------------------

/// The run of row `index` of an experiment, as a drawing makes it.
BudgetSeries RunOf(Experiment cycle, int index) {
    // Applies the row onto default properties and dereferences start without a check, so callers
    // pass only rows the tables hold.
    const AppliedSurface s = ApplySurface(cycle, index, {});
    const std::optional<BudgetSeries> series =
        cycle == kNightDay ? RunNightDay(s.properties, *s.start) : RunBlackFabric(s.properties, *s.start);
    // A run that returns nothing is recorded as a failure here and yields a default-constructed
    // series.
    EXPECT_TRUE(series.has_value());
    return series.value_or(BudgetSeries());
}

/// The sample times of a run [s].
std::vector<int> Times(int runLength, int step) {
    // Inclusive of runLength: Times(86400, 60) gives the 1441 minutes from 0 to 86400, Times(600,
    // 1) the 601 seconds from 0 to 600.
    std::vector<int> times;
    for (int t = 0; t <= runLength; t += step) times.push_back(t);
    return times;
}
const std::vector<int> kDayTimes = Times(86400, 60);
const std::vector<int> kFabricTimes = Times(600, 1);

// Series are indexed by the second, so At(v, 3600) is the value at 1 h; the index is not
// range-checked.
double At(const std::vector<double>& values, int t) {
    return values[static_cast<std::size_t>(t)];
}

/// The time of the highest temperature of the run [s].
int WarmestTime(const BudgetSeries& s, const std::vector<int>& times) {
    // std::max_element keeps the first of equal maxima, so a plateau reports its earliest second.
    return *std::max_element(times.begin(), times.end(), [&](int a, int b) {
        return At(s.SurfaceTemperature, a) < At(s.SurfaceTemperature, b);
    });
}

TEST(NightDaySimulation, SecondDayOfEverySurface) {
    struct Case {
        int index;
        double midnight;     // T(0): the end of the first day [K]
        double coldest;      // [K]
        double warmest;      // [K]
        double warmestFrom;  // the warmest moment lies in this window [h]
        double warmestBefore;
    };
    const Case cases[] = {
        {0, 135.1, 110.9, 356.0, 12, 13},    // "Dry Soil": warmest shortly after noon
        {1, 168.0, 143.8, 255.0, 14, 15},    // "Grass"
        {2, 140.1, 114.8, 382.6, 12, 13},    // "Pavement"
        {3, 136.6, 112.2, 356.0, 12, 13},    // "Sand"
        {4, 299.8, 296.8, 303.1, 16, 17.5},  // "Water": barely changes, warmest in the late afternoon
        {5, 163.2, 140.7, 232.7, 14, 15.5},  // "Snow"
    };
    for (const Case& c : cases) {
        const SurfaceMaterial& m = NightDayMaterials[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE(std::string(m.Name));
        const BudgetSeries s = RunOf(kNightDay, c.index);
        std::vector<double> temperatures;
        // Reads only the minute samples: the seconds between them hold 0 (see
        // WritesOnlyItsMinutesAndRepeatsItself), which would otherwise be the minimum.
        for (int t : kDayTimes) temperatures.push_back(At(s.SurfaceTemperature, t));
        // Index 0 holds the first day's end, so this checks the temperature the second day starts
        // from, within 0.05 K.
        EXPECT_NEAR(s.SurfaceTemperature[0], c.midnight, 0.05);
        EXPECT_NEAR(*std::min_element(temperatures.begin(), temperatures.end()), c.coldest, 0.05);
        EXPECT_NEAR(*std::max_element(temperatures.begin(), temperatures.end()), c.warmest, 0.05);
        // Seconds to hours: a peak at 45000 s gives 12.5 h, inside Dry Soil's window [12, 13).
        const double warmestHour = WarmestTime(s, kDayTimes) / 3600.0;
        EXPECT_GE(warmestHour, c.warmestFrom);
        EXPECT_LT(warmestHour, c.warmestBefore);
    }
}

TEST(NightDaySimulation, SunlightFromSunriseToSunsetOverheadAtNoon) {
    for (std::size_t index = 0; index < NightDayMaterials.size(); ++index) {
        const SurfaceMaterial& m = NightDayMaterials[index];
        SCOPED_TRACE(std::string(m.Name));
        const BudgetSeries s = RunOf(kNightDay, static_cast<int>(index));
        // At noon the full 1370 W/m^2 arrives and only the share (1 - Albedo) of it is absorbed.
        EXPECT_NEAR(s.Absorbed[43200], (1 - m.Albedo) * 1370, 1e-9);  // 822 for "Dry Soil"
        // At 6 h the Sun's height is 0, at 18 h a hair below it (pi taken a hair large): nothing absorbed.
        EXPECT_EQ(s.Absorbed[21600], 0);
        EXPECT_EQ(s.Absorbed[64800], 0);
        // One minute after sunrise (21660 s = 6:01) and one before sunset (64740 s = 17:59) the
        // absorption is already, and still, positive.
        EXPECT_GT(s.Absorbed[21660], 0);
        EXPECT_GT(s.Absorbed[64740], 0);
        for (int t : kDayTimes) {
            // Every minute before 6 h or after 18 h absorbs nothing.
            if (t < 21600 || t > 64800) {
                EXPECT_EQ(At(s.Absorbed, t), 0) << t << " s";
            }
        }
    }
}

TEST(NightDaySimulation, EachStepBalancesAbsorbedAgainstEmittedOverTheLayersHeatCapacity) {
    const SurfaceMaterial& soil = NightDayMaterials[0];
    const BudgetSeries s = RunOf(kNightDay, 0);
    // For Dry Soil: 800 * (2530 * 0.005) = 800 * 12.65 = 10120 J/(m^2 K).
    const double capacity = soil.SpecificHeat * (soil.Density * soil.LayerFactor);  // [J/(m^2 K)]
    // Index 0 is midnight in the dark, emitting at the temperature the first day ended with.
    EXPECT_EQ(s.Absorbed[0], 0);
    // Emission is TotalEmission of the temperature times 0.9, compared exactly.
    EXPECT_EQ(s.Emitted[0], model::TotalEmission(s.SurfaceTemperature[0]) * 0.9);
    // The first minute, the first sunlit minute, noon, sunset and the last minute.
    for (int t : {60, 21660, 43200, 64800, 86400}) {
        SCOPED_TRACE(t);
        const double before = At(s.SurfaceTemperature, t - 60);
        EXPECT_EQ(At(s.Emitted, t), model::TotalEmission(before) * 0.9);
        // A forward step over 60 s from the previous minute's temperature: a net 100 W/m^2 raises
        // Dry Soil by 100 * 60 / 10120, about 0.59 K; exact equality holds only if the run
        // evaluates the same expression in this order.
        EXPECT_EQ(At(s.SurfaceTemperature, t),
                  ((At(s.Absorbed, t) - At(s.Emitted, t)) * 60) / capacity + before);
    }
}

TEST(NightDaySimulation, WritesOnlyItsMinutesAndRepeatsItself) {
    // Water, row 4.
    const BudgetSeries s = RunOf(kNightDay, 4);
    // Seconds off the minute grid, including one just after noon, are never written and stay 0.
    for (int t : {1, 59, 61, 43230, 86399}) {
        EXPECT_EQ(At(s.Absorbed, t), 0) << t;
        EXPECT_EQ(At(s.Emitted, t), 0) << t;
        EXPECT_EQ(At(s.SurfaceTemperature, t), 0) << t;
    }
    // A second run of the same row matches the first element for element, so nothing carries over
    // between calls.
    const BudgetSeries again = RunOf(kNightDay, 4);
    EXPECT_EQ(again.Absorbed, s.Absorbed);
    EXPECT_EQ(again.Emitted, s.Emitted);
    EXPECT_EQ(again.SurfaceTemperature, s.SurfaceTemperature);
}

TEST(BlackFabricSimulation, WarmsUnderTheLampAndCoolsBackAfterIt) {
    struct Case {
        int index;
        double peak;  // at t = 300 [K]
    };
    // Peaks fall as albedo rises: albedos 0.05, 0.25 and 0.5 give 351.84, 341.25 and 326.44 K.
    for (const Case& c : {Case{0, 351.84}, Case{1, 341.25}, Case{2, 326.44}}) {
        SCOPED_TRACE(std::string(BlackFabricMaterials[static_cast<std::size_t>(c.index)].Name));
        const BudgetSeries s = RunOf(kFabric, c.index);
        const std::vector<double>& T = s.SurfaceTemperature;
        // The lamp shines for the first 300 s, so the maximum lands on its last second.
        EXPECT_EQ(WarmestTime(s, kFabricTimes), 300);
        EXPECT_NEAR(T[300], c.peak, 0.01);
        // Strictly rising while lit, strictly falling after; ASSERT stops at the first
        // out-of-order second instead of reporting hundreds.
        for (int t = 1; t <= 300; ++t) ASSERT_GT(At(T, t), At(T, t - 1)) << t;
        for (int t = 301; t <= 600; ++t) ASSERT_LT(At(T, t), At(T, t - 1)) << t;
        // Back within 0.1 K of the start after 130 to 140 s without the lamp, within 0.001 K at the end.
        int t = 301;
        while (std::abs(At(T, t) - 288.7) >= 0.1) ++t;
        // t - 300 is the number of seconds since the lamp went off when the temperature first came
        // within 0.1 K of 288.7.
        EXPECT_GE(t - 300, 129);
        EXPECT_LE(t - 300, 140);
        // Still slightly above the start at 600 s, but by less than 0.001 K.
        EXPECT_LT(T[600] - 288.7, 0.001);
        EXPECT_GT(T[600], 288.7);
    }
}

TEST(BlackFabricSimulation, AbsorbsALevelWithTheLampOnAndAnotherWithItOff) {
    for (std::size_t index = 0; index < BlackFabricMaterials.size(); ++index) {
        const SurfaceMaterial& m = BlackFabricMaterials[index];
        SCOPED_TRACE(std::string(m.Name));
        const BudgetSeries s = RunOf(kFabric, static_cast<int>(index));
        // What the fabric emits at its start temperature comes back to it from the surroundings.
        const double surroundings = model::TotalEmission(288.7);
        // Emitted[1] uses T[0] = 288.7, so it equals the surroundings' level exactly.
        EXPECT_EQ(s.Emitted[1], surroundings);
        // For Black Fabric 1, (1 - 0.05) * 500 = 475 W/m^2 from the lamp on top of the
        // surroundings.
        const double lampOn = surroundings + (1 - m.Albedo) * 500;
        // Absorbed steps down between seconds 300 and 301 and is flat on each side.
        for (int t = 0; t <= 300; ++t) ASSERT_EQ(At(s.Absorbed, t), lampOn) << t;
        for (int t = 301; t <= 600; ++t) ASSERT_EQ(At(s.Absorbed, t), surroundings) << t;
        // Both radiation curves start at their lamp-on levels; the temperature at its start value.
        EXPECT_EQ(s.Emitted[0], s.Emitted[1]);
        EXPECT_EQ(s.Absorbed[0], s.Absorbed[1]);
        EXPECT_EQ(s.SurfaceTemperature[0], 288.7);
        // The emission follows the temperature of the step before, falling back towards the surroundings.
        for (int t : {1, 150, 300, 301, 600}) {
            // Unlike the night/day run there is no 0.9 factor: emission is TotalEmission of the
            // previous second's temperature.
            EXPECT_EQ(At(s.Emitted, t), model::TotalEmission(At(s.SurfaceTemperature, t - 1))) << t;
        }
        EXPECT_NEAR(s.Emitted[600], surroundings, 0.001);
        // Nothing beyond the run's 600 s is written.
        for (const std::vector<double>* v : {&s.Absorbed, &s.Emitted, &s.SurfaceTemperature}) {
            // Entries from index 601 on stay 0, past the 601 seconds this run fills.
            EXPECT_TRUE(std::all_of(v->begin() + 601, v->end(), [](double x) { return x == 0; }));
        }
    }
}

TEST(Simulations, EveryTableSurfaceStaysInsideTheChartsAxes) {
    struct Case {
        Experiment cycle;
        std::size_t rows;
        // Refers to kDayTimes or kFabricTimes, namespace-scope vectors that outlive the cases.
        const std::vector<int>& times;
        double radiationLow, radiationHigh;  // [W/m^2]
        double coldest, warmest;             // [K]
    };
    // Night/day radiation tops out at (1 - 0.05) * 1370 = 1301.5 W/m^2, Water's albedo being the
    // table's lowest; 110.9 and 382.6 K are Dry Soil's coldest and Pavement's warmest from
    // SecondDayOfEverySurface, and 351.9 sits just above Black Fabric 1's 351.84 K peak.
    const Case cases[] = {
        {kNightDay, NightDayMaterials.size(), kDayTimes, 0, (1 - 0.05) * 1370, 110.9, 382.6},
        {kFabric, BlackFabricMaterials.size(), kFabricTimes, 393.8, 868.9, 288.7, 351.9},
    };
    for (const Case& c : cases) {
        for (std::size_t row = 0; row < c.rows; ++row) {
            SCOPED_TRACE("cycle " + std::to_string(PopupRowOf(c.cycle)) + ", row " + std::to_string(row));
            const BudgetSeries s = RunOf(c.cycle, static_cast<int>(row));
            for (int t : c.times) {
                for (double radiation : {At(s.Absorbed, t), At(s.Emitted, t)}) {
                    ASSERT_GE(radiation, c.radiationLow) << t;
                    ASSERT_LE(radiation, c.radiationHigh) << t;
                }
                // Temperatures get the same 0.05 K slack as the per-surface tests; the radiation
                // bounds are exact.
                ASSERT_GE(At(s.SurfaceTemperature, t), c.coldest - 0.05) << t;
                ASSERT_LE(At(s.SurfaceTemperature, t), c.warmest + 0.05) << t;
            }
        }
    }
}

TEST(Simulations, ALayerWithoutHeatCapacityIsNotRun) {
    struct Case {
        const char* what;
        SurfaceProperties surface;
        double layerFactor;
    };
    // Each case zeroes one factor of the heat capacity SpecificHeat * Density * LayerFactor; {0,
    // 0, 0} is what the properties hold before any surface is applied.
    const Case cases[] = {
        {"no specific heat", {2530, 0, 0.4}, 0.005},
        {"no density", {0, 800, 0.4}, 0.005},
        {"no layer", {2530, 800, 0.4}, 0},
        {"nothing applied yet", {0, 0, 0}, 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zero capacity would sit in the denominator of each step, so both runs return an empty
        // optional.
        EXPECT_FALSE(RunNightDay(c.surface, BudgetRunStart{288.7, c.layerFactor}));
        EXPECT_FALSE(RunBlackFabric(c.surface, BudgetRunStart{288.7, c.layerFactor}));
    }
}

}  // namespace
}  // namespace budget
