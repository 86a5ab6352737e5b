// The page switch and the Sun's temperature rule: entering Explore or Past/Future Sun rebuilds the
// current spectrum from that page's scroll bar; the other pages change nothing.
#include <cmath>

#include <QCoreApplication>

#include "app_fixture.h"
#include "lessons/Pages.h"
#include "model/Emission.h"
#include "sun/SunTemperature.h"

namespace {

// x = v / 10 - 4.5 maps positions 0 to 90 onto -4.5 to 4.5, with 45 giving 0; for example v = 44
// gives x = -0.1 and a luminosity factor of 0.994872.
TEST(SunTemperature, LuminosityAndTemperatureAcrossTheTimeRange) {
    struct Case {
        int v;  // time scroll bar position; 45 is now
        double luminosity;
        double kelvin;
    };
    const Case cases[] = {
        {0, 0.76924, 5338.14},     {44, 1 - 0.005128, 5692.68},  {45, 1, 5700},
        {46, 1.01011481, 5714.36}, {90, 1.72168279849, 6529.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // The same mapping the page switch applies to the time scroll bar.
        const double x = c.v / 10.0 - 4.5;
        EXPECT_NEAR(sun::LuminosityFactor(x), c.luminosity, 1e-6);
        EXPECT_NEAR(sun::CalculateSunTemperature(x), c.kelvin, 0.005);
    }
    EXPECT_EQ(sun::CalculateSunTemperature(0), 5700.0);  // exactly: the constant is 5700^4
    // Over the future half the temperature rises by about 829 K, from 5700 to about 6529.
    EXPECT_NEAR(sun::CalculateSunTemperature(4.5) - 5700, 829, 0.5);
}

// At x = 0 the factor is exactly 1 and the values just either side stay within 1e-9 of it, so the
// two branches meet without a jump; positions 44 and 46 fall on opposite sides of 1.
TEST(SunTemperature, ThePresentTakesThePastBranchAndTheBranchesMeetThere) {
    EXPECT_EQ(sun::LuminosityFactor(0), 1.0);
    EXPECT_NEAR(sun::LuminosityFactor(-1e-9), 1.0, 1e-9);
    EXPECT_NEAR(sun::LuminosityFactor(1e-9), 1.0, 1e-9);
    EXPECT_LT(sun::LuminosityFactor(44 / 10.0 - 4.5), 1.0);
    EXPECT_GT(sun::LuminosityFactor(46 / 10.0 - 4.5), 1.0);
}

class PageSwitchTest : public AppTest {
  protected:
    EmitraWindow& w = EmitraWindow::ImplicitInstance();

    // Setting the tab panel's value is what runs the page switch.
    void ShowPage(int page) { w.RadTabPanel().SetValue(page); }
    /// The current spectrum is exactly the model's spectrum of that temperature.
    void ExpectSpectrumOf(double kelvin) {
        EXPECT_DOUBLE_EQ(w.TemperatureK, kelvin);
        // For 5000 K: 2897769 / 5000 = 579.5538.
        EXPECT_DOUBLE_EQ(w.PeakWavelength, 2897769.0 / kelvin);
        EXPECT_DOUBLE_EQ(w.TotalEnergy, model::TotalEmission(kelvin));
        for (int nm : {1, 501, 9999, 10000, 99990})
            EXPECT_DOUBLE_EQ(w.Sf[nm], model::PlanckSample(kelvin, nm)) << nm;
        EXPECT_EQ(w.Sf[500], 0.0);  // off the grid
    }
};

TEST_F(PageSwitchTest, ExploreTakesTheTemperatureScrollBarAndWritesTheLabelWithoutSeparator) {
    // Nothing has set a temperature before the first page is shown.
    ASSERT_EQ(w.TemperatureK, 0.0);
    ShowPage(kExplorePage);
    // "5000 K", not "5,000 K".
    EXPECT_EQ(w.TemperatureOutLabel().Text(), "5000 K");
    ExpectSpectrumOf(5000);
}

TEST_F(PageSwitchTest, PastFutureSunTakesTheSunsTemperatureAtTheTimeScrollBar) {
    struct Case {
        int v;
        const char* label;
        double kelvin;
    };
    const Case cases[] = {
        {0, "-4.5 b.y.", 5338.14}, {44, "-0.1 b.y.", 5692.68}, {45, "0 b.y.", 5700},
        {46, "0.1 b.y.", 5714.36}, {90, "4.5 b.y.", 6529.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        ShowPage(kOverviewPage);
        w.TimeFromNowScrollBar().SetValue(c.v);
        w.TemperatureK = 0;  // whatever the scroll bar's own handler did, the switch must write these
        w.TimeFromNowOutLabel().SetText("");
        // Taken before the switch, so the extra paint has to come from the switch itself.
        const int paintsBefore = w.SunCanvas().PaintCount();
        ShowPage(kSunPage);
        EXPECT_EQ(w.TimeFromNowOutLabel().Text(), c.label);
        EXPECT_NEAR(w.TemperatureK, c.kelvin, 0.005);
        // For example v = 0 gives x = -4.5, about 5338.14 K, labelled "-4.5 b.y.".
        ExpectSpectrumOf(sun::CalculateSunTemperature(c.v / 10.0 - 4.5));
        QCoreApplication::processEvents();  // the requested repaint arrives from the event loop
        EXPECT_GT(w.SunCanvas().PaintCount(), paintsBefore);
    }
}

// Returning to Explore after the Sun page gives 5000 K again, so each switch overwrites the
// spectrum rather than adding to it; 5700 K is the present, x = 0.
TEST_F(PageSwitchTest, EachSwitchReplacesTheSharedSpectrum) {
    ShowPage(kExplorePage);
    ExpectSpectrumOf(5000);
    ShowPage(kSunPage);
    ExpectSpectrumOf(5700);
    ShowPage(kExplorePage);
    ExpectSpectrumOf(5000);
}

TEST_F(PageSwitchTest, OverviewBudgetsAndAboutChangeNoField) {
    ShowPage(kSunPage);
    // Recorded after the Sun page and compared exactly after each other page, including Emax,
    // which no other test here checks.
    const double kelvin = w.TemperatureK, emax = w.Emax, peak = w.PeakWavelength, total = w.TotalEnergy;
    const std::vector<double> spectrum = w.Sf;
    const std::string timeLabel = w.TimeFromNowOutLabel().Text(),
                      temperatureLabel = w.TemperatureOutLabel().Text();
    for (int page : {kBudgetsPage, kAboutPage, kOverviewPage}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        EXPECT_EQ(w.RadTabPanel().Value(), page);
        EXPECT_EQ(w.TemperatureK, kelvin);
        EXPECT_EQ(w.Emax, emax);
        EXPECT_EQ(w.PeakWavelength, peak);
        EXPECT_EQ(w.TotalEnergy, total);
        EXPECT_EQ(w.Sf, spectrum);
        EXPECT_EQ(w.TimeFromNowOutLabel().Text(), timeLabel);
        EXPECT_EQ(w.TemperatureOutLabel().Text(), temperatureLabel);
    }
}

}  // namespace
