// The Radiation Budgets page on the main window: its popups and check boxes, the surface in use, the two
// runs and the chart, each a thin layer over the pure functions of this folder.
#include <optional>

#include "app/EmitraWindow.h"
#include "budget/RadiationBudgetChart.h"
#include "budget/Simulations.h"
#include "budget/SurfaceMaterials.h"

namespace {

/// Selects the first row of a popup that has rows; a popup without rows stays without a selection.
void SelectFirstRow(fw::PopupMenu& popup) {
    if (popup.ListCount() > 0) popup.SetListIndex(0);
}

}  // namespace

budget::Experiment EmitraWindow::BudgetExperiment() {
    return budget::ExperimentOfRow(BudgetCyclePopupMenu().ListIndex());
}

void EmitraWindow::BudgetCyclePopupMenu_Change(fw::PopupMenu&) {
    const budget::Experiment experiment = BudgetExperiment();
    fw::PopupMenu& materials = CommonMaterialsPopupMenu();
    materials.DeleteAllRows();
    materials.AddRows(budget::MaterialRows(experiment));
    SelectFirstRow(materials);

    fw::PopupMenu& challenges = ChallengePopupMenuC();
    challenges.DeleteAllRows();
    challenges.AddRows(budget::ChallengeRows(experiment));
    SelectFirstRow(challenges);

    materials.Refresh(true);
    RadiationBudgetCanvas().Refresh(true);
}

void EmitraWindow::CommonMaterialsPopupMenu_Change(fw::Control&) {
    RadiationBudgetCanvas().Refresh(true);
}

std::optional<budget::BudgetRunStart> EmitraWindow::ApplySurfaceMaterial(budget::Experiment cycle,
                                                                         int index) {
    const budget::AppliedSurface applied =
        budget::ApplySurface(cycle, index, budget::SurfaceProperties{Density, SpecificHeat, Albedo});
    Density = applied.properties.Density;
    SpecificHeat = applied.properties.SpecificHeat;
    Albedo = applied.properties.Albedo;
    SpecificHeatOutLabel().SetText(budget::SpecificHeatText(SpecificHeat));
    AlbedoOutLabel().SetText(budget::AlbedoText(Albedo));
    return applied.start;
}

std::optional<budget::BudgetSeries> EmitraWindow::NightDaySimulation(double startTemperature,
                                                                     double layerFactor) {
    return budget::RunNightDay(budget::SurfaceProperties{Density, SpecificHeat, Albedo},
                               budget::BudgetRunStart{startTemperature, layerFactor});
}

std::optional<budget::BudgetSeries> EmitraWindow::BlackFabricSimulation(double startTemperature,
                                                                        double layerFactor) {
    return budget::RunBlackFabric(budget::SurfaceProperties{Density, SpecificHeat, Albedo},
                                  budget::BudgetRunStart{startTemperature, layerFactor});
}

void EmitraWindow::RadiationBudgetChart(fw::Graphics& g) {
    const budget::Experiment cycle = BudgetExperiment();
    const budget::CycleLayout* layout = budget::LayoutOf(cycle);
    if (!layout) return;  // neither experiment: nothing is drawn and nothing is written
    const int index = CommonMaterialsPopupMenu().ListIndex();
    const std::optional<budget::BudgetRunStart> start = ApplySurfaceMaterial(cycle, index);
    // No surface chosen: a night/day drawing has neither a start nor a name, so it draws nothing.
    if (!start) return;
    const std::optional<budget::BudgetSeries> series =
        cycle == budget::Experiment::NightDayCycle
            ? NightDaySimulation(start->StartTemperature, start->LayerFactor)
            : BlackFabricSimulation(start->StartTemperature, start->LayerFactor);
    if (!series) return;
    budget::DrawRadiationBudgetChart(
        g, budget::BudgetChartInput{.layout = layout,
                                    .materialLine = budget::MaterialLineText(cycle, index).value_or(""),
                                    .absorbed = IncomingRadiationCheckBox().Value(),
                                    .emitted = OutgoingRadiationCheckBox().Value(),
                                    .temperature = GroundTemperatureCheckBox().Value(),
                                    .series = &*series});
}

void EmitraWindow::RadiationBudgetCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    RadiationBudgetChart(g);
}
