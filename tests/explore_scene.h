#pragma once
// Spectrum-chart scenes for the tests: the Explore page's state as plain values (temperature, comparison
// row, scale, the two boxes, the drawing's size), turned into the chart's input from the model directly,
// without a window.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "explore/Chart.h"
#include "explore/window/ExploreChartStyle.h"
#include "model/Emission.h"

namespace explore::testing {

inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255, 0);
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255, 0);

/// The band colours 1..13, X-ray to far infrared.
inline const std::array<fw::Color, 14> kBandColours = {
    fw::RGB(0, 0, 0),       fw::RGB(200, 200, 200), fw::RGB(160, 190, 255), fw::RGB(190, 190, 255),
    fw::RGB(220, 190, 255), fw::RGB(139, 0, 255),   fw::RGB(0, 0, 255),     fw::RGB(0, 255, 0),
    fw::RGB(255, 255, 0),   fw::RGB(255, 127, 0),   fw::RGB(255, 0, 0),     fw::RGB(255, 200, 220),
    fw::RGB(255, 200, 160), fw::RGB(255, 200, 100),
};
inline const model::BandRow kBandEdges = model::DefaultBandEdges();
/// The comparison objects' temperatures [K] and names (names at 1..6, one above their row).
inline constexpr std::array<double, 6> kTcommon = {5700, 3045, 705, 373, 310, 273};
inline const std::array<std::string, 7> kCommonObject = {
    "", "Sun", "Light Bulb", "Hot Oven", "Boiling Water", "Human", "Ice Cube"};

/// A spectrum computed by the model, with everything the chart reads of it.
struct Spectrum {
    explicit Spectrum(double kelvin) : samples(model::kSpectrumSize, 0.0) {
        emax = model::FillSpectrum(kelvin, samples);
        model::BandPercentages(samples, kBandEdges, shares);
        peakWavelength = model::PeakWavelength(kelvin);
        totalEnergy = model::TotalEmission(kelvin);
    }
    SpectrumView View() const { return SpectrumView{samples, emax, peakWavelength, totalEnergy, &shares}; }

    std::vector<double> samples;
    double emax = 0;
    double peakWavelength = 0;
    double totalEnergy = 0;
    model::BandRow shares{};
};

/// The spectrum of a temperature, computed once per test program.
inline const Spectrum& SpectrumAt(double kelvin) {
    static std::map<double, std::unique_ptr<Spectrum>> computed;
    auto& slot = computed[kelvin];
    if (!slot) slot = std::make_unique<Spectrum>(kelvin);
    return *slot;
}

/// The Explore page's state as the chart sees it.
struct Scene {
    int kelvin = 5000;     ///< temperature scroll bar
    int ci = 0;            ///< comparison popup row: 0 none, 1 "Sun" .. 6 "Ice Cube"
    int scale = 0;         ///< 0 linear, 1 logarithmic
    bool bands = false;    ///< "Spectrum"
    bool details = false;  ///< "Details"
    int width = 778;
    int height = 700;
};

/// The chart's input for a scene, as the window gives it with the Explore style.
inline ChartInput InputOf(const Scene& s) {
    ChartInput in;
    in.style = &ExploreChartStyle;
    in.scaleRow = s.scale;
    in.bands = s.bands;
    in.details = s.details;
    in.title = ExploreTitle(s.ci, s.scale);
    in.temperature = ChartTemperature{static_cast<double>(s.kelvin), std::to_string(s.kelvin)};
    in.current = SpectrumAt(s.kelvin).View();
    if (const std::optional<int> r = ExploreComparisonRow(s.ci)) {
        const double t = kTcommon[static_cast<std::size_t>(*r)];
        SpectrumView compared = SpectrumAt(t).View();
        compared.totalEnergy = static_cast<double>(static_cast<long long>(compared.totalEnergy));
        in.comparison = ComparisonView{compared, t, kCommonObject[static_cast<std::size_t>(s.ci)]};
        in.legend = ExploreLegend(s.ci, s.width, PlotAreaOf(s.width, s.height), s.scale == 0);
    }
    in.bandEdges = &kBandEdges;
    in.bandColours = &kBandColours;
    return in;
}

}  // namespace explore::testing
