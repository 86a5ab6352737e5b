// The Explore page as a student uses it: the temperature scroll bar and its four step buttons, the arrow
// buttons' drawing, and the page's options, which only repaint the chart.
#include <QAbstractSlider>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "explore/Chart.h"
#include "explore/TemperatureControls.h"
#include "explore_scene.h"
#include "lessons/Pages.h"
#include "model/Emission.h"
#include "recorded_drawing.h"

namespace explore {
namespace {

using fw::DrawOp;
using Kind = fw::DrawOp::Kind;

// Each case applies one step to a value inside the range 273..10000. The expected result is either
// the value the button assigns or nothing. The 1 K steps give nothing once the value is at an end
// (273 down, 10000 up). The 100 K steps clamp to the bound instead, and keep assigning it even
// when the value already sits there (Down100 from 273 gives 273, Up100 from 10000 gives 10000).
TEST(TemperatureSteps, ValueEachButtonAssigns) {
    struct Case {
        Step step;
        int value;
        std::optional<int> assigned;
    };
    // The 100 K steps stay exact until they would cross a bound: Down100 from 374 lands on 274,
    // Up100 from 9899 on 9999 and from 9900 exactly on 10000. Only then do they clamp, as in 300
    // to 273 and 9950 to 10000.
    const Case cases[] = {
        {Step::Down1, 5000, 4999},   {Step::Up1, 5000, 5001},
        {Step::Down100, 5000, 4900}, {Step::Up100, 5000, 5100},
        {Step::Down1, 274, 273},     {Step::Down1, 273, std::nullopt},  // stops at the end
        {Step::Down100, 374, 274},   {Step::Down100, 373, 273},         // 373 < 373 fails: the minimum
        {Step::Down100, 300, 273},   {Step::Down100, 273, 273},
        {Step::Up1, 9999, 10000},    {Step::Up1, 10000, std::nullopt},
        {Step::Up100, 9899, 9999},   {Step::Up100, 9900, 10000},
        {Step::Up100, 9950, 10000},  {Step::Up100, 10000, 10000},
    };
    for (const Case& c : cases) {
        // The bounds are passed explicitly here, and they are the same 273 and 10000 that the
        // window's scroll bar stops at in the step-button test below.
        EXPECT_EQ(SteppedValue(c.step, c.value, 273, 10000), c.assigned)
            << "step " << static_cast<int>(c.step) << " from " << c.value;
    }
}

// The label groups thousands with a comma and appends " K". 273 has no separator, while both 1000
// and 10000 get one comma.
TEST(TemperatureLabel, KelvinGroupedByThousands) {
    EXPECT_EQ(TemperatureLabelText(5000), "5,000 K");
    EXPECT_EQ(TemperatureLabelText(10000), "10,000 K");
    EXPECT_EQ(TemperatureLabelText(1000), "1,000 K");
    EXPECT_EQ(TemperatureLabelText(273), "273 K");
}

// Each arrow is drawn into a recording at its design size and must give exactly four operations:
// three outline lines, then the sign as a string.
TEST(ArrowButtons, OutlinesAndSignsOnTheDesignSizes) {
    using Line = std::array<double, 4>;
    struct Case {
        const ArrowButton& arrow;
        int width, height;
        std::array<Line, 3> lines;
        double signX, signY;
    };
    // A decrease arrow has its apex at x 0 and half the height (15 of 30, 25 of 50), with its
    // vertical back edge at x 13 or 18. An increase arrow mirrors this, with the back edge at x 0
    // and the apex at x 13 or 18. The sign's position differs per arrow, for example 6.5, 20 on
    // the 15 x 30 decrease arrow.
    const Case cases[] = {
        {kDecrease1Arrow, 15, 30, {{{0, 15, 13, 0}, {0, 15, 14, 30}, {13, 0, 13, 30}}}, 6.5, 20},
        {kIncrease1Arrow, 15, 30, {{{0, 29, 13, 15}, {0, 0, 13, 15}, {0, 0, 0, 30}}}, 1.5, 20},
        {kDecrease100Arrow, 20, 50, {{{0, 25, 18, 0}, {0, 25, 19, 50}, {18, 0, 18, 50}}}, 8, 31},
        {kIncrease100Arrow, 20, 50, {{{0, 49, 18, 25}, {0, 0, 18, 25}, {0, 0, 0, 50}}}, 2, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow.sign) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        fw::RecordingGraphics rec(c.width, c.height);
        DrawArrowButton(rec.g, c.arrow);
        const auto& ops = rec.backend.Ops();
        // ASSERT rather than EXPECT, since the loop below and ops[3] index up to the fourth
        // operation.
        ASSERT_EQ(ops.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ops[i].kind, Kind::Line);
            EXPECT_EQ((Line{ops[i].x1, ops[i].y1, ops[i].x2, ops[i].y2}), c.lines[i]) << "line " << i;
            // Every outline line carries the same pen: grey 100, 100, 100 and width 2.
            EXPECT_EQ(ops[i].state.foreColor, fw::RGB(100, 100, 100));
            EXPECT_EQ(ops[i].state.penWidth, 2);
        }
        const DrawOp& sign = ops[3];
        EXPECT_EQ(sign.kind, Kind::String);
        EXPECT_EQ(sign.text, c.arrow.sign);
        EXPECT_EQ(sign.x1, c.signX);
        EXPECT_EQ(sign.y1, c.signY);
        // The text size is read from the arrow itself, so the two lines after the loop pin the
        // actual sizes (14 and 18), which this comparison alone would not catch changing.
        EXPECT_EQ(sign.state.textSize, c.arrow.textSize);
        EXPECT_EQ(sign.state.textFont, "Helvetica");
        EXPECT_EQ(sign.state.foreColor, fw::RGB(0, 0, 0));
    }
    EXPECT_EQ(kDecrease1Arrow.textSize, 14);
    EXPECT_EQ(kDecrease100Arrow.textSize, 18);
}

// ---- On the window ----------------------------------------------------------------------------------------

class ExplorePageTest : public AppTest {
  protected:
    EmitraWindow& w = EmitraWindow::ImplicitInstance();

