// The Radiation Budgets page as a student uses it, on the real window: choosing the experiment rebuilds
// the surface and challenge popups, the surface popup and the three boxes only repaint, and every drawing
// applies the chosen surface to the window's fields and labels before it draws the chart.
#include <QCoreApplication>
#include <QMainWindow>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "budget_scene.h"
#include "chart_pictures.h"
#include "lessons/Pages.h"
#include "recorded_drawing.h"

namespace budget::testing {
namespace {

using fw::DrawOp;
using Rows = std::vector<std::string>;

// These are the surface rows of each experiment, in popup order; the row index selects among them.
const Rows kNightDayRows = {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"};
const Rows kFabricRows = {"Black Fabric 1", "Black Fabric 2", "Black Fabric 3"};
// Row 0 of each challenge popup is the "Challenges" heading, and the tests below expect it
// selected after a rebuild.
const Rows kNightDayChallenges = {"Challenges", "Coldest",         "Warmest", "Range",
                                  "Seasons",    "Diurnal Heating", "Poles"};
const Rows kFabricChallenges = {"Challenges", "Range", "Reflectance", "Balance", "Rates", "Comparison"};

// Reads each row's text through ListCount and List.
Rows RowsOf(const fw::PopupMenu& popup) {
    Rows rows;
    for (int i = 0; i < popup.ListCount(); ++i) rows.push_back(popup.List(i));
    return rows;
}

class BudgetPageTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The window is a shared instance, fetched after the base fixture's set-up.
        w = &EmitraWindow::ImplicitInstance();
    }
    void ShowBudgets() {
        // Switching the tab and then settling lets any repaint it queued run before a test counts
        // paints.
        w->RadTabPanel().SetValue(kBudgetsPage);
        Settle();
    }
    /// Lets the event loop deliver what was asked for (repaints).
    static void Settle() { QCoreApplication::processEvents(); }
    // Tests detect a repaint by comparing this count before and after settling.
    int Paints() { return w->RadiationBudgetCanvas().PaintCount(); }

    /// The surface in use and its two labels.
    struct Surface {
        double density, specificHeat, albedo;
        std::string specificHeatLabel, albedoLabel;
        // The defaulted == compares the doubles exactly and both label texts.
        bool operator==(const Surface&) const = default;
        // gtest prints a Surface through PrintTo when an EXPECT_EQ on it fails.
        friend void PrintTo(const Surface& s, std::ostream* os) {
            *os << "{" << s.density << ", " << s.specificHeat << ", " << s.albedo << ", \""
                << s.specificHeatLabel << "\", \"" << s.albedoLabel << "\"}";
        }
    };
    Surface Current() {
        return {w->Density, w->SpecificHeat, w->Albedo, w->SpecificHeatOutLabel().Text(),
                w->AlbedoOutLabel().Text()};
    }
    /// What a drawing on the page leaves, drawn as the canvas's Paint event draws.
    std::vector<DrawOp> PaintPage(int width = 800, int height = 700) {
        // Calls the canvas's paint handler directly on a fresh recording, so the result holds only
        // this drawing. The tests below show it also applies the surface to the fields and labels.
        fw::RecordingGraphics page(width, height);
        w->RadiationBudgetCanvas()._Paint(page.g);
        return page.backend.Ops();
    }
    void SetUpPage(const Scene& s) {
        // The experiment is set first: choosing it rebuilds the surface popup and resets its row
        // to 0, which would wipe a row chosen earlier.
        w->BudgetCyclePopupMenu().SetListIndex(PopupRowOf(s.cycle));
        w->CommonMaterialsPopupMenu().SetListIndex(s.row);
        w->IncomingRadiationCheckBox().SetValue(s.absorbed);
        w->OutgoingRadiationCheckBox().SetValue(s.emitted);
        w->GroundTemperatureCheckBox().SetValue(s.temperature);
    }

