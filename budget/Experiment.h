#pragma once
// The two experiments of the Radiation Budgets page.

namespace budget {

/// The experiments, by their row of the cycle popup (BudgetCyclePopupMenu). A row that is neither, as when
/// no row is selected, stays what it is and is neither experiment.
enum class Experiment : int { NightDayCycle = 0, BlackFabric = 1 };

/// The experiment of a row of the cycle popup.
constexpr Experiment ExperimentOfRow(int row) {
    return static_cast<Experiment>(row);
}
/// The row of the cycle popup that shows an experiment.
constexpr int PopupRowOf(Experiment experiment) {
    return static_cast<int>(experiment);
}

}  // namespace budget
