#pragma once
// The surfaces of the Radiation Budgets page: the material tables of the two experiments, the rows of the
// page's surface and challenge popups, and the rule that turns the chosen row into the surface in use.
// Pure data and functions: nothing here needs a window.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "budget/Experiment.h"

namespace budget {

/// One surface of a material table.
struct SurfaceMaterial {
    std::string_view Name;    ///< row text of the surface popup and the chart's material line
    double Albedo;            ///< share of the incoming radiation the surface reflects [fraction 0..1]
    double SpecificHeat;      ///< [J/(kg K)]
    double Density;           ///< [kg/m^3]
    double StartTemperature;  ///< surface temperature at time 0 of a run [K]
    double LayerFactor;       ///< times Density, the mass per square metre of the heated layer [m]
};

/// The night/day surfaces, by row of the surface popup. Water's layer is 150 times deeper than the others.
inline constexpr std::array<SurfaceMaterial, 6> NightDayMaterials = {{
    {"Dry Soil", 0.4, 800, 2530, 288.7, 0.005},
    {"Grass", 0.8, 3000, 1800, 288.7, 0.005},
    {"Pavement", 0.2, 880, 2530, 291.5, 0.005},
    {"Sand", 0.4, 830, 2530, 283.15, 0.005},
    {"Water", 0.05, 4182, 1000, 299.8, 0.75},
    {"Snow", 0.85, 2090, 2530, 273.15, 0.005},
}};

/// The fabrics of the lamp experiment, by row of the surface popup; they differ only in albedo.
inline constexpr std::array<SurfaceMaterial, 3> BlackFabricMaterials = {{
    {"Black Fabric 1", 0.05, 250, 500, 288.7, 0.001},
    {"Black Fabric 2", 0.25, 250, 500, 288.7, 0.001},
    {"Black Fabric 3", 0.5, 250, 500, 288.7, 0.001},
}};

/// Where a run starts: what it needs of the surface besides the three properties.
struct BudgetRunStart {
    double StartTemperature = 0;  ///< [K]
    double LayerFactor = 0;       ///< [m]
};

/// The surface in use, as the main window keeps it in its fields of the same names.
struct SurfaceProperties {
    double Density = 0;       ///< [kg/m^3]
    double SpecificHeat = 0;  ///< [J/(kg K)]
    double Albedo = 0;        ///< [fraction 0..1]
};

/// The surface after a row was applied, and where its run starts.
struct AppliedSurface {
    SurfaceProperties properties;
    std::optional<BudgetRunStart> start;  ///< none: no row of the night/day table applies
};

/// Applies row `index` of the `cycle`'s table to the surface in use `current`.
/// Night/day: a row 0..5 replaces all three properties and gives its start; any other row changes nothing
/// and gives no start. Black fabric: density, specific heat and the start are the fabrics' shared values
/// whatever the row, and a row 0..2 gives its albedo, any other keeps the current one. Another cycle
/// changes nothing and gives no start.
AppliedSurface ApplySurface(Experiment cycle, int index, SurfaceProperties current);

/// The surface popup's rows for a cycle: the names of its table in order; none for another cycle.
std::vector<std::string> MaterialRows(Experiment cycle);

/// The challenge popup's rows for a cycle: the heading "Challenges", then one row per challenge; none for
/// another cycle.
std::vector<std::string> ChallengeRows(Experiment cycle);

/// The specific heat as its label shows it, e.g. "800 J/kg*K".
std::string SpecificHeatText(double specificHeat);
/// The albedo as its label shows it, e.g. "0.05".
std::string AlbedoText(double albedo);

/// The material line of the chart: the night/day row's name, or "Black Fabric " and the row's number;
/// none for a night/day row outside the table or another cycle.
std::optional<std::string> MaterialLineText(Experiment cycle, int index);

}  // namespace budget
