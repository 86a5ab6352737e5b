// The page switch: the Explore and Past/Future Sun pages share one current spectrum, and each rebuilds it
// from its own scroll bar whenever it is shown. The other pages need nothing.
#include "app/EmitraWindow.h"
#include "framework/Globals.h"
#include "lessons/Pages.h"

namespace {

/// The spectrum of the temperature scroll bar's value [K].
void ShowExplorePage(EmitraWindow& w) {
    const int kelvin = w.TemperatureScrollBar().Value();
    w.TemperatureK = kelvin;
    // Without a thousands separator, unlike the scroll bar's own handler: "5000 K".
    w.TemperatureOutLabel().SetText(fw::Str(kelvin) + " K");
    w.CalculateSpectrum();
    // No repaint asked for: the canvas paints because its page is being shown.
}

}  // namespace

void EmitraWindow::RadTabPanel_Change(fw::TabPanel& sender) {
    switch (sender.Value()) {
        case kExplorePage:
            ShowExplorePage(*this);
            break;
        case kSunPage:
            // The Sun's spectrum at the time scroll bar's offset, exactly as a move of that bar gives it:
            // label, temperature, spectrum, then the repaint.
            TimeFromNowScrollBar_ValueChanged(TimeFromNowScrollBar());
            break;
        default:  // Overview, Radiation Budgets, About
            break;
    }
}
