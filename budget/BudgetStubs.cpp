// Placeholder bodies of the Radiation Budgets page until the budget simulations land.
#include "app/EmitraWindow.h"

void EmitraWindow::RadiationBudgetChart(fw::Graphics&) {}
void EmitraWindow::RadiationBudgetCanvas_Paint(fw::Canvas&, fw::Graphics& g) { RadiationBudgetChart(g); }
void EmitraWindow::BudgetCyclePopupMenu_Change(fw::PopupMenu&) {}
void EmitraWindow::CommonMaterialsPopupMenu_Change(fw::Control&) {}
