// The main window: its fields, its 49 controls as designed, what its Open event does (the screen fit and
// centring, the tables, the first challenge texts) and the anchoring of its controls.
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QWidget>

#include "app/BigIdeasWindow.h"
#include "app_fixture.h"
#include "lessons/Introductions.h"
#include "lessons/Pages.h"

namespace {

// ---- The design tables: one row per control, in creation order ---------------------------------------

struct ControlDesign {
    const char* name;
    const char* cls;
    int page;  ///< -1: on the window itself
    int left, top, width, height;
    const char* anchors;
    int tab;
    const char* tip;
};

const char* const kLogo = "Click for Big Ideas of Tab";
const char* const kSpectrum = "Add the electromagnetic spectrum to the graph";
const char* const kDetails = "Show temperature, peak wavelength, and total radiation emitted.";
const char* const kChallenge = "Click to select challenges";
const char* const kSurface = "Graph surface temperature";

const ControlDesign kControls[] = {
    {"RadTabPanel", "TabPanel", -1, 0, 10, 1024, 758, "LTRB", 0, ""},
    {"TemperatureScrollBar", "ScrollBar", 1, 846, 176, 120, 16, "TR", 1, ""},
    {"TemperatureLabel", "Label", 1, 842, 126, 140, 20, "TR", 2, ""},
    {"TemperatureOutLabel", "Label", 1, 857, 150, 100, 20, "TR", 3, ""},
    {"ScalePopupMenuA", "PopupMenu", 1, 810, 50, 200, 20, "TR", 4, ""},
    {"BrightnookCanvasA", "Canvas", 1, 835, 693, 150, 55, "RB", 5, kLogo},
    {"EmitraCanvas", "Canvas", 1, 20, 50, 778, 700, "LTRB", 0, ""},
    {"CompareToPopupMenu", "PopupMenu", 1, 810, 90, 200, 20, "TR", 6, "Select common objects to compare"},
    {"SunCanvas", "Canvas", 2, 20, 50, 778, 700, "LTRB", 0, ""},
    {"DecreaseTemperature1Canvas", "Canvas", 1, 830, 169, 15, 30, "TR", 7, "Decrease 1 K"},
    {"IncreaseTemperature1Canvas", "Canvas", 1, 969, 169, 15, 30, "TR", 8, "Increase 1 K"},
    {"DecreaseTemperature100Canvas", "Canvas", 1, 810, 159, 20, 50, "TR", 9, "Decrease 100 K"},
    {"IncreaseTemperature100Canvas", "Canvas", 1, 984, 158, 20, 50, "TR", 10, "Increase 100 K"},
    {"BrightnookCanvasB", "Canvas", 2, 834, 693, 150, 55, "RB", 1, kLogo},
    {"ScalePopupMenuB", "PopupMenu", 2, 810, 50, 200, 20, "TR", 2, ""},
    {"CurrentSunCheckBox", "CheckBox", 2, 810, 85, 200, 20, "TR", 3, "Compare to today's Sun"},
    {"TimeFromNowLabel", "Label", 2, 834, 119, 154, 20, "TR", 4, ""},
    {"TimeFromNowOutLabel", "Label", 2, 860, 203, 100, 20, "TR", 5, ""},
    {"TimeFromNowScrollBar", "ScrollBar", 2, 825, 176, 170, 16, "TR", 6, ""},
    {"DecreaseTimeCanvas", "Canvas", 2, 810, 169, 15, 30, "TR", 7, "Decrease time 0.1 b.y."},
    {"IncreaseTimeCanvas", "Canvas", 2, 996, 169, 15, 30, "TR", 8, "Increase time 0.1 b.y."},
    {"PastLabel", "Label", 2, 810, 204, 40, 20, "TR", 10, ""},
    {"SpectrumCheckBoxA", "CheckBox", 1, 810, 226, 100, 20, "TR", 13, kSpectrum},
    {"DetailsCheckBoxA", "CheckBox", 1, 924, 225, 80, 22, "TR", 14, kDetails},
    {"SpectrumCheckBoxB", "CheckBox", 2, 810, 248, 100, 20, "TR", 11, kSpectrum},
    {"DetailsCheckBoxB", "CheckBox", 2, 929, 248, 80, 20, "TR", 12, kDetails},
    {"RadiationBudgetCanvas", "Canvas", 3, 20, 48, 778, 700, "LTRB", 0, ""},
    {"BudgetCyclePopupMenu", "PopupMenu", 3, 810, 48, 200, 20, "TR", 1, ""},
    {"SpecificHeatLabel", "Label", 3, 810, 125, 110, 20, "TR", 3, ""},
    {"SpecificHeatOutLabel", "Label", 3, 810, 150, 110, 20, "TR", 4, ""},
    {"CommonMaterialsPopupMenu", "PopupMenu", 3, 810, 90, 200, 20, "TR", 5, "Select different objects"},
    {"AlbedoLabel", "Label", 3, 932, 125, 80, 20, "TR", 7, ""},
    {"AlbedoOutLabel", "Label", 3, 932, 150, 80, 20, "TR", 8, ""},
    {"BrightnookCanvasC", "Canvas", 3, 836, 693, 150, 55, "RB", 9, kLogo},
    {"BrightnookCanvas0", "Canvas", 0, 854, 693, 150, 55, "RB", 0, kLogo},
    {"GroundTemperatureCheckBox", "CheckBox", 3, 824, 245, 180, 20, "TR", 10, kSurface},
    {"IntroductionCanvas", "Canvas", 0, 51, 86, 923, 561, "LTRB", 1, ""},
    {"IntroductionPopupMenu", "PopupMenu", 0, 352, 693, 400, 20, "LRB", 2, ""},
    {"AboutCanvas", "Canvas", 4, 20, 50, 984, 684, "LTRB", 0, ""},
    {"ChallengePopupMenuA", "PopupMenu", 1, 810, 267, 200, 20, "TR", 15, kChallenge},
    {"ChallengeTextAreaA", "TextArea", 1, 810, 306, 200, 374, "TRB", 16, ""},
    {"ChallengePopupMenuB", "PopupMenu", 2, 810, 283, 200, 20, "TR", 13, kChallenge},
    {"ChallengeTextAreaB", "TextArea", 2, 810, 315, 200, 369, "TRB", 14, ""},
    {"ChallengePopupMenuC", "PopupMenu", 3, 810, 275, 200, 20, "TR", 11, kChallenge},
    {"ChallengeTextAreaC", "TextArea", 3, 810, 306, 200, 375, "TRB", 12, ""},
    {"FutureLabel1", "Label", 2, 839, 137, 142, 20, "TR", 15, ""},
    {"IncomingRadiationCheckBox", "CheckBox", 3, 824, 185, 180, 20, "TR", 13, "Graph absorbed radiation"},
    {"OutgoingRadiationCheckBox", "CheckBox", 3, 824, 217, 180, 20, "TR", 14, "Graph emitted radiation"},
    {"FutureLabel", "Label", 2, 972, 204, 40, 20, "TR", 16, ""},
};

/// What a control shows: a label's text, a check box's caption, a popup's rows, a tab panel's captions.
struct TextDesign {
    const char* name;
    const char* font;
    double size;
    bool italic;
    std::vector<std::string> texts;
};

const TextDesign kTexts[] = {
    {"RadTabPanel",
     "Helvetica",
     18,
     false,
     {"Overview", "Explore", "Past/Future Sun", "Radiation Budgets", "About"}},
    {"TemperatureLabel", "Helvetica", 16, false, {"Temperature [K]"}},
    {"TemperatureOutLabel", "Helvetica", 16, false, {"5,000 K"}},
    {"ScalePopupMenuA", "helvetica", 16, false, {"Adjusting Linear Scale", "Logarithmic Scale"}},
    {"CompareToPopupMenu",
     "Helvetica",
     16,
     false,
     {"Compare to", "Sun", "Incandescent Light Bulb", "Hot oven", "Boiling Water", "Human", "Ice Cube"}},
    {"ScalePopupMenuB", "Helvetica", 16, false, {"Adjusting Linear Scale", "Logarithmic Scale"}},
    {"CurrentSunCheckBox", "Helvetica", 16, false, {"Show Current Sun"}},
    {"TimeFromNowLabel", "Helvetica", 16, false, {"Time From Present"}},
    {"TimeFromNowOutLabel", "Helvetica", 16, false, {"0.0 b.y."}},
    {"PastLabel", "Helvetica", 12, true, {"Past"}},
    {"SpectrumCheckBoxA", "Helvetica", 16, false, {"Spectrum"}},
    {"DetailsCheckBoxA", "Helvetica", 16, false, {"Details"}},
    {"SpectrumCheckBoxB", "Helvetica", 16, false, {"Spectrum"}},
    {"DetailsCheckBoxB", "Helvetica", 16, false, {"Details"}},
    {"BudgetCyclePopupMenu", "Helvetica", 16, false, {"Night/Day Cycle", "Black Fabric Experiment"}},
    {"SpecificHeatLabel", "Helvetica", 16, false, {"Specific Heat"}},
    {"SpecificHeatOutLabel", "Helvetica", 16, false, {"2000 J/kg*K"}},
    {"CommonMaterialsPopupMenu",
     "Helvetica",
     16,
     false,
     {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"}},
    {"AlbedoLabel", "Helvetica", 16, false, {"Albedo"}},
    {"AlbedoOutLabel", "Helvetica", 16, false, {"0.5"}},
    {"GroundTemperatureCheckBox", "Helvetica", 16, false, {"Surface Temperature"}},
    {"IntroductionPopupMenu",
     "Helvetica",
     16,
     false,
     {"Overview of Sableform Radiation", "Landscape viewed in Visible Light", "Landscape viewed in Red Light",
      "Landscape viewed in Green Light", "Landscape viewed in Blue Light",
      "Landscape viewed in Near Infrared", "Black Fabrics Experiment in Visible Light",
      "Black Fabrics Experiment in Near Infrared"}},
    {"ChallengePopupMenuA",
     "helvetica",
     16,
     false,
     {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) Energy Per Wavelength", "4) Power Spectrum",
      "5) Power Spectrum", "6) Humans", "7) Ice Cube"}},
    {"ChallengePopupMenuB",
     "helvetica",
     16,
     false,
     {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) UV", "4) Visible Light",
      "5) Sun\u2019s Temperature", "6) Future Sun"}},
    {"ChallengePopupMenuC",
     "Helvetica",
     16,
     false,
     {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"}},
    {"FutureLabel1", "Helvetica", 12, false, {"billions of years [b.y.]"}},
    {"IncomingRadiationCheckBox", "Helvetica", 16, false, {"Absorbed Radiation"}},
    {"OutgoingRadiationCheckBox", "Helvetica", 16, false, {"Emitted Radiation"}},
    {"FutureLabel", "Helvetica", 12, true, {"Future"}},
    {"ChallengeTextAreaA", "System", 18, false, {}},
    {"ChallengeTextAreaB", "System", 18, false, {}},
    {"ChallengeTextAreaC", "System", 18, false, {}},
};

std::vector<std::string> TextsOf(fw::Control& c) {
    std::vector<std::string> texts;
    if (auto* label = dynamic_cast<fw::Label*>(&c)) texts.push_back(label->Text());
    if (auto* box = dynamic_cast<fw::CheckBox*>(&c)) texts.push_back(box->Caption());
    if (auto* popup = dynamic_cast<fw::PopupMenu*>(&c))
        for (int row = 0; row < popup->ListCount(); ++row) texts.push_back(popup->List(row));
    if (auto* panel = dynamic_cast<fw::TabPanel*>(&c))
        for (int page = 0; page < panel->PanelCount(); ++page) texts.push_back(panel->Caption(page));
    return texts;
}

std::string Anchors(const fw::Control& c) {
    return std::string(c.LockLeft() ? "L" : "") + (c.LockTop() ? "T" : "") + (c.LockRight() ? "R" : "") +
           (c.LockBottom() ? "B" : "");
}

class MainWindowTest : public AppTest {
  protected:
    EmitraWindow& Open() { return EmitraWindow::ImplicitInstance(); }
};

TEST_F(MainWindowTest, TheWindowIsDesignedAsTheProgramsOneMainWindow) {
    EmitraWindow& w = Open();
    EXPECT_EQ(w.Title(), "Sableform Radiation");
    EXPECT_EQ(w.Width(), 1024);
    EXPECT_EQ(w.Height(), 768);
    EXPECT_EQ(w.MinWidth(), 1024);
    EXPECT_EQ(w.MinHeight(), 700);
    EXPECT_EQ(w.MaxWidth(), 32000);
    EXPECT_EQ(w.MaxHeight(), 32000);
    EXPECT_EQ(w.BackColor(), fw::RGB(255, 255, 240));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(&EmitraWindow::ImplicitInstance(), &w);
}

TEST_F(MainWindowTest, FortyNineControlsInCreationOrderAtTheirDesignPlaces) {
    EmitraWindow& w = Open();
    ASSERT_EQ(w.Controls().size(), std::size(kControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const ControlDesign& d = kControls[i];
        SCOPED_TRACE(d.name);
        fw::Control& c = *w.Controls()[i];
        EXPECT_EQ(c.Name(), d.name);
        EXPECT_EQ(w._ControlByName(d.name), &c);
        EXPECT_EQ(c.ClassName(), d.cls);
        EXPECT_EQ(c.TabPanelIndex(), d.page + 1);
        EXPECT_EQ(c.InitialParent(), d.page < 0 ? "" : "RadTabPanel");
        EXPECT_EQ(c.Left(), d.left);
        EXPECT_EQ(c.Top(), d.top);
        EXPECT_EQ(c.Width(), d.width);
        EXPECT_EQ(c.Height(), d.height);
        EXPECT_EQ(Anchors(c), d.anchors);
        EXPECT_EQ(c.TabIndex(), d.tab);
        EXPECT_EQ(c.HelpTag(), d.tip);
        EXPECT_TRUE(c.Visible() && c.Enabled() && c.TabStop());
    }
}

TEST_F(MainWindowTest, EachAccessorReachesTheControlRegisteredUnderItsName) {
    EmitraWindow& w = Open();
    const std::pair<const char*, fw::Control*> accessors[] = {
        {"RadTabPanel", &w.RadTabPanel()},
        {"TemperatureScrollBar", &w.TemperatureScrollBar()},
        {"TemperatureLabel", &w.TemperatureLabel()},
        {"TemperatureOutLabel", &w.TemperatureOutLabel()},
        {"ScalePopupMenuA", &w.ScalePopupMenuA()},
        {"BrightnookCanvasA", &w.BrightnookCanvasA()},
        {"EmitraCanvas", &w.EmitraCanvas()},
        {"CompareToPopupMenu", &w.CompareToPopupMenu()},
        {"SunCanvas", &w.SunCanvas()},
        {"DecreaseTemperature1Canvas", &w.DecreaseTemperature1Canvas()},
        {"IncreaseTemperature1Canvas", &w.IncreaseTemperature1Canvas()},
        {"DecreaseTemperature100Canvas", &w.DecreaseTemperature100Canvas()},
        {"IncreaseTemperature100Canvas", &w.IncreaseTemperature100Canvas()},
        {"BrightnookCanvasB", &w.BrightnookCanvasB()},
        {"ScalePopupMenuB", &w.ScalePopupMenuB()},
        {"CurrentSunCheckBox", &w.CurrentSunCheckBox()},
        {"TimeFromNowLabel", &w.TimeFromNowLabel()},
        {"TimeFromNowOutLabel", &w.TimeFromNowOutLabel()},
        {"TimeFromNowScrollBar", &w.TimeFromNowScrollBar()},
        {"DecreaseTimeCanvas", &w.DecreaseTimeCanvas()},
        {"IncreaseTimeCanvas", &w.IncreaseTimeCanvas()},
        {"PastLabel", &w.PastLabel()},
        {"SpectrumCheckBoxA", &w.SpectrumCheckBoxA()},
        {"DetailsCheckBoxA", &w.DetailsCheckBoxA()},
        {"SpectrumCheckBoxB", &w.SpectrumCheckBoxB()},
        {"DetailsCheckBoxB", &w.DetailsCheckBoxB()},
        {"RadiationBudgetCanvas", &w.RadiationBudgetCanvas()},
        {"BudgetCyclePopupMenu", &w.BudgetCyclePopupMenu()},
        {"SpecificHeatLabel", &w.SpecificHeatLabel()},
        {"SpecificHeatOutLabel", &w.SpecificHeatOutLabel()},
        {"CommonMaterialsPopupMenu", &w.CommonMaterialsPopupMenu()},
        {"AlbedoLabel", &w.AlbedoLabel()},
        {"AlbedoOutLabel", &w.AlbedoOutLabel()},
        {"BrightnookCanvasC", &w.BrightnookCanvasC()},
        {"BrightnookCanvas0", &w.BrightnookCanvas0()},
        {"GroundTemperatureCheckBox", &w.GroundTemperatureCheckBox()},
        {"IntroductionCanvas", &w.IntroductionCanvas()},
        {"IntroductionPopupMenu", &w.IntroductionPopupMenu()},
        {"AboutCanvas", &w.AboutCanvas()},
        {"ChallengePopupMenuA", &w.ChallengePopupMenuA()},
        {"ChallengeTextAreaA", &w.ChallengeTextAreaA()},
        {"ChallengePopupMenuB", &w.ChallengePopupMenuB()},
        {"ChallengeTextAreaB", &w.ChallengeTextAreaB()},
        {"ChallengePopupMenuC", &w.ChallengePopupMenuC()},
        {"ChallengeTextAreaC", &w.ChallengeTextAreaC()},
        {"FutureLabel1", &w.FutureLabel1()},
        {"IncomingRadiationCheckBox", &w.IncomingRadiationCheckBox()},
        {"OutgoingRadiationCheckBox", &w.OutgoingRadiationCheckBox()},
        {"FutureLabel", &w.FutureLabel()},
    };
    ASSERT_EQ(std::size(accessors), w.Controls().size());
    for (const auto& [name, control] : accessors) EXPECT_EQ(control, w._ControlByName(name)) << name;
}

TEST_F(MainWindowTest, ControlTextsRowsAndFonts) {
    EmitraWindow& w = Open();
    for (const TextDesign& d : kTexts) {
        SCOPED_TRACE(d.name);
        fw::Control& c = *w._ControlByName(d.name);
        EXPECT_EQ(c.TextFont(), d.font);
        EXPECT_EQ(c.TextSize(), d.size);
        EXPECT_EQ(c.Italic(), d.italic);
        EXPECT_FALSE(c.Bold());
        EXPECT_FALSE(c.Underline());
        if (!d.texts.empty()) {
            EXPECT_EQ(TextsOf(c), d.texts);
        }
    }
}

TEST_F(MainWindowTest, DirectlyAfterCreationNoHandlerHasRun) {
    EmitraWindow& w = Open();
    EXPECT_EQ(w.RadTabPanel().Value(), kOverviewPage);
    EXPECT_EQ(w.TemperatureScrollBar().Value(), 5000);
    EXPECT_EQ(w.TemperatureK, 0.0);  // the scroll bar shows 5000, yet no ValueChanged ran
    EXPECT_EQ(w.TemperatureOutLabel().Text(), "5,000 K");
    EXPECT_EQ(w.TimeFromNowOutLabel().Text(), "0.0 b.y.");
    EXPECT_EQ(w.PeakWavelength, 0.0);
    EXPECT_EQ(w.TotalEnergy, 0.0);
    EXPECT_EQ(w.Emax, 0.0);

    struct Range {
        fw::ScrollBar& bar;
        int minimum, maximum, value, lineStep, pageStep;
    };
    for (const Range& r : {Range{w.TemperatureScrollBar(), 273, 10000, 5000, 1, 1000},
                           Range{w.TimeFromNowScrollBar(), 0, 90, 45, 1, 10}}) {
        SCOPED_TRACE(r.bar.Name());
        EXPECT_EQ(r.bar.Minimum(), r.minimum);
        EXPECT_EQ(r.bar.Maximum(), r.maximum);
        EXPECT_EQ(r.bar.Value(), r.value);
        EXPECT_EQ(r.bar.LineStep(), r.lineStep);
        EXPECT_EQ(r.bar.PageStep(), r.pageStep);
        EXPECT_TRUE(r.bar.LiveScroll());
        EXPECT_TRUE(r.bar.AcceptFocus());
    }
    for (fw::Control* c : w.Controls()) {
        SCOPED_TRACE(c->Name());
        if (auto* popup = dynamic_cast<fw::PopupMenu*>(c)) {
            EXPECT_EQ(popup->ListIndex(), 0);
        }
        if (auto* box = dynamic_cast<fw::CheckBox*>(c)) {
            EXPECT_EQ(box->Value(),
                      c->Name() == "IncomingRadiationCheckBox" || c->Name() == "OutgoingRadiationCheckBox");
        }
        if (auto* canvas = dynamic_cast<fw::Canvas*>(c)) {
            EXPECT_FALSE(canvas->AcceptFocus());
        }
        if (auto* area = dynamic_cast<fw::TextArea*>(c)) {
            EXPECT_FALSE(area->ReadOnly());
            EXPECT_EQ(area->BackColor(), fw::RGB(255, 255, 255));
        }
    }
}

TEST_F(MainWindowTest, FieldsHaveTheirBoundsAndOpenFillsOnlyTheTables) {
    EmitraWindow& w = Open();
    EXPECT_EQ(w.Sf.size(), 100001u);
    for (const auto& row : w.Sfcommon) EXPECT_EQ(row.size(), 100001u);
    EXPECT_EQ(w.CommonObject.size(), 7u);  // one more than the other comparison arrays
    EXPECT_EQ(w.Tcommon.size(), 6u);
    EXPECT_EQ(w.SpectrumF.size(), 14u);
    EXPECT_EQ(w.cSpectrumF.size(), 14u);
    EXPECT_EQ(w.SpectrumEnergy.size(), 14u);

    EXPECT_EQ(w.CR, "\r");
    EXPECT_EQ(w.Tab, "\t");
    EXPECT_EQ(w.SpectrumF,
              (model::BandRow{0, 7, 200, 316, 380, 450, 490, 560, 590, 630, 760, 2500, 10000, 100000}));
    const std::array<fw::Color, 14> colours = {
        fw::RGB(0, 0, 0),       fw::RGB(200, 200, 200), fw::RGB(160, 190, 255), fw::RGB(190, 190, 255),
        fw::RGB(220, 190, 255), fw::RGB(139, 0, 255),   fw::RGB(0, 0, 255),     fw::RGB(0, 255, 0),
        fw::RGB(255, 255, 0),   fw::RGB(255, 127, 0),   fw::RGB(255, 0, 0),     fw::RGB(255, 200, 220),
        fw::RGB(255, 200, 160), fw::RGB(255, 200, 100)};
    EXPECT_EQ(w.cSpectrumF, colours);
    EXPECT_EQ(w.CommonObject, (std::array<std::string, 7>{"", "Sun", "Light Bulb", "Hot Oven",
                                                          "Boiling Water", "Human", "Ice Cube"}));
    EXPECT_EQ(w.Tcommon, (std::array<double, 6>{5700, 3045, 705, 373, 310, 273}));
    // The comparison spectra exist from the open on; the current spectrum does not yet.
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(w.PeakWavelengthCommon[k], 2897769.0 / w.Tcommon[k]) << k;
    EXPECT_EQ(w.Sfcommon[0][501], model::PlanckSample(5700, 501));
    EXPECT_EQ(w.TemperatureK, 0.0);
    EXPECT_EQ(w.Sf[501], 0.0);
    EXPECT_EQ(w.TimeFromNowScrollBar().Value(), 45);
}

TEST_F(MainWindowTest, EachChallengeAreaStartsWithItsIntroductionInHelvetica16) {
    EmitraWindow& w = Open();
    const std::string cr = "\r";
    struct Case {
        fw::TextArea& area;
        std::string text;
    };
    const Case cases[] = {
        {w.ChallengeTextAreaA(), ExploreIntroduction(cr)},
        {w.ChallengeTextAreaB(), PastFutureSunIntroduction(cr)},
        {w.ChallengeTextAreaC(), RadiationBudgetsIntroduction(cr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.Name());
        fw::StyledText& styled = c.area.StyledText();
        EXPECT_EQ(styled.Text(), c.text);
        for (std::int64_t at : {std::int64_t{0}, fw::Len(c.text) / 2, fw::Len(c.text) - 1}) {
            EXPECT_EQ(styled.FontAt(at), "Helvetica") << at;
            EXPECT_EQ(styled.SizeAt(at), 16) << at;
            EXPECT_FALSE(styled.IsBold(at)) << at;
        }
    }
}

TEST(Introductions, AreJoinedFromTheirPiecesAsTheyStand) {
    const std::string cr = "\r";
    EXPECT_EQ(ExploreIntroduction(cr),
              "Explore the sableform radiation emitted from objects with different temperatures, from the "
              "range of of "
              "wavelengths, peak wavelength, total energy, and distribution of wavelengths.\r\rKey terms are "
              "in the "
              "File Menu.");
    EXPECT_TRUE(
        PastFutureSunIntroduction(cr).starts_with("Our Sun has been getting brighter since it formed,"));
    EXPECT_TRUE(PastFutureSunIntroduction(cr).ends_with(
        "drives most Earth's surface processes.\r\rKey terms are in the File Menu."));
    const std::string budgets = RadiationBudgetsIntroduction(cr);
    EXPECT_NE(budgets.find("(conduction,  convection, and latent heat)"), std::string::npos);
    EXPECT_NE(
        budgets.find("during an equinox.\rThe black fabric experiments are useful  to relate to diurnal "
                     "heating cycles.\r\rKey terms are in the File Menu."),
        std::string::npos);
}

TEST_F(MainWindowTest, OpenFitsTheWindowToTheScreenAndCentresIt) {
    struct Case {
        int screenWidth, screenHeight;
        int height, top, left;
    };
    const Case cases[] = {
        {1920, 1080, 768, 176, 448},  // no fit
        {1920, 1079, 768, 175, 448},  // 175.5 truncated
        {1024, 720, 768, -4, 0},      // 720 is not lower than MinHeight + 20: no fit
        {1024, 719, 700, 29, 0},      // fitted to MinHeight, 29.5 truncated
        {1024, 740, 768, 6, 0},       // keeps 768 and reaches below the screen
        {799, 1080, 768, 176, -112},  // narrower than the window: -112.5 truncated toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        screen.width = c.screenWidth;
        screen.height = c.screenHeight;
        EmitraWindow& w = Open();
        EXPECT_EQ(w.Height(), c.height);
        EXPECT_EQ(w.Width(), 1024);
        EXPECT_EQ(w.Top(), c.top);
        EXPECT_EQ(w.Left(), c.left);
        EXPECT_EQ(BigIdeasWindow::ImplicitInstance().Height(), c.height);
        fw::DestroyImplicitWindows();
    }
}

TEST_F(MainWindowTest, ImplicitInstanceDuringOpenIsTheWindowBeingOpened) {
    // Open reads the window's size through ImplicitInstance; a second window would be 768 high again.
    screen.height = 600;
    EmitraWindow& w = Open();
    EXPECT_EQ(w.Height(), 700);
    EXPECT_EQ(&EmitraWindow::ImplicitInstance(), &w);
    EXPECT_EQ(fw::_GetImplicitWindow(EmitraWindow::kClassName), &w);
}

TEST_F(MainWindowTest, ControlsFollowTheirAnchoredEdgesWhenTheWindowIsResized) {
    EmitraWindow& w = Open();
    w.SetWidth(1200);
    w.SetHeight(900);
    w.Relayout();
    const int dx = 176, dy = 132;
    QWidget* content = w.RadTabPanel().Widget()->parentWidget();
    for (const ControlDesign& d : kControls) {
        SCOPED_TRACE(d.name);
        const std::string a = d.anchors;
        const bool l = a.find('L') != std::string::npos, r = a.find('R') != std::string::npos;
        const bool t = a.find('T') != std::string::npos, b = a.find('B') != std::string::npos;
        const QRect expected(l ? d.left : d.left + dx, t ? d.top : d.top + dy,
                             l && r ? d.width + dx : d.width, t && b ? d.height + dy : d.height);
        QWidget* widget = w._ControlByName(d.name)->Widget();
        const QRect actual(widget->mapTo(content, QPoint(0, 0)), widget->size());
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
