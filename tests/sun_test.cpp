// The Past/Future Sun page as a student uses it: the time scroll bar (dragged, stepped, paged), the two
// 0.1-billion-year buttons and the chart's four display options, on the real window.
#include <QCoreApplication>
#include <QObject>
#include <QScrollBar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "lessons/Pages.h"
#include "model/Emission.h"
#include "sun/SunTemperature.h"

namespace {

TEST(SunTime, OffsetAndItsTextForTheScrollBarPositions) {
    struct Case {
        int v;
        double offset;  // billions of years from now
        const char* text;
    };
    const Case cases[] = {
        {0, -4.5, "-4.5 b.y."},
        {44, -0.09999999999999964, "-0.1 b.y."},
        {45, 0, "0 b.y."},
        {46, 0.09999999999999964, "0.1 b.y."},  // not 0.1: V / 10 - 4.5 in double precision
        {90, 4.5, "4.5 b.y."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(sun::TimeOffset(c.v), c.offset);
        EXPECT_EQ(sun::TimeOffsetText(c.v), c.text);
    }
}

class SunPageTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        w = &EmitraWindow::ImplicitInstance();
        w->RadTabPanel().SetValue(kSunPage);
        Settle();
    }

    /// Lets the event loop deliver what was asked for (repaints).
    static void Settle() { QCoreApplication::processEvents(); }
    QScrollBar& Bar() { return *qobject_cast<QScrollBar*>(w->TimeFromNowScrollBar().Widget()); }
    int Paints() { return w->SunCanvas().PaintCount(); }

    /// The label, the temperature and the spectrum belong to scroll bar position v, whose Sun has about
    /// `kelvin`.
    void ExpectSunAt(int v, const char* label, double kelvin) {
        EXPECT_EQ(w->TimeFromNowScrollBar().Value(), v);
        EXPECT_EQ(w->TimeFromNowOutLabel().Text(), label);
        EXPECT_EQ(w->TemperatureK, sun::CalculateSunTemperature(sun::TimeOffset(v)));
        EXPECT_NEAR(w->TemperatureK, kelvin, 0.005);
        EXPECT_EQ(w->PeakWavelength, model::PeakWavelength(w->TemperatureK));
        EXPECT_EQ(w->TotalEnergy, model::TotalEmission(w->TemperatureK));
        for (int nm : {1, 501, 9999, 10000, 99990})
            EXPECT_EQ(w->Sf[nm], model::PlanckSample(w->TemperatureK, nm)) << nm << " nm";
    }

    EmitraWindow* w = nullptr;
};

TEST_F(SunPageTest, DraggingTheTimeUpdatesLabelTemperatureSpectrumAndChartAtEveryPosition) {
    struct Case {
        int v;
        const char* label;
        double kelvin;
    };
    const Case positions[] = {
        {44, "-0.1 b.y.", 5692.68},  // the past branch: L = 1 + 0.05128 x, just below 1
        {46, "0.1 b.y.", 5714.36},   // the future branch, just above 1
        {0, "-4.5 b.y.", 5338.14},  {90, "4.5 b.y.", 6529.25}, {45, "0 b.y.", 5700},
    };
    ASSERT_EQ(w->TimeFromNowScrollBar().Value(), 45);
    Bar().setSliderDown(true);
    for (const Case& c : positions) {
        SCOPED_TRACE(c.v);
        const int paints = Paints();
        Bar().setSliderPosition(c.v);  // the thumb is still held: live scrolling
        ExpectSunAt(c.v, c.label, c.kelvin);
        Settle();
        EXPECT_EQ(Paints(), paints + 1);
    }
    Bar().setSliderDown(false);
    EXPECT_EQ(w->TemperatureK, 5700.0);  // exactly: today's Sun
    EXPECT_NEAR(sun::CalculateSunTemperature(sun::TimeOffset(90)) - 5700, 829, 0.5);
}