    EmitraWindow* w = nullptr;
};

// Before any paint the fields are zero and the labels keep their design texts.
TEST_F(BudgetPageTest, BeforeTheFirstDrawingThePageShowsItsDesignState) {
    EXPECT_EQ(RowsOf(w->CommonMaterialsPopupMenu()), kNightDayRows);
    EXPECT_EQ(w->CommonMaterialsPopupMenu().ListIndex(), 0);
    EXPECT_EQ(RowsOf(w->ChallengePopupMenuC()), kNightDayChallenges);
    EXPECT_EQ(w->ChallengePopupMenuC().ListIndex(), 0);
    // The design labels are not derived from the zero fields, which differ from them.
    EXPECT_EQ(Current(), (Surface{0, 0, 0, "2000 J/kg*K", "0.5"}));
    EXPECT_EQ(Paints(), 0);
}

TEST_F(BudgetPageTest, ChoosingAnExperimentRebuildsBothPopupsAndTheRepaintAppliesItsFirstSurface) {
    struct Step {
        const char* what;
        Experiment cycle;
        int surfaceBefore;  // chosen before the experiment changes
        const Rows& surfaces;
        const Rows& challenges;
        Surface drawn;
    };
    // The drawn surface is always row 0 of the new experiment: Black Fabric 1 is {500, 250, 0.05}
    // and Dry Soil is {2530, 800, 0.4}.
    const Step steps[] = {
        {"fabric",
         Experiment::BlackFabric,
         0,
         kFabricRows,
         kFabricChallenges,
         {500, 250, 0.05, "250 J/kg*K", "0.05"}},
        {"night/day after fabric 3",
         Experiment::NightDayCycle,
         2,
         kNightDayRows,
         kNightDayChallenges,
         {2530, 800, 0.4, "800 J/kg*K", "0.4"}},
        {"fabric after water",
         Experiment::BlackFabric,
         4,
         kFabricRows,
         kFabricChallenges,
         {500, 250, 0.05, "250 J/kg*K", "0.05"}},
    };
    ShowBudgets();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Non-zero rows are chosen first so that the reset to row 0 can be seen.
        w->CommonMaterialsPopupMenu().SetListIndex(s.surfaceBefore);
        w->ChallengePopupMenuC().SetListIndex(2);
        Settle();
        // The count is taken after settling, so only paints caused by the experiment change count.
        const int paints = Paints();
        w->BudgetCyclePopupMenu().SetListIndex(PopupRowOf(s.cycle));
        // The popups are checked before Settle, so the rebuild has already happened without the
        // event loop running.
        EXPECT_EQ(RowsOf(w->CommonMaterialsPopupMenu()), s.surfaces);
        EXPECT_EQ(w->CommonMaterialsPopupMenu().ListIndex(), 0);
        EXPECT_EQ(RowsOf(w->ChallengePopupMenuC()), s.challenges);
        EXPECT_EQ(w->ChallengePopupMenuC().ListIndex(), 0);
        Settle();
        // The repaint arrives only once events are processed, and that paint is what writes the
        // fields.
        EXPECT_GT(Paints(), paints);
        EXPECT_EQ(Current(), s.drawn);
    }
    // No message box was raised during the steps.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BudgetPageTest, SurfaceAndBoxesOnlyRepaintAndTheRepaintAppliesTheSurface) {
    struct Change {
        const char* what;
        std::function<void(EmitraWindow&)> make;
        Surface drawn;
        Experiment cycle = Experiment::NightDayCycle;  // the experiment the change is made in
    };
    // The changes run in order and each builds on the state left by the previous one. Box changes
    // keep the surface of the change before them.
    const Change changes[] = {
        {"Water",
         [](EmitraWindow& win) { win.CommonMaterialsPopupMenu().SetListIndex(4); },
         {1000, 4182, 0.05, "4182 J/kg*K", "0.05"}},
        {"temperature box",
         [](EmitraWindow& win) { win.GroundTemperatureCheckBox().SetValue(true); },
         {1000, 4182, 0.05, "4182 J/kg*K", "0.05"}},
        {"Snow",
         [](EmitraWindow& win) { win.CommonMaterialsPopupMenu().SetListIndex(5); },
         {2530, 2090, 0.85, "2090 J/kg*K", "0.85"}},
        {"absorbed box",
         [](EmitraWindow& win) { win.IncomingRadiationCheckBox().SetValue(false); },
         {2530, 2090, 0.85, "2090 J/kg*K", "0.85"}},
        {"emitted box",
         [](EmitraWindow& win) { win.OutgoingRadiationCheckBox().SetValue(false); },
         {2530, 2090, 0.85, "2090 J/kg*K", "0.85"}},
        {"Black Fabric 2",
         [](EmitraWindow& win) { win.CommonMaterialsPopupMenu().SetListIndex(1); },
         {500, 250, 0.25, "250 J/kg*K", "0.25"},
         Experiment::BlackFabric},
        {"temperature box off",
         [](EmitraWindow& win) { win.GroundTemperatureCheckBox().SetValue(false); },
         {500, 250, 0.25, "250 J/kg*K", "0.25"},
         Experiment::BlackFabric},
    };
    ShowBudgets();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The experiment is switched only when needed, then settled so its own repaint has applied
        // before `before` is taken.
        if (w->BudgetCyclePopupMenu().ListIndex() != PopupRowOf(c.cycle)) {
            w->BudgetCyclePopupMenu().SetListIndex(PopupRowOf(c.cycle));
            Settle();
        }
        // This snapshot is what the change must leave untouched until the canvas paints.
        const Surface before = Current();
        const int paints = Paints();
        c.make(*w);
        // Neither a popup change nor a box change writes the fields or labels by itself.
        EXPECT_EQ(Current(), before);  // nothing changes until the canvas paints
        Settle();
        EXPECT_GT(Paints(), paints);
        EXPECT_EQ(Current(), c.drawn);
    }
}

