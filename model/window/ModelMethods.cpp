// The main window's model methods: thin wrappers that run the emission model on the window's fields.
#include <cmath>

#include "app/EmitraWindow.h"
#include "model/Emission.h"

// Derives the window's peak wavelength, total emission and Emax from TemperatureK alone; in Sf
// only the grid points are overwritten.
void EmitraWindow::CalculateSpectrum() {
    const double t = TemperatureK;
    PeakWavelength = model::PeakWavelength(t);
    TotalEnergy = model::TotalEmission(t);
    Emax = model::FillSpectrum(t, Sf);
}

void EmitraWindow::CalculateCommonSpectrum() {
    for (std::size_t o = 0; o < Tcommon.size(); ++o) {
        const double t = Tcommon[o];
        EmaxCommon[o] = model::FillSpectrum(t, Sfcommon[o]);
        PeakWavelengthCommon[o] = model::PeakWavelength(t);
        // The total exitance is truncated toward zero, so 373 K (about 1097.5 W/m^2) is stored as
        // 1097.
        TotalEnergyCommon[o] = static_cast<std::int64_t>(std::trunc(model::TotalEmission(t)));
        // Runs after FillSpectrum, because the band percentages read the row just filled.
        CalculateSpectrumEnergy(Sfcommon[o], CommonSpectrumEnergy[o]);
    }
}

double EmitraWindow::CalculateEmitraOut(double temperatureK) {
    return model::TotalEmission(temperatureK);
}

void EmitraWindow::CalculateSpectrumEnergy(std::span<const double> S, model::BandRow& E) {
    // SpectrumF supplies the band upper edges, and E[1..13] receives each band's percentage.
    model::BandPercentages(S, SpectrumF, E);
}
