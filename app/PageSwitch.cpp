// The page switch: the Explore and Past/Future Sun pages share one current spectrum, and each rebuilds it
// from its own scroll bar whenever it is shown. The other pages need nothing.
#include "app/EmitraWindow.h"
#include "sun/SunTemperature.h"

namespace {

enum Page { kExplore = 1, kPastFutureSun = 2 };

/// The spectrum of the temperature scroll bar's value [K].
void ShowExplorePage(EmitraWindow& w) {
    const int kelvin = w.TemperatureScrollBar().Value();
    w.TemperatureK = kelvin;
    w.TemperatureOutLabel().SetText(fw::Str(kelvin) + " K");
    w.CalculateSpectrum();
    // No repaint asked for: the canvas paints because its page is being shown.
}

/// The Sun's spectrum at the time scroll bar's offset from the present.
void ShowPastFutureSunPage(EmitraWindow& w) {
    const int timePosition = w.TimeFromNowScrollBar().Value();
    w.TimeFromNowOutLabel().SetText(sun::TimeOffsetText(timePosition));
    w.TemperatureK = sun::CalculateSunTemperature(sun::TimeOffset(timePosition));
    w.CalculateSpectrum();
    w.SunCanvas().Refresh(true);
}

}  // namespace

void EmitraWindow::RadTabPanel_Change(fw::TabPanel& sender) {
    switch (sender.Value()) {
        case kExplore:
            ShowExplorePage(*this);
            break;
        case kPastFutureSun:
            ShowPastFutureSunPage(*this);
            break;
        default:  // Overview, Radiation Budgets, About
            break;
    }
}
