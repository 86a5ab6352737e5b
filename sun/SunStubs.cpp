// Placeholder bodies of the Past/Future Sun page until its time controls and chart land.
#include "app/EmitraWindow.h"

void EmitraWindow::SunCanvas_Paint(fw::Canvas&, fw::Graphics&) {}
void EmitraWindow::ScalePopupMenuB_Change(fw::Control&) {}
void EmitraWindow::TimeFromNowScrollBar_ValueChanged(fw::ScrollBar&) {}
bool EmitraWindow::DecreaseTimeCanvas_MouseDown(fw::Canvas&, int, int) { return false; }
bool EmitraWindow::IncreaseTimeCanvas_MouseDown(fw::Canvas&, int, int) { return false; }
