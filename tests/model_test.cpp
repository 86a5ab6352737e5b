// The thermal-emission model: Planck samples on the wavelength grid, the peak wavelength, the total
// emission and the band distribution, and the main window's fields that its model methods fill.
#include "model/Emission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "app_fixture.h"

namespace model {
namespace {

// Planck's law exactly as the program's formula is written: every power with pow, and e to 13 digits.
constexpr double kC = 299792458;
constexpr double kH = 6.62607004e-34;
constexpr double kK = 1.38064852e-23;
// Pi is written out to ten digits rather than taken from a library constant; the PlanckConstants
// test pins the resulting products bit for bit, so any change to how these are spelled shows there
// first.
constexpr double kTwoPiH = 2 * 3.141592654 * kH;
// The second radiation constant hc/k in metre kelvins, about 0.01439. Divided by the temperature,
// it gives ReferenceSample its a.
constexpr double kHcOverK = kH * kC / kK;

// The first radiation constant 2*pi*h*c^2 for emission per unit area, in W m^2, formed with pow as
// the formula below does.
double C1() {
    return kTwoPiH * std::pow(kC, 2);
}

// Spectral emission at one wavelength is lambda^-5 * C1 divided by e^(a/lambda) - 1, per metre of
// wavelength, and the 1e-09 scales it to W/m^2 per nm. When a/lambda passes about 709.78, the
// power is infinite and the quotient exactly 0. At 1 nm and 10000 K, a/lambda is 0.0143878 / 1e-09
// / 10000 = 1438.8, so that sample is 0.
double ReferenceSample(double temperatureK, int wavelengthNm) {
    const double lambda = static_cast<double>(wavelengthNm) * 1e-09;
    const double a = kHcOverK / temperatureK;
    const double p = std::pow(lambda, -5) * C1();
    // The power of this 13-digit e, not exp, decides where overflow starts. The edge test below
    // derives its temperatures from the log of the same e.
    const double q = std::pow(2.718281828459, a / lambda) - 1;
    return p / q * 1e-09;
}

// Only grid indexes get written, so every other element keeps the 0 it starts with.
std::vector<double> Spectrum(double temperatureK) {
    std::vector<double> row(kSpectrumSize, 0.0);
    FillSpectrum(temperatureK, row);
    return row;
}

// Index i is true when i nm is a grid wavelength, because a spectrum row is indexed directly by
// nanometres.
std::vector<bool> GridMask() {
    std::vector<bool> onGrid(kSpectrumSize, false);
    for (int nm : WavelengthGrid()) onGrid[nm] = true;
    return onGrid;
}

// Band shares of a fresh spectrum under the default edges. percent starts all zero, and index 0
// keeps that zero.
BandRow Percentages(double temperatureK) {
    BandRow percent{};
    BandPercentages(Spectrum(temperatureK), DefaultBandEdges(), percent);
    return percent;
}

TEST(WavelengthGrid, OddNanometresBelow10000ThenEveryTen) {
    const auto grid = WavelengthGrid();
    ASSERT_EQ(grid.size(), static_cast<size_t>(kGridPoints));
    for (int k = 0; k < kGridPoints; ++k) {
        // Point 4999 is 9999 nm and point 5000 is 10000 nm, so the step changes from 2 nm to 10 nm
        // right at 10000.
        ASSERT_EQ(grid[k], k < 5000 ? 2 * k + 1 : 10000 + 10 * (k - 5000)) << "point " << k;
    }
}

TEST(PlanckConstants, ReferenceUsesTheProgramsConstants) {
    // These are exact equalities: the reference must round as the constants written above do, not
    // merely agree to some digits.
    EXPECT_EQ(kTwoPiH, 4.163282592510697e-33);
    EXPECT_EQ(kHcOverK, 0.014387773538277204);
    EXPECT_EQ(C1(), 3.741771790563833e-16);
}

// The fast evaluation must give the formula's result to rounding over the whole grid, and exactly 0 where
// the formula's power overflows.
TEST(FillSpectrum, AgreesWithThePowFormulaOverTheWholeGrid) {
    // 277.7 K lies just above the 73 nm overflow edge of about 277.68 K, so that one sample is a
    // small positive value here.
    for (double t : {273.0, 277.7, 300.0, 373.0, 705.0, 1000.0, 3045.0, 5700.0, 7777.7, 10000.0}) {
        const std::vector<double> row = Spectrum(t);
        double worst = 0;
        int zeroMismatches = 0;
        int planckMismatches = 0;
        for (int nm : WavelengthGrid()) {
            const double expected = ReferenceSample(t, nm);
            // A zero on either side must be a zero on both sides. Only samples that are both
            // positive enter the relative error, which also keeps a zero expected value out of the
            // divisor.
            if (expected == 0 || row[nm] == 0) {
                zeroMismatches += expected != row[nm];
            } else {
                worst = std::max(worst, std::abs(row[nm] - expected) / expected);
            }
            // PlanckSample must equal the filled row bit for bit, so a single sample and a whole
            // row cannot drift apart.
            planckMismatches += PlanckSample(t, nm) != row[nm];
        }
        EXPECT_LE(worst, 1e-12) << t << " K";
        EXPECT_EQ(zeroMismatches, 0) << t << " K";
        EXPECT_EQ(planckMismatches, 0) << t << " K";
    }
}

// Temperatures at which one short wavelength sits right at the overflow of e^(a/lambda): on either side
// of it the sample must be what the formula gives, 0 included.
TEST(PlanckSample, MatchesTheFormulaAtTheEdgeOfOverflow) {
    // This is the largest x for which 2.718281828459^x stays finite, about 709.78, derived from
    // the largest double.
    const double overflowExponent = std::log(1.7976931348623157e308) / std::log(2.718281828459);
    for (int nm : {3, 11, 51, 71, 73, 75}) {
        // The temperature at which a/lambda equals that exponent for this wavelength. For 75 nm,
        // 0.0143878 / 7.5e-08 / 709.78 gives about 270.27 K; for 73 nm it gives about 277.68 K.
        double t = kHcOverK / (nm * 1e-09) / overflowExponent;
        // Two steps down and then five steps up visit the two doubles below the edge temperature,
        // the edge itself and the two above it, so both sides of the overflow are sampled.
        t = std::nextafter(t, 0.0);
        t = std::nextafter(t, 0.0);
        for (int step = 0; step < 5; ++step, t = std::nextafter(t, 1e9)) {
            const double expected = ReferenceSample(t, nm);
            const double actual = PlanckSample(t, nm);
            if (expected == 0) {
                EXPECT_EQ(actual, 0) << nm << " nm at " << t << " K";
            } else {
                EXPECT_NEAR(actual / expected, 1, 1e-12) << nm << " nm at " << t << " K";
            }
        }
    }
}

TEST(PlanckSample, ShortestWavelengthIsZeroAtEveryTemperature) {
    // At 1 nm the exponent is 1438.8 even at 10000 K and larger at every lower temperature, about
    // twice the overflow limit, so no temperature in this range gives a nonzero sample.
    for (int t = 273; t <= 10000; ++t) ASSERT_EQ(PlanckSample(t, 1), 0) << t << " K";
}

TEST(PlanckSample, IceCubeIsZeroFrom1To73NanometresAndPositiveFrom75) {
    // 273 K lies below the 73 nm edge of about 277.68 K, so that sample overflows to 0. It lies
    // above the 75 nm edge of about 270.27 K, so that sample is positive.
    const std::vector<double> row = Spectrum(273);
    int zeros = 0;
    for (int nm = 1; nm <= 73; nm += 2) zeros += row[nm] == 0;
    // 37 is the number of odd wavelengths from 1 to 73 nm.
    EXPECT_EQ(zeros, 37);
    EXPECT_GT(row[75], 0);
}

struct SpectrumCase {
    const char* name;
    double temperatureK;
    double peakNm;
    // TotalEmission with its fraction dropped.
    std::int64_t truncatedTotal;
    double largest;
    double largestTolerance;
    int largestAtNm;
};

// GoogleTest prints a parameter through this overload, so failures name the object and its
// temperature.
void PrintTo(const SpectrumCase& c, std::ostream* os) {
    *os << c.name << " at " << c.temperatureK << " K";
}

// Peaks are 2897769 / T nm, so 5700 K gives 508.38 nm. Totals are 5.67e-08 * T^4 truncated, so
// 10000 K gives 567000000. The largest sample's wavelength is a grid point, so the ice cube's is
// 10610 nm, next to its 10614.5 nm peak.
const SpectrumCase kSpectrumCases[] = {
    {"Sun", 5700, 508.3805263157895, 59852525, 77418.96, 0.005, 509},
    {"LightBulb", 3045, 951.648275862069, 4874524, 3368.299, 0.0005, 951},
    {"HotOven", 705, 4110.310638297872, 14006, 2.240888, 5e-7, 4111},
    {"BoilingWater", 373, 7768.817694369973, 1097, 0.09290065, 5e-9, 7769},
    {"Human", 310, 9347.64193548387, 523, 0.0368369, 5e-8, 9347},
    {"IceCube", 273, 10614.538461538461, 314, 0.01951136, 5e-9, 10610},
    {"Hottest", 10000, 289.7769, 567000000, 1286669.6, 0.05, 289},
};

class SpectrumOfObject : public testing::TestWithParam<SpectrumCase> {};

TEST_P(SpectrumOfObject, PeakTotalAndLargestSample) {
    const SpectrumCase& c = GetParam();
    std::vector<double> row(kSpectrumSize, 0.0);
    // FillSpectrum returns the largest sample it wrote.
    const double largest = FillSpectrum(c.temperatureK, row);
    EXPECT_DOUBLE_EQ(PeakWavelength(c.temperatureK), c.peakNm);
    EXPECT_EQ(static_cast<std::int64_t>(TotalEmission(c.temperatureK)), c.truncatedTotal);
    EXPECT_NEAR(largest, c.largest, c.largestTolerance);
    const auto grid = WavelengthGrid();
    // This finds the first grid point that holds the largest value, so if samples tie, the shorter
    // wavelength is the one compared.
    const auto at = std::find_if(grid.begin(), grid.end(), [&](int nm) { return row[nm] == largest; });
    ASSERT_NE(at, grid.end());
    EXPECT_EQ(*at, c.largestAtNm);
}

// Each instance is named after its case, for example
// Objects/SpectrumOfObject.PeakTotalAndLargestSample/Sun.
INSTANTIATE_TEST_SUITE_P(Objects, SpectrumOfObject, testing::ValuesIn(kSpectrumCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(TotalEmission, KeepsItsFraction) {
    struct Case {
        double temperatureK, watts;
    };
    // At 300 K, 5.67e-08 * 300^4 = 459.27 W/m^2. The fraction must survive here, unlike in
    // truncatedTotal.
    for (const Case& c : {Case{300, 459.27}, {5700, 59852525.67}, {273, 314.944}}) {
        EXPECT_NEAR(TotalEmission(c.temperatureK), c.watts, 0.005) << c.temperatureK << " K";
    }
}

TEST(FillSpectrum, WritesEveryGridPointAndNothingElse) {
    const std::vector<bool> onGrid = GridMask();
    // Samples are never negative, so -7 marks every element that FillSpectrum leaves alone.
    std::vector<double> row(kSpectrumSize, -7.0);
    FillSpectrum(5700, row);
    int offGridChanged = 0;
    int gridUnwritten = 0;
    for (int i = 0; i < kSpectrumSize; ++i) {
        if (onGrid[i]) {
            gridUnwritten += row[i] == -7.0;
        } else {
            offGridChanged += row[i] != -7.0;
        }
    }
    EXPECT_EQ(offGridChanged, 0);
    EXPECT_EQ(gridUnwritten, 0);
}

TEST(FillSpectrum, LeavesNothingOfAnEarlierTemperature) {
    const std::vector<double> iceCube = Spectrum(273);
    const std::vector<double> hottest = Spectrum(10000);
    std::vector<double> row(kSpectrumSize, 0.0);
    // The last two calls are 10000 K and then 273 K. Any sample left over from the hot row would
    // therefore sit where the cold row is 0, from 1 to 73 nm.
    for (double t : {10000.0, 273.0, 5700.0, 1000.0, 10000.0, 273.0}) FillSpectrum(t, row);
    EXPECT_EQ(row, iceCube);  // every grid point rewritten, every other element still 0
    int leftOvers = 0;
    // This counts indexes where the hot row is positive and the final row still holds exactly that
    // value.
    for (int i = 0; i < kSpectrumSize; ++i) leftOvers += hottest[i] != 0 && row[i] == hottest[i];
    EXPECT_EQ(leftOvers, 0);
    // These indexes, 100000 included, must still be 0 after all six fills.
    for (int i : {0, 2, 9998, 10001, 10005, 99999, 100000}) EXPECT_EQ(row[i], 0) << i;
}

TEST(BandEdges, DefaultUpperEdges) {
    // Element b is the upper edge of band b in nm, shared as the lower edge of band b + 1. Index 0
    // holds 0 and bounds no band of its own.
    EXPECT_EQ(DefaultBandEdges(),
              (BandRow{0, 7, 200, 316, 380, 450, 490, 560, 590, 630, 760, 2500, 10000, 100000}));
}

// Which band each index of a row counts in, and with which weight [nm it stands for].
TEST(BandSums, VisitsEveryIndexOfABandWithItsWeight) {
    struct Case {
        int index;
        std::vector<std::pair<int, double>> bandWeights;
    };
    // An index equal to an edge counts in both bands it bounds, as 200 and 760 do. Below 10000
    // only odd indexes count, weight 2 outside the first band; from 10000 up only multiples of ten
    // count, weight 10. So 2, 10005 and 99999 count nowhere.
    const Case cases[] = {
        {0, {}},
        {1, {{1, 2}}},
        {2, {}},
        {3, {{1, 6}}},
        {7, {{1, 14}, {2, 2}}},
        {8, {{2, 2}}},
        {200, {{2, 2}, {3, 2}}},
        {201, {{3, 2}}},
        {759, {{10, 2}}},
        {760, {{10, 2}, {11, 2}}},
        {2500, {{11, 2}, {12, 2}}},
        {9999, {{12, 2}}},
        {10000, {{12, 2}, {13, 10}}},
        {10005, {}},
        {10010, {{13, 10}}},
        {99990, {{13, 10}}},
        {99999, {}},
        {100000, {{13, 10}}},
    };
    std::vector<double> row(kSpectrumSize, 0.0);
    for (const Case& c : cases) {
        row[c.index] = 1;
        BandRow sums{};
        // Index 0 is set to 42 to show that BandSums leaves it as it is.
        sums[0] = 42;
        BandSums(row, DefaultBandEdges(), sums);
        BandRow expected{};
        expected[0] = 42;
        for (const auto& [band, weight] : c.bandWeights) expected[band] = weight;
        EXPECT_EQ(sums, expected) << "index " << c.index;
        row[c.index] = 0;
    }
}

TEST(BandSums, ReadsTheEdgesFromTheRow) {
    BandRow edges = DefaultBandEdges();
    edges[1] = 9;    // X-ray now reaches 9 nm, where UV-C starts: 7 nm counts in X-ray only
    edges[5] = 451;  // 451 nm is now the edge of the first two visible bands and counts in both
    std::vector<double> row(kSpectrumSize, 0.0);
    row[7] = row[9] = row[451] = 1;
    BandRow sums{};
    BandSums(row, edges, sums);
    // Index 7 adds 14 and index 9 adds 18 to the X-ray band, while 9 also adds 2 to UV-C. Index
    // 451 adds 2 to each of bands 5 and 6.
    EXPECT_EQ(sums, (BandRow{0, 14 + 18, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BandSums, RawTotalsApproximateTheTotalEmission) {
    struct Case {
        double temperatureK, total, tolerance;
    };
    // The weighted sums only approximate the Stefan-Boltzmann totals. At 5700 K they come out
    // about 3915 W/m^2 above 59852525.67, and at 273 K about 1.78 below 314.944.
    for (const Case& c : {Case{5700, 59856440.1, 0.05}, {273, 313.168, 0.0005}}) {
        BandRow sums{};
        BandSums(Spectrum(c.temperatureK), DefaultBandEdges(), sums);
        double total = 0;
        for (int band = 1; band <= kBandCount; ++band) total += sums[band];
        EXPECT_NEAR(total, c.total, c.tolerance) << c.temperatureK << " K";
    }
}

struct ShareCase {
    const char* name;
    double temperatureK;
    std::vector<std::pair<int, double>> percentByBand;
};

void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.name << " at " << c.temperatureK << " K";
}

const ShareCase kShareCases[] = {
    {"Sun",
     5700,
     {{2, 0.130649},
      {3, 3.817624},
      {4, 5.518466},
      {5, 8.077188},
      {6, 5.086641},
      {7, 9.001598},
      {8, 3.745516},
      {9, 4.798042},
      {10, 13.613874},
      {11, 42.661326},
      {12, 3.474049},
      {13, 0.075028}}},
    {"IceCube", 273, {{11, 0.000117}, {12, 21.343217}, {13, 78.656666}}},
    {"Hottest", 10000, {{2, 6.672699}, {3, 24.247495}}},
};

class BandShares : public testing::TestWithParam<ShareCase> {};

TEST_P(BandShares, PercentagesToSixDecimals) {
    const BandRow percent = Percentages(GetParam().temperatureK);
    // 5e-7 is half a unit in the sixth decimal, so each share must round to the listed value.
    for (const auto& [band, share] : GetParam().percentByBand)
        EXPECT_NEAR(percent[band], share, 5e-7) << band;
}

INSTANTIATE_TEST_SUITE_P(Objects, BandShares, testing::ValuesIn(kShareCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(BandPercentages, SunsVisibleBandsTogether) {
    const BandRow percent = Percentages(5700);
    double visible = 0;
    for (int band = 5; band <= 10; ++band) visible += percent[band];
    // 44.322859 is the sum of bands 5 to 10 in the Sun's case above.
    EXPECT_NEAR(visible, 44.322859, 5e-7);
}

TEST(BandPercentages, IceCubeEmitsNothingAboveTheInfrared) {
    const BandRow percent = Percentages(273);
    for (int band = 1; band <= 10; ++band) EXPECT_LT(percent[band], 1e-20) << band;
}

TEST(BandPercentages, XRayShareIsNegligibleAtEveryTemperature) {
    for (double t : {273.0, 300.0, 500.0, 1000.0, 2000.0, 3045.0, 5700.0, 8000.0, 10000.0}) {
        EXPECT_LT(Percentages(t)[1], 1e-78) << t << " K";
    }
    // At 273 K every X-ray grid sample, 1 to 7 nm, overflows to 0, so the share is exactly 0. At
    // 10000 K the share is positive, though tiny.
    EXPECT_EQ(Percentages(273)[1], 0);
    EXPECT_GT(Percentages(10000)[1], 1e-79);
}

TEST(BandPercentages, SharesAddUpTo100AndLeaveIndexZero) {
    for (double t : {273.0, 1000.0, 5700.0, 10000.0}) {
        const std::vector<double> row = Spectrum(t);
        BandRow percent;
        // -3 in index 0 shows that the index is left alone. Starting the second call from the
        // first call's result shows that nothing is added onto what percent already holds.
        percent.fill(-3);
        BandPercentages(row, DefaultBandEdges(), percent);
        const BandRow first = percent;
        BandPercentages(row, DefaultBandEdges(), percent);
        EXPECT_EQ(percent, first) << t << " K: a second call must give the same shares";
        EXPECT_EQ(percent[0], -3) << t << " K";
        double total = 0;
        for (int band = 1; band <= kBandCount; ++band) total += percent[band];
        EXPECT_NEAR(total, 100, 1e-12) << t << " K";
    }
}

TEST(BandPercentages, SpectrumWithoutEmissionHasNoShares) {
    // With a total of 0, every band share must be exactly 0, which also rules out NaN. Index 0
    // keeps its 5.
    const std::vector<double> dark(kSpectrumSize, 0.0);
    BandRow percent;
    percent.fill(5);
    BandPercentages(dark, DefaultBandEdges(), percent);
    EXPECT_EQ(percent, (BandRow{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// ---- On the window --------------------------------------------------------------------------------------

class WindowModelTest : public AppTest {
  protected:
    // The window's implicit instance, whose fields the tests below set and read.
    EmitraWindow& w = EmitraWindow::ImplicitInstance();
};

// Opening the window computes row o of every comparison array from Tcommon(o), the total with its fraction
// dropped.
TEST_F(WindowModelTest, ComparisonObjectsAreComputedAsTheWindowOpens) {
    // Row o is checked against the o-th spectrum case, so the window's comparison temperatures
    // must come in the order of kSpectrumCases. The ASSERT on Tcommon confirms that order.
    for (std::size_t o = 0; o < w.Tcommon.size(); ++o) {
        const SpectrumCase& c = kSpectrumCases[o];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w.Tcommon[o], c.temperatureK);
        EXPECT_EQ(w.TotalEnergyCommon[o], c.truncatedTotal);
        EXPECT_DOUBLE_EQ(w.PeakWavelengthCommon[o], c.peakNm);
        std::vector<double> row(kSpectrumSize, 0.0);
        // These are exact equalities: the window's row and maximum must match a fresh FillSpectrum
        // at that temperature bit for bit.
        EXPECT_EQ(w.EmaxCommon[o], FillSpectrum(c.temperatureK, row));
        EXPECT_EQ(w.Sfcommon[o], row);
        EXPECT_EQ(w.CommonSpectrumEnergy[o], Percentages(c.temperatureK));
    }
}

TEST_F(WindowModelTest, CurrentSpectrumFollowsTemperatureKAndKeepsNothingOfTheLastOne) {
    for (double t : {10000.0, 273.0}) {
        SCOPED_TRACE(t);
        // TemperatureK is set before CalculateSpectrum runs. Going from 10000 K to 273 K lets any
        // hot sample left in Sf show up against the cold row's zeros.
        w.TemperatureK = t;
        w.CalculateSpectrum();
        std::vector<double> row(kSpectrumSize, 0.0);
        EXPECT_EQ(w.Emax, FillSpectrum(t, row));
        EXPECT_EQ(w.Sf, row);
        EXPECT_EQ(w.PeakWavelength, PeakWavelength(t));
        EXPECT_EQ(w.TotalEnergy, TotalEmission(t));
    }
    // CalculateEmitraOut gives the total for the temperature passed to it: 5.67e-08 * 300^4 =
    // 459.27 W/m^2 at 300 K.
    EXPECT_NEAR(w.CalculateEmitraOut(300), 459.27, 0.005);
}

}  // namespace
}  // namespace model
