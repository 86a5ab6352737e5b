// The material tables applied to the surface in use, and the rows of the page's popups.
#include "budget/SurfaceMaterials.h"

#include <cstddef>

#include "framework/Globals.h"

namespace budget {
namespace {

/// A row of a table, or none outside it.
template <std::size_t N>
const SurfaceMaterial* RowOf(const std::array<SurfaceMaterial, N>& table, int index) {
    // A negative row, such as no selection, or one at or past the table's size gives no row;
    // checking the sign first keeps the cast to size_t from turning a negative into a large index.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

template <std::size_t N>
std::vector<std::string> NamesOf(const std::array<SurfaceMaterial, N>& table) {
    std::vector<std::string> names;
    // Copies each name into an owned string, in table order, so the rows line up with the table's
    // indexes.
    for (const SurfaceMaterial& m : table) names.emplace_back(m.Name);
    return names;
}

BudgetRunStart StartOf(const SurfaceMaterial& m) {
    return BudgetRunStart{m.StartTemperature, m.LayerFactor};
}

}  // namespace

AppliedSurface ApplySurface(Experiment cycle, int index, SurfaceProperties current) {
    // Starting from `current` is what leaves the surface unchanged when no row applies.
    AppliedSurface applied{current, std::nullopt};
    if (cycle == Experiment::NightDayCycle) {
        if (const SurfaceMaterial* row = RowOf(NightDayMaterials, index)) {
            applied.properties = SurfaceProperties{row->Density, row->SpecificHeat, row->Albedo};
            applied.start = StartOf(*row);
        }
    } else if (cycle == Experiment::BlackFabric) {
        // Everything but the albedo is shared by the fabrics, so it holds for any row.
        const SurfaceMaterial& shared = BlackFabricMaterials[0];
        // Taken from row 0 whatever `index` is, so even a row outside the table still gives the
        // fabrics' start.
        applied.properties.Density = shared.Density;
        applied.properties.SpecificHeat = shared.SpecificHeat;
        applied.start = StartOf(shared);
        // Only the albedo depends on the chosen row; a row outside 0..2 keeps the current albedo.
        if (const SurfaceMaterial* row = RowOf(BlackFabricMaterials, index)) {
            applied.properties.Albedo = row->Albedo;
        }
    }
    return applied;
}

std::vector<std::string> MaterialRows(Experiment cycle) {
    if (cycle == Experiment::NightDayCycle) return NamesOf(NightDayMaterials);
    if (cycle == Experiment::BlackFabric) return NamesOf(BlackFabricMaterials);
    return {};
}

std::vector<std::string> ChallengeRows(Experiment cycle) {
    if (cycle == Experiment::NightDayCycle) {
        // Row 0 is the heading, which the page's first-row selection picks.
        return {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"};
    }
    if (cycle == Experiment::BlackFabric) {
        return {"Challenges", "Range", "Reflectance", "Balance", "Rates", "Comparison"};
    }
    return {};
}

std::string SpecificHeatText(double specificHeat) {
    // `fw::Str` gives the number's text; 800 shows as "800 J/kg*K".
    return fw::Str(specificHeat) + " J/kg*K";
}

std::string AlbedoText(double albedo) {
    return fw::Str(albedo);
}

std::optional<std::string> MaterialLineText(Experiment cycle, int index) {
    if (cycle == Experiment::NightDayCycle) {
        if (const SurfaceMaterial* row = RowOf(NightDayMaterials, index)) return std::string(row->Name);
        return std::nullopt;
    }
    // The number is the row plus one, so row 2 gives "Black Fabric 3", matching that row's name in
    // the table.
    if (cycle == Experiment::BlackFabric) return "Black Fabric " + fw::Str(index + 1);
    return std::nullopt;
}

}  // namespace budget