TEST_F(SunPageTest, ArrowsAndTroughOfTheScrollBarStepByOneAndByTen) {
    using Action = QAbstractSlider::SliderAction;
    struct Case {
        const char* name;
        Action action;
        int from, to;
        const char* label;
        double kelvin;
    };
    const Case cases[] = {
        {"right arrow", Action::SliderSingleStepAdd, 45, 46, "0.1 b.y.", 5714.36},
        {"left arrow", Action::SliderSingleStepSub, 45, 44, "-0.1 b.y.", 5692.68},
        {"trough right", Action::SliderPageStepAdd, 80, 90, "4.5 b.y.", 6529.25},
        {"trough left", Action::SliderPageStepSub, 5, 0, "-4.5 b.y.", 5338.14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->TimeFromNowScrollBar().SetValue(c.from);
        Bar().triggerAction(c.action);
        ExpectSunAt(c.to, c.label, c.kelvin);
    }
}

/// What one run of the time scroll bar's ValueChanged left behind when it ended.
struct HandlerRun {
    std::string label;
    double kelvin;
    double sample501;  // of the current spectrum [W/m^2 per nm]
};

TEST_F(SunPageTest, EachTimeButtonClickMovesOneStepAndRunsTheTimeHandlerOnce) {
    struct Case {
        fw::Canvas& (EmitraWindow::*button)();
        int from, to;
        const char* label;
    };
    const Case cases[] = {
        {&EmitraWindow::DecreaseTimeCanvas, 45, 44, "-0.1 b.y."},
        {&EmitraWindow::IncreaseTimeCanvas, 45, 46, "0.1 b.y."},
        {&EmitraWindow::DecreaseTimeCanvas, 1, 0, "-4.5 b.y."},
        {&EmitraWindow::IncreaseTimeCanvas, 89, 90, "4.5 b.y."},
        {&EmitraWindow::DecreaseTimeCanvas, 0, 0, nullptr},  // at the ends: nothing at all
        {&EmitraWindow::IncreaseTimeCanvas, 90, 90, nullptr},
    };
    for (const Case& c : cases) {
        fw::Canvas& button = (w->*c.button)();
        SCOPED_TRACE(button.Name() + " at " + std::to_string(c.from));
        w->TimeFromNowScrollBar().SetValue(c.from);
        Settle();
        // Marks that only the time handler would overwrite.
        w->TimeFromNowOutLabel().SetText("unchanged");
        w->TemperatureK = 0;
        w->Sf[501] = -1;
        const int paints = Paints();
        std::vector<HandlerRun> runs;
        {
            QObject observer;  // connected after the window's own handler, so it sees what that handler did
            QObject::connect(&Bar(), &QScrollBar::valueChanged, &observer, [&] {
                runs.push_back({w->TimeFromNowOutLabel().Text(), w->TemperatureK, w->Sf[501]});
            });
            EXPECT_FALSE(button._MouseDown(button.Width() / 2, button.Height() / 2));
        }
        Settle();
        EXPECT_EQ(w->TimeFromNowScrollBar().Value(), c.to);
        if (c.label) {
            ASSERT_EQ(runs.size(), 1u);
            const double kelvin = sun::CalculateSunTemperature(sun::TimeOffset(c.to));
            EXPECT_EQ(runs[0].label, c.label);
            EXPECT_EQ(runs[0].kelvin, kelvin);
            EXPECT_EQ(runs[0].sample501, model::PlanckSample(kelvin, 501));
            EXPECT_EQ(Paints(), paints + 1);
        } else {
            EXPECT_TRUE(runs.empty());
            EXPECT_EQ(w->TimeFromNowOutLabel().Text(), "unchanged");
            EXPECT_EQ(w->TemperatureK, 0.0);
            EXPECT_EQ(w->Sf[501], -1.0);
            EXPECT_EQ(Paints(), paints);
        }
    }
}

TEST_F(SunPageTest, OptionsOnlyRepaintTheChart) {
    w->TimeFromNowScrollBar().SetValue(90);
    Settle();
    const std::vector<double> spectrum = w->Sf;
    const double emax = w->Emax;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"logarithmic scale", [&] { w->ScalePopupMenuB().SetListIndex(1); }},
        {"show current Sun", [&] { w->CurrentSunCheckBox().SetValue(true); }},
        {"spectrum", [&] { w->SpectrumCheckBoxB().SetValue(true); }},
        {"details", [&] { w->DetailsCheckBoxB().SetValue(true); }},
        {"linear scale", [&] { w->ScalePopupMenuB().SetListIndex(0); }},
        {"hide current Sun", [&] { w->CurrentSunCheckBox().SetValue(false); }},
        {"no spectrum", [&] { w->SpectrumCheckBoxB().SetValue(false); }},
        {"no details", [&] { w->DetailsCheckBoxB().SetValue(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A temperature that no longer matches the spectrum: recomputing either would show.
        w->TemperatureK = 1234;
        const int paints = Paints();
        change();
        Settle();
        EXPECT_EQ(Paints(), paints + 1);
        EXPECT_EQ(w->TemperatureK, 1234);
        EXPECT_EQ(w->Emax, emax);
        EXPECT_EQ(w->Sf, spectrum);
        EXPECT_EQ(w->TimeFromNowOutLabel().Text(), "4.5 b.y.");
        EXPECT_EQ(w->TimeFromNowScrollBar().Value(), 90);
    }
}

}  // namespace