    // The page is selected through the tab panel's value, the same way the user's tab click sets
    // it.
    void ShowExplore() { w.RadTabPanel().SetValue(kExplorePage); }
    /// Lets the event loop deliver what was asked for (repaints).
    static void Settle() { QCoreApplication::processEvents(); }
    // Checks that the window's spectrum fields equal a fresh model computation for the
    // temperature. Emax is compared with the shared per-temperature cache, and samples at
    // wavelength indices 1 to 99990 are compared with PlanckSample. The comparisons are exact, so
    // the window must use the same model functions.
    void ExpectSpectrumOf(int kelvin) {
        EXPECT_EQ(w.TemperatureK, kelvin);
        EXPECT_EQ(w.Emax, testing::SpectrumAt(kelvin).emax);
        EXPECT_EQ(w.PeakWavelength, model::PeakWavelength(kelvin));
        for (int nm : {1, 501, 9999, 10000, 99990})
            EXPECT_EQ(w.Sf[nm], model::PlanckSample(kelvin, nm)) << nm;
    }
};

// The label and the spectrum must already be updated when SetValue returns, before any events run.
// Only the repaint needs Settle.
TEST_F(ExplorePageTest, ScrollBarMoveRelabelsRecomputesAndRepaints) {
    ShowExplore();
    Settle();
    struct Case {
        int value;
        const char* label;
    };
    for (const Case& c :
         {Case{6000, "6,000 K"}, Case{10000, "10,000 K"}, Case{273, "273 K"}, Case{5000, "5,000 K"}}) {
        SCOPED_TRACE(c.value);
        // The paint count is taken before the change, so the later check proves that a new paint
        // happened after it.
        const int paints = w.EmitraCanvas().PaintCount();
        w.TemperatureScrollBar().SetValue(c.value);
        EXPECT_EQ(w.TemperatureOutLabel().Text(), c.label);
        ExpectSpectrumOf(c.value);
        Settle();
        EXPECT_GT(w.EmitraCanvas().PaintCount(), paints);
    }
}

TEST_F(ExplorePageTest, DraggingTheThumbFollowsLiveBeforeItIsReleased) {
    ShowExplore();
    auto* slider = qobject_cast<QAbstractSlider*>(w.TemperatureScrollBar().Widget());
    ASSERT_NE(slider, nullptr);
    // With the slider held down, each setSliderPosition below is a move of a dragged thumb. The
    // label and TemperatureK must follow each move, not only the final release.
    slider->setSliderDown(true);
    for (int kelvin : {5200, 5400, 5600}) {
        slider->setSliderPosition(kelvin);
        EXPECT_EQ(w.TemperatureOutLabel().Text(), TemperatureLabelText(kelvin));
        EXPECT_EQ(w.TemperatureK, kelvin);
    }
    slider->setSliderDown(false);
    // Releasing the thumb keeps the last dragged value.
    EXPECT_EQ(w.TemperatureK, 5600);
}

// Each case first sets the scroll bar to the start value, then presses one arrow. The 1 K buttons
// leave 273 and 10000 unchanged, while the 100 K buttons clamp, for example 300 to 273 and 9950 to
// 10000.
TEST_F(ExplorePageTest, StepButtonsMoveTheScrollBarAndTheRestFollows) {
    struct Case {
        fw::Canvas& (EmitraWindow::*button)();
        int from, to;
    };
    const Case cases[] = {
        {&EmitraWindow::DecreaseTemperature1Canvas, 5000, 4999},
        {&EmitraWindow::IncreaseTemperature1Canvas, 5000, 5001},
        {&EmitraWindow::DecreaseTemperature100Canvas, 5000, 4900},
        {&EmitraWindow::IncreaseTemperature100Canvas, 5000, 5100},
        {&EmitraWindow::DecreaseTemperature1Canvas, 273, 273},
        {&EmitraWindow::DecreaseTemperature100Canvas, 273, 273},
        {&EmitraWindow::DecreaseTemperature100Canvas, 300, 273},
        {&EmitraWindow::DecreaseTemperature100Canvas, 373, 273},
        {&EmitraWindow::IncreaseTemperature100Canvas, 9900, 10000},
        {&EmitraWindow::IncreaseTemperature100Canvas, 9950, 10000},
        {&EmitraWindow::IncreaseTemperature1Canvas, 10000, 10000},
        {&EmitraWindow::IncreaseTemperature100Canvas, 10000, 10000},
    };
    ShowExplore();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        w.TemperatureScrollBar().SetValue(c.from);
        ASSERT_EQ(w.TemperatureK, c.from);
        // The pointer to member picks this case's button canvas from the window.
        fw::Canvas& button = (w.*c.button)();
        // A mouse-down anywhere on the arrow counts as a click.
        EXPECT_FALSE(button._MouseDown(button.Width() - 1, 0));
        // The mouse-down alone moves the scroll bar. TemperatureK, the label and the spectrum then
        // follow from the scroll bar's new value.
        EXPECT_EQ(w.TemperatureScrollBar().Value(), c.to);
        EXPECT_EQ(w.TemperatureK, c.to);
        EXPECT_EQ(w.TemperatureOutLabel().Text(), TemperatureLabelText(c.to));
        ExpectSpectrumOf(c.to);
    }
}

