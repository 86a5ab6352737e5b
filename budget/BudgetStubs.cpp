// Placeholder bodies of the Radiation Budgets page until the budget simulations land.
#include "app/EmitraWindow.h"

void EmitraWindow::RadiationBudgetCanvas_Paint(fw::Canvas&, fw::Graphics&) {}
void EmitraWindow::BudgetCyclePopupMenu_Change(fw::PopupMenu&) {}
void EmitraWindow::CommonMaterialsPopupMenu_Change(fw::Control&) {}
