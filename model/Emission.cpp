#include "model/Emission.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace model {
namespace {

/** Speed of light c [m/s]. */
constexpr double kSpeedOfLight = 299792458;
/** Planck constant h [J*s] (CODATA 2014). */
constexpr double kPlanck = 6.62607004e-34;
/** Boltzmann constant k [J/K] (CODATA 2014). */
constexpr double kBoltzmann = 1.38064852e-23;
/** pi to ten significant digits. */
constexpr double kPi = 3.141592654;
/** Base of the exponential in Planck's law, to thirteen significant digits. It is not quite M_E, and at
 *  exponents of several hundred the difference shows: kE^x is exp(x * ln(kE)), not exp(x). */
constexpr double kE = 2.718281828459;
/** Wien's displacement constant [nm*K]. */
constexpr double kWien = 2897769;
/** Stefan-Boltzmann constant sigma [W/(m^2*K^4)]. */
constexpr double kStefanBoltzmann = 5.67e-08;
/** Metres per nanometre. */
constexpr double kMetresPerNm = 1e-09;

/** Second radiation constant h*c/k [m*K]: 0.014387773538277204. */
constexpr double kHcOverK = kPlanck * kSpeedOfLight / kBoltzmann;

/** First radiation constant C1 = 2*pi*h*c^2 [W*m^2]: 3.741771790563833e-16. */
double FirstRadiationConstant() {
    return (2 * kPi * kPlanck) * std::pow(kSpeedOfLight, 2);
}

/** The terms of Planck's law that depend on the wavelength alone. */
struct WavelengthTerms {
    double lambdaM;        // the wavelength lambda [m]
    double inverseLambda;  // 1/lambda [1/m]
    double powerTerm;      // C1/lambda^5 [W/m^4]
};

WavelengthTerms TermsAt(int wavelengthNm) {
    const double lambdaM = wavelengthNm * kMetresPerNm;
    return {lambdaM, 1 / lambdaM, std::pow(lambdaM, -5) * FirstRadiationConstant()};
}

/** The terms of Planck's law that depend on the temperature alone. */
struct TemperatureTerms {
    double a;          // h*c/(k*T) [m]
    double aTimesLnE;  // a * ln(kE) [m], so that kE^(a/lambda) = exp(aTimesLnE / lambda)
};

TemperatureTerms TermsAtTemperature(double temperatureK) {
    const double a = kHcOverK / temperatureK;
    return {a, a * std::log(kE)};
}

/** The exponent a/lambda below which kE^(a/lambda) is taken the faster way, as exp(a * ln(kE) * (1/lambda)).
 *  Against pow(kE, a/lambda) that rounds the exponent x five times at most (ln(kE), 1/lambda, the two
 *  products, and the quotient a/lambda it replaces), each by half an ulp, and a relative error r of the
 *  exponent becomes one of x*r in the sample: below 700 the two samples agree within 4e-13. From 700 up
 *  that power itself is taken, so that the sample is exactly 0 where, and only where, it overflows (from
 *  a/lambda = 709.78...). */
constexpr double kLargestExpExponent = 700;

/** The spectral exitance of Planck's law [W/m^2 per nm] at one wavelength and one temperature; 0 where
 *  the exponential term overflows. */
double Sample(const WavelengthTerms& w, const TemperatureTerms& t) {
    const double exponent = t.aTimesLnE * w.inverseLambda;
    const double growth = exponent < kLargestExpExponent ? std::exp(exponent) : std::pow(kE, t.a / w.lambdaM);
    return w.powerTerm / (growth - 1) * kMetresPerNm;
}

constexpr std::array<int, kGridPoints> MakeGrid() {
    std::array<int, kGridPoints> grid{};
    int k = 0;
    for (int nm = 1; nm <= 9999; nm += 2) grid[k++] = nm;
    for (int nm = 10000; nm <= 99990; nm += 10) grid[k++] = nm;
    return grid;
}

constexpr std::array<int, kGridPoints> kGrid = MakeGrid();
static_assert(kGrid[4999] == 9999 && kGrid[5000] == 10000 && kGrid.back() == 99990);

/** WavelengthTerms at every grid point, in grid order. */
const std::array<WavelengthTerms, kGridPoints>& TermsOnGrid() {
    static const auto terms = [] {
        std::array<WavelengthTerms, kGridPoints> t{};
        for (int k = 0; k < kGridPoints; ++k) t[k] = TermsAt(kGrid[k]);
        return t;
    }();
    return terms;
}

/** The sum of spectrum[i] for i = first, first + step, ... while i <= last. Kept in several partial
 *  sums, so that the additions need not wait for each other. */
double SumOfEvery(std::span<const double> spectrum, int first, double last, int step) {
    constexpr int kPartials = 4;
    std::array<double, kPartials> partial{};
    int i = first;
    for (; i + (kPartials - 1) * step <= last; i += kPartials * step) {
        for (int p = 0; p < kPartials; ++p) partial[p] += spectrum[i + p * step];
    }
    double sum = 0;
    for (; i <= last; i += step) sum += spectrum[i];
    for (double p : partial) sum += p;
    return sum;
}

}  // namespace

std::span<const int> WavelengthGrid() {
    return kGrid;
}

double PlanckSample(double temperatureK, int wavelengthNm) {
    return Sample(TermsAt(wavelengthNm), TermsAtTemperature(temperatureK));
}

double FillSpectrum(double temperatureK, std::span<double> row) {
    assert(row.size() == kSpectrumSize);
    const auto& terms = TermsOnGrid();
    const TemperatureTerms temperature = TermsAtTemperature(temperatureK);
    double largest = -1;
    for (int k = 0; k < kGridPoints; ++k) {
        const double sample = Sample(terms[k], temperature);
        row[kGrid[k]] = sample;
        largest = std::max(largest, sample);
    }
    return largest;
}

double PeakWavelength(double temperatureK) {
    return kWien / temperatureK;
}

double TotalEmission(double temperatureK) {
    return kStefanBoltzmann * std::pow(temperatureK, 4);
}

void BandSums(std::span<const double> spectrum, const BandRow& upperEdges, BandRow& sums) {
    assert(spectrum.size() == kSpectrumSize && upperEdges[kBandCount] <= kLastWavelength);
    // X-ray: the odd samples, each standing for 2 nm and weighted by its wavelength as well.
    sums[1] = 0;
    for (int v = 1; v <= upperEdges[1]; v += 2) sums[1] = spectrum[v] * v * 2 + sums[1];
    // Ultraviolet to mid infrared: every index, each grid sample standing for the 2 nm around it.
    for (int band = 2; band <= 12; ++band) {
        sums[band] = 2 * SumOfEvery(spectrum, static_cast<int>(upperEdges[band - 1]), upperEdges[band], 1);
    }
    // Far infrared: every 10th index, each sample standing for 10 nm.
    sums[13] = 10 * SumOfEvery(spectrum, static_cast<int>(upperEdges[12]), upperEdges[13], 10);
}

void BandPercentages(std::span<const double> spectrum, const BandRow& upperEdges, BandRow& percent) {
    BandSums(spectrum, upperEdges, percent);
    double total = 0;
    for (int band = 1; band <= kBandCount; ++band) total = percent[band] + total;
    for (int band = 1; band <= kBandCount; ++band) {
        percent[band] = total == 0 ? 0 : 100 * percent[band] / total;
    }
}

BandRow DefaultBandEdges() {
    return {0, 7, 200, 316, 380, 450, 490, 560, 590, 630, 760, 2500, 10000, 100000};
}

}  // namespace model
