// Placeholder bodies of the lesson pages and challenge texts until the lessons land.
#include "app/EmitraWindow.h"

// The four Brightnook canvas handlers ignore the canvas and the click position, and all of them
// report false.
bool EmitraWindow::BrightnookCanvas0_MouseDown(fw::Canvas&, int, int) { return false; }
bool EmitraWindow::BrightnookCanvasA_MouseDown(fw::Canvas&, int, int) { return false; }
bool EmitraWindow::BrightnookCanvasB_MouseDown(fw::Canvas&, int, int) { return false; }
bool EmitraWindow::BrightnookCanvasC_MouseDown(fw::Canvas&, int, int) { return false; }
// These paint and change handlers draw nothing and read no popup selection, so no text or picture
// is updated through them.
void EmitraWindow::IntroductionCanvas_Paint(fw::Canvas&, fw::Graphics&) {}
void EmitraWindow::IntroductionPopupMenu_Change(fw::PopupMenu&) {}
void EmitraWindow::AboutCanvas_Paint(fw::Canvas&, fw::Graphics&) {}
void EmitraWindow::ChallengePopupMenuA_Change(fw::PopupMenu&) {}
void EmitraWindow::ChallengePopupMenuB_Change(fw::PopupMenu&) {}
void EmitraWindow::ChallengePopupMenuC_Change(fw::PopupMenu&) {}