TEST_F(ExplorePageTest, OptionsRepaintWithoutTouchingTheTemperatureOrTheSpectrum) {
    ShowExplore();
    w.TemperatureScrollBar().SetValue(6000);
    Settle();
    // The spectrum and Emax are copied once at 6000 K. Every option change below must leave them
    // exactly as they are.
    const std::vector<double> spectrum = w.Sf;
    const double emax = w.Emax;
    // The changes accumulate in order: logarithmic scale, comparison row 6, bands, details, then
    // the comparison is switched back off. Each change is named so that SCOPED_TRACE shows which
    // one failed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"scale", [&] { w.ScalePopupMenuA().SetListIndex(1); }},
        {"comparison", [&] { w.CompareToPopupMenu().SetListIndex(6); }},
        {"spectrum", [&] { w.SpectrumCheckBoxA().SetValue(true); }},
        {"details", [&] { w.DetailsCheckBoxA().SetValue(true); }},
        {"comparison off", [&] { w.CompareToPopupMenu().SetListIndex(0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const int paints = w.EmitraCanvas().PaintCount();
        change();
        Settle();
        EXPECT_GT(w.EmitraCanvas().PaintCount(), paints);
        EXPECT_EQ(w.TemperatureK, 6000);
        EXPECT_EQ(w.Emax, emax);
        EXPECT_EQ(w.Sf, spectrum);
        EXPECT_EQ(w.TemperatureOutLabel().Text(), "6,000 K");
    }
}

// The window's own paint must record the same operations as DrawSpectrumChart fed with InputOf,
// the test's own rebuild of the chart input from the model for the same scene.
TEST_F(ExplorePageTest, PaintDrawsTheChartOfThePagesControls) {
    const testing::Scene scenes[] = {
        {.kelvin = 5000},
        {.kelvin = 273, .ci = 6, .bands = true, .details = true},
        {.kelvin = 6272, .bands = true},
        {.kelvin = 10000, .ci = 1, .scale = 1, .bands = true, .details = true},
        {.kelvin = 3000, .ci = 2, .scale = 1},
    };
    ShowExplore();
    for (const testing::Scene& s : scenes) {
        SCOPED_TRACE(std::to_string(s.kelvin) + " K, row " + std::to_string(s.ci));
        w.TemperatureScrollBar().SetValue(s.kelvin);
        w.CompareToPopupMenu().SetListIndex(s.ci);
        w.ScalePopupMenuA().SetListIndex(s.scale);
        w.SpectrumCheckBoxA().SetValue(s.bands);
        w.DetailsCheckBoxA().SetValue(s.details);
        // Entries from index 1 on are set to -1, so the check after painting passes only if this
        // paint wrote them. Index 0 is left alone.
        std::fill(w.SpectrumEnergy.begin() + 1, w.SpectrumEnergy.end(), -1);  // every drawing recomputes it

        // Recorded at the scene's default size, 778 x 700, so both recordings share the same
        // layout.
        fw::RecordingGraphics page(s.width, s.height);
        w.EmitraCanvas()._Paint(page.g);
        fw::RecordingGraphics plain(s.width, s.height);
        DrawSpectrumChart(plain.g, testing::InputOf(s));
        ExpectSameDrawing(page.backend.Ops(), plain.backend.Ops());
        // The band shares the paint left in the window must equal the ones BandPercentages gave
        // the cached Spectrum.
        EXPECT_EQ(w.SpectrumEnergy, testing::SpectrumAt(s.kelvin).shares);
    }
}

// Six canvases are painted directly. The two time canvases must record exactly the operations of
// the 1 K temperature arrows.
TEST_F(ExplorePageTest, ArrowCanvasesPaintTheirArrowsAndTheTimeButtonsLookLikeThe1KButtons) {
    struct Case {
        fw::Canvas& (EmitraWindow::*canvas)();
        const ArrowButton* arrow;
    };
    const Case cases[] = {
        {&EmitraWindow::DecreaseTemperature1Canvas, &kDecrease1Arrow},
        {&EmitraWindow::IncreaseTemperature1Canvas, &kIncrease1Arrow},
        {&EmitraWindow::DecreaseTemperature100Canvas, &kDecrease100Arrow},
        {&EmitraWindow::IncreaseTemperature100Canvas, &kIncrease100Arrow},
        {&EmitraWindow::DecreaseTimeCanvas, &kDecrease1Arrow},
        {&EmitraWindow::IncreaseTimeCanvas, &kIncrease1Arrow},
    };
    for (const Case& c : cases) {
        fw::Canvas& canvas = (w.*c.canvas)();
        SCOPED_TRACE(canvas.Name());
        fw::RecordingGraphics painted(canvas.Width(), canvas.Height());
        canvas._Paint(painted.g);
        fw::RecordingGraphics expected(canvas.Width(), canvas.Height());
        DrawArrowButton(expected.g, *c.arrow);
        ExpectSameDrawing(painted.backend.Ops(), expected.backend.Ops());
    }
}

}  // namespace
}  // namespace explore