TEST_F(BudgetPageTest, PaintDrawsTheChartOfThePagesControls) {
    // The empty braces are the default scene. The last two scenes also vary the canvas size, which
    // the canvas paint must follow.
    const Scene scenes[] = {
        {},
        {.row = 4, .emitted = false, .temperature = true},
        {.cycle = Experiment::BlackFabric, .row = 1, .temperature = true},
        {.cycle = Experiment::BlackFabric, .row = 2, .emitted = false},
        {.row = 2, .width = 778},
        {.cycle = Experiment::BlackFabric, .absorbed = false, .emitted = false, .width = 1000, .height = 900},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE("cycle " + std::to_string(PopupRowOf(s.cycle)) + ", row " + std::to_string(s.row));
        // The page's controls are set to the scene, and the canvas paint is then compared with a
        // direct drawing of the same scene.
        SetUpPage(s);
        fw::RecordingGraphics plain(s.width, s.height);
        // The temporary Prepared lives until the end of this full expression, so its input
        // outlives the drawing call.
        DrawRadiationBudgetChart(plain.g, Prepared(s).input);
        const std::vector<DrawOp> page = PaintPage(s.width, s.height);
        ExpectSameDrawing(page, plain.backend.Ops());
        // Drawing again with the same controls: the same picture, fields and labels.
        const Surface drawn = Current();
        // A second paint must repeat the first exactly and write the same fields and labels again.
        ExpectSameDrawing(PaintPage(s.width, s.height), page);
        EXPECT_EQ(Current(), drawn);
    }
}

TEST_F(BudgetPageTest, ARowOutsideTheTablesNeitherCrashesNorReadsPastThem) {
    // No experiment: both popups lose their rows and select none; a drawing draws and writes nothing.
    w->CommonMaterialsPopupMenu().SetListIndex(4);
    EXPECT_FALSE(PaintPage().empty());
    const Surface water = Current();
    // -1 selects no experiment.
    w->BudgetCyclePopupMenu().SetListIndex(-1);
    EXPECT_EQ(w->CommonMaterialsPopupMenu().ListCount(), 0);
    EXPECT_EQ(w->CommonMaterialsPopupMenu().ListIndex(), -1);
    EXPECT_EQ(w->ChallengePopupMenuC().ListCount(), 0);
    EXPECT_EQ(w->ChallengePopupMenuC().ListIndex(), -1);
    // With no experiment the paint records nothing and leaves Water's fields and labels in place.
    EXPECT_TRUE(PaintPage().empty());
    EXPECT_EQ(Current(), water);

    // Night/day without a surface row: no row, no start, no name; nothing drawn, the fields kept and the
    // labels rewritten from them.
    w->BudgetCyclePopupMenu().SetListIndex(0);
    w->CommonMaterialsPopupMenu().SetListIndex(-1);
    w->SpecificHeat = 123;
    EXPECT_TRUE(PaintPage().empty());
    // Density and albedo stay as Water's, while the hand-set 123 appears in the label, written
    // from the field.
    EXPECT_EQ(Current(), (Surface{1000, 123, 0.05, "123 J/kg*K", "0.05"}));

    // Fabric without a row: the fabrics' shared values, the albedo kept, the line numbered from the row.
    w->BudgetCyclePopupMenu().SetListIndex(1);
    w->CommonMaterialsPopupMenu().SetListIndex(-1);
    const std::vector<DrawOp> fabric = PaintPage();
    EXPECT_EQ(Current(), (Surface{500, 250, 0.05, "250 J/kg*K", "0.05"}));
    fw::RecordingGraphics plain(800, 700);
    // Everything except the material line must match the row-0 fabric drawing.
    DrawRadiationBudgetChart(plain.g, Prepared(Scene{.cycle = Experiment::BlackFabric}).input);
    std::vector<DrawOp> expected = plain.backend.Ops();
    for (DrawOp& op : expected) {
        // Only the material line's text is renamed; every other op is kept as drawn.
        if (op.text == "Black Fabric 1") op.text = "Black Fabric 0";
    }
    ExpectSameDrawing(fabric, expected);
    EXPECT_TRUE(messages.shown.empty());
}

// The whole page to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST_F(BudgetPageTest, DISABLED_WritesThePageForReview) {
    // Without the folder the test skips instead of failing.
    const std::optional<std::filesystem::path> folder = ReviewFolder();
    if (!folder) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    const std::filesystem::path& dir = *folder;
    ShowBudgets();
    const std::pair<Scene, const char*> shots[] = {
        {{.row = 4, .temperature = true}, "page_nightday_water.png"},
        {{.cycle = Experiment::BlackFabric, .row = 1, .temperature = true}, "page_fabric_2.png"},
    };
    for (const auto& [scene, name] : shots) {
        SetUpPage(scene);
        Settle();
        // The whole window is grabbed into a pixmap and saved as a PNG; a failed save stops the
        // test.
        ASSERT_TRUE(w->Widget()->grab().save(QString::fromStdString((dir / name).string())));
    }
}

}  // namespace
}  // namespace budget::testing
