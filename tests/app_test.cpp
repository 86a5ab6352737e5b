// The main window: its fields, its 49 controls as designed, what its Open event does (the screen fit and
// centring, the tables, the first challenge texts) and the anchoring of its controls.
#include <optional>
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

using W = EmitraWindow;

/// A control's typed accessor, as a plain function of the window.
template <auto accessor>
fw::Control& Via(W& w) {
    // Each instantiation is its own free function, so a member-function pointer fits the plain
    // function-pointer field of ControlDesign. Calling it returns the typed control as the
    // fw::Control it derives from.
    return (w.*accessor)();
}

/// What a control shows: a label's text, a check box's caption, a popup's rows, a tab panel's captions (none
/// for a text area), and its font.
struct TextDesign {
    // Left empty for a text area. The texts comparison is then skipped and only the font is
    // checked.
    std::vector<std::string> texts;
    const char* font = "Helvetica";
    double size = 16;
    bool italic = false;
};
// Lets a table row give only the texts and take Helvetica 16 upright by default. For example,
// Shows({"Past"}, "Helvetica", 12, true) is PastLabel's 12-point italic.
TextDesign Shows(std::vector<std::string> texts, const char* font = "Helvetica", double size = 16,
                 bool italic = false) {
    return TextDesign{std::move(texts), font, size, italic};
}

// One row of the design table. A row's index in kControls must match its control's index in
// w.Controls(), because the position test pairs them by index.
struct ControlDesign {
    const char* name;
    fw::Control& (*accessor)(W&);
    const char* cls;
    // The test expects TabPanelIndex to be page + 1: -1 gives 0, and the Explore page (1) gives 2.
    int page;  ///< -1: on the window itself
    int left, top, width, height;
    // Written in L, T, R, B order with no other letters, the exact form Anchors() builds, because
    // the two are compared as strings.
    const char* anchors;
    // Tab indexes are counted within each page, so several rows share 0 and 1.
    int tab;
    // An empty string means the control has no help tag.
    const char* tip;
    // Rows without a text design are skipped by the font test.
    std::optional<TextDesign> text = std::nullopt;  ///< none: a canvas or a scroll bar
};

// Help tags shared by several rows; kLogo is on the four Brightnook canvases, one for each of
// pages 0 to 3.
const char* const kLogo = "Click for Big Ideas of Tab";
const char* const kSpectrum = "Add the electromagnetic spectrum to the graph";
const char* const kDetails = "Show temperature, peak wavelength, and total radiation emitted.";
const char* const kChallenge = "Click to select challenges";
const char* const kSurface = "Graph surface temperature";

// Forty-nine rows in creation order. Font names are compared as exact strings, so rows that give
// "helvetica" in lower case expect that spelling from the control.
const ControlDesign kControls[] = {
    {"RadTabPanel", Via<&W::RadTabPanel>, "TabPanel", -1, 0, 10, 1024, 758, "LTRB", 0, "",
     Shows({"Overview", "Explore", "Past/Future Sun", "Radiation Budgets", "About"}, "Helvetica", 18)},
    {"TemperatureScrollBar", Via<&W::TemperatureScrollBar>, "ScrollBar", 1, 846, 176, 120, 16, "TR", 1, ""},
    {"TemperatureLabel", Via<&W::TemperatureLabel>, "Label", 1, 842, 126, 140, 20, "TR", 2, "",
     Shows({"Temperature [K]"})},
    {"TemperatureOutLabel", Via<&W::TemperatureOutLabel>, "Label", 1, 857, 150, 100, 20, "TR", 3, "",
     Shows({"5,000 K"})},
    {"ScalePopupMenuA", Via<&W::ScalePopupMenuA>, "PopupMenu", 1, 810, 50, 200, 20, "TR", 4, "",
     Shows({"Adjusting Linear Scale", "Logarithmic Scale"}, "helvetica")},
    {"BrightnookCanvasA", Via<&W::BrightnookCanvasA>, "Canvas", 1, 835, 693, 150, 55, "RB", 5, kLogo},
    {"EmitraCanvas", Via<&W::EmitraCanvas>, "Canvas", 1, 20, 50, 778, 700, "LTRB", 0, ""},
    {"CompareToPopupMenu", Via<&W::CompareToPopupMenu>, "PopupMenu", 1, 810, 90, 200, 20, "TR", 6,
     "Select common objects to compare",
     Shows(
         {"Compare to", "Sun", "Incandescent Light Bulb", "Hot oven", "Boiling Water", "Human", "Ice Cube"})},
    {"SunCanvas", Via<&W::SunCanvas>, "Canvas", 2, 20, 50, 778, 700, "LTRB", 0, ""},
    {"DecreaseTemperature1Canvas", Via<&W::DecreaseTemperature1Canvas>, "Canvas", 1, 830, 169, 15, 30, "TR",
     7, "Decrease 1 K"},
    {"IncreaseTemperature1Canvas", Via<&W::IncreaseTemperature1Canvas>, "Canvas", 1, 969, 169, 15, 30, "TR",
     8, "Increase 1 K"},
    {"DecreaseTemperature100Canvas", Via<&W::DecreaseTemperature100Canvas>, "Canvas", 1, 810, 159, 20, 50,
     "TR", 9, "Decrease 100 K"},
    {"IncreaseTemperature100Canvas", Via<&W::IncreaseTemperature100Canvas>, "Canvas", 1, 984, 158, 20, 50,
     "TR", 10, "Increase 100 K"},
    {"BrightnookCanvasB", Via<&W::BrightnookCanvasB>, "Canvas", 2, 834, 693, 150, 55, "RB", 1, kLogo},
    {"ScalePopupMenuB", Via<&W::ScalePopupMenuB>, "PopupMenu", 2, 810, 50, 200, 20, "TR", 2, "",
     Shows({"Adjusting Linear Scale", "Logarithmic Scale"})},
    {"CurrentSunCheckBox", Via<&W::CurrentSunCheckBox>, "CheckBox", 2, 810, 85, 200, 20, "TR", 3,
     "Compare to today's Sun", Shows({"Show Current Sun"})},
    {"TimeFromNowLabel", Via<&W::TimeFromNowLabel>, "Label", 2, 834, 119, 154, 20, "TR", 4, "",
     Shows({"Time From Present"})},
    {"TimeFromNowOutLabel", Via<&W::TimeFromNowOutLabel>, "Label", 2, 860, 203, 100, 20, "TR", 5, "",
     Shows({"0.0 b.y."})},
    {"TimeFromNowScrollBar", Via<&W::TimeFromNowScrollBar>, "ScrollBar", 2, 825, 176, 170, 16, "TR", 6, ""},
    {"DecreaseTimeCanvas", Via<&W::DecreaseTimeCanvas>, "Canvas", 2, 810, 169, 15, 30, "TR", 7,
     "Decrease time 0.1 b.y."},
    {"IncreaseTimeCanvas", Via<&W::IncreaseTimeCanvas>, "Canvas", 2, 996, 169, 15, 30, "TR", 8,
     "Increase time 0.1 b.y."},
    {"PastLabel", Via<&W::PastLabel>, "Label", 2, 810, 204, 40, 20, "TR", 10, "",
     Shows({"Past"}, "Helvetica", 12, true)},
    {"SpectrumCheckBoxA", Via<&W::SpectrumCheckBoxA>, "CheckBox", 1, 810, 226, 100, 20, "TR", 13, kSpectrum,
     Shows({"Spectrum"})},
    {"DetailsCheckBoxA", Via<&W::DetailsCheckBoxA>, "CheckBox", 1, 924, 225, 80, 22, "TR", 14, kDetails,
     Shows({"Details"})},
    {"SpectrumCheckBoxB", Via<&W::SpectrumCheckBoxB>, "CheckBox", 2, 810, 248, 100, 20, "TR", 11, kSpectrum,
     Shows({"Spectrum"})},
    {"DetailsCheckBoxB", Via<&W::DetailsCheckBoxB>, "CheckBox", 2, 929, 248, 80, 20, "TR", 12, kDetails,
     Shows({"Details"})},
    {"RadiationBudgetCanvas", Via<&W::RadiationBudgetCanvas>, "Canvas", 3, 20, 48, 778, 700, "LTRB", 0, ""},
    {"BudgetCyclePopupMenu", Via<&W::BudgetCyclePopupMenu>, "PopupMenu", 3, 810, 48, 200, 20, "TR", 1, "",
     Shows({"Night/Day Cycle", "Black Fabric Experiment"})},
    {"SpecificHeatLabel", Via<&W::SpecificHeatLabel>, "Label", 3, 810, 125, 110, 20, "TR", 3, "",
     Shows({"Specific Heat"})},
    {"SpecificHeatOutLabel", Via<&W::SpecificHeatOutLabel>, "Label", 3, 810, 150, 110, 20, "TR", 4, "",
     Shows({"2000 J/kg*K"})},
    {"CommonMaterialsPopupMenu", Via<&W::CommonMaterialsPopupMenu>, "PopupMenu", 3, 810, 90, 200, 20, "TR", 5,
     "Select different objects", Shows({"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"})},
    {"AlbedoLabel", Via<&W::AlbedoLabel>, "Label", 3, 932, 125, 80, 20, "TR", 7, "", Shows({"Albedo"})},
    {"AlbedoOutLabel", Via<&W::AlbedoOutLabel>, "Label", 3, 932, 150, 80, 20, "TR", 8, "", Shows({"0.5"})},
    {"BrightnookCanvasC", Via<&W::BrightnookCanvasC>, "Canvas", 3, 836, 693, 150, 55, "RB", 9, kLogo},
    {"BrightnookCanvas0", Via<&W::BrightnookCanvas0>, "Canvas", 0, 854, 693, 150, 55, "RB", 0, kLogo},
    {"GroundTemperatureCheckBox", Via<&W::GroundTemperatureCheckBox>, "CheckBox", 3, 824, 245, 180, 20, "TR",
     10, kSurface, Shows({"Surface Temperature"})},
    {"IntroductionCanvas", Via<&W::IntroductionCanvas>, "Canvas", 0, 51, 86, 923, 561, "LTRB", 1, ""},
    {"IntroductionPopupMenu", Via<&W::IntroductionPopupMenu>, "PopupMenu", 0, 352, 693, 400, 20, "LRB", 2, "",
     Shows({"Overview of Sableform Radiation", "Landscape viewed in Visible Light",
            "Landscape viewed in Red Light", "Landscape viewed in Green Light",
            "Landscape viewed in Blue Light", "Landscape viewed in Near Infrared",
            "Black Fabrics Experiment in Visible Light", "Black Fabrics Experiment in Near Infrared"})},
    {"AboutCanvas", Via<&W::AboutCanvas>, "Canvas", 4, 20, 50, 984, 684, "LTRB", 0, ""},
    {"ChallengePopupMenuA", Via<&W::ChallengePopupMenuA>, "PopupMenu", 1, 810, 267, 200, 20, "TR", 15,
     kChallenge,
     Shows({"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) Energy Per Wavelength",
            "4) Power Spectrum", "5) Power Spectrum", "6) Humans", "7) Ice Cube"},
           "helvetica")},
    {"ChallengeTextAreaA", Via<&W::ChallengeTextAreaA>, "TextArea", 1, 810, 306, 200, 374, "TRB", 16, "",
     Shows({}, "System", 18)},
    {"ChallengePopupMenuB", Via<&W::ChallengePopupMenuB>, "PopupMenu", 2, 810, 283, 200, 20, "TR", 13,
     kChallenge,
     Shows({"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) UV", "4) Visible Light",
            "5) Sun\u2019s Temperature", "6) Future Sun"},
           "helvetica")},
    {"ChallengeTextAreaB", Via<&W::ChallengeTextAreaB>, "TextArea", 2, 810, 315, 200, 369, "TRB", 14, "",
     Shows({}, "System", 18)},
    {"ChallengePopupMenuC", Via<&W::ChallengePopupMenuC>, "PopupMenu", 3, 810, 275, 200, 20, "TR", 11,
     kChallenge, Shows({"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"})},
    {"ChallengeTextAreaC", Via<&W::ChallengeTextAreaC>, "TextArea", 3, 810, 306, 200, 375, "TRB", 12, "",
     Shows({}, "System", 18)},
    {"FutureLabel1", Via<&W::FutureLabel1>, "Label", 2, 839, 137, 142, 20, "TR", 15, "",
     Shows({"billions of years [b.y.]"}, "Helvetica", 12)},
    {"IncomingRadiationCheckBox", Via<&W::IncomingRadiationCheckBox>, "CheckBox", 3, 824, 185, 180, 20, "TR",
     13, "Graph absorbed radiation", Shows({"Absorbed Radiation"})},
    {"OutgoingRadiationCheckBox", Via<&W::OutgoingRadiationCheckBox>, "CheckBox", 3, 824, 217, 180, 20, "TR",
     14, "Graph emitted radiation", Shows({"Emitted Radiation"})},
    {"FutureLabel", Via<&W::FutureLabel>, "Label", 2, 972, 204, 40, 20, "TR", 16, "",
     Shows({"Future"}, "Helvetica", 12, true)},
};

// Collects what a control shows, chosen by its dynamic type. A canvas, scroll bar or text area
// matches none of the casts and gives an empty list.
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

// Builds the lock letters in the fixed order L, T, R, B. A top-and-right lock gives "TR", and a
// control with no locks gives "".
std::string Anchors(const fw::Control& c) {
    return std::string(c.LockLeft() ? "L" : "") + (c.LockTop() ? "T" : "") + (c.LockRight() ? "R" : "") +
           (c.LockBottom() ? "B" : "");
}

// Open() asks for the implicit instance. After fw::DestroyImplicitWindows() the next call opens a
// fresh window, which the screen-fit test relies on.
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
    // A second request must return the same object, not open another window.
    EXPECT_EQ(&EmitraWindow::ImplicitInstance(), &w);
}

TEST_F(MainWindowTest, FortyNineControlsInCreationOrderAtTheirDesignPlaces) {
    EmitraWindow& w = Open();
    // ASSERT rather than EXPECT, so a count mismatch stops the test before the loop indexes past
    // the end of Controls().
    ASSERT_EQ(w.Controls().size(), std::size(kControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const ControlDesign& d = kControls[i];
        SCOPED_TRACE(d.name);
        fw::Control& c = *w.Controls()[i];
        EXPECT_EQ(c.Name(), d.name);
        // Lookup by name must return the very control found at this creation index.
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
        // Every control starts visible, enabled and a tab stop, canvases included, even though
        // canvases refuse focus.
        EXPECT_TRUE(c.Visible() && c.Enabled() && c.TabStop());
    }
}

TEST_F(MainWindowTest, EachAccessorReachesTheControlRegisteredUnderItsName) {
    EmitraWindow& w = Open();
    // Equal counts ensure every registered control is reached by some accessor. Comparing
    // addresses catches an accessor that returns a different control of the same class.
    ASSERT_EQ(std::size(kControls), w.Controls().size());
    for (const ControlDesign& d : kControls) EXPECT_EQ(&d.accessor(w), w._ControlByName(d.name)) << d.name;
}

TEST_F(MainWindowTest, ControlTextsRowsAndFonts) {
    EmitraWindow& w = Open();
    for (const ControlDesign& control : kControls) {
        // Canvases and scroll bars have no text design and are skipped.
        if (!control.text) continue;
        const TextDesign& d = *control.text;
        SCOPED_TRACE(control.name);
        fw::Control& c = *w._ControlByName(control.name);
        EXPECT_EQ(c.TextFont(), d.font);
        EXPECT_EQ(c.TextSize(), d.size);
        EXPECT_EQ(c.Italic(), d.italic);
        EXPECT_FALSE(c.Bold());
        EXPECT_FALSE(c.Underline());
        // Text areas carry no texts here; their starting contents are checked in the introduction
        // test.
        if (!d.texts.empty()) {
            EXPECT_EQ(TextsOf(c), d.texts);
        }
    }
}

TEST_F(MainWindowTest, DirectlyAfterCreationNoHandlerHasRun) {
    EmitraWindow& w = Open();
    // The panel starts on the Overview page, as designed.
    EXPECT_EQ(w.RadTabPanel().Value(), kOverviewPage);
    EXPECT_EQ(w.TemperatureScrollBar().Value(), 5000);
    EXPECT_EQ(w.TemperatureK, 0.0);  // the scroll bar shows 5000, yet no ValueChanged ran
    // The labels still show their design-time texts, because no handler has rewritten them.
    EXPECT_EQ(w.TemperatureOutLabel().Text(), "5,000 K");
    EXPECT_EQ(w.TimeFromNowOutLabel().Text(), "0.0 b.y.");
    EXPECT_EQ(w.PeakWavelength, 0.0);
    EXPECT_EQ(w.TotalEnergy, 0.0);
    EXPECT_EQ(w.Emax, 0.0);

    struct Range {
        fw::ScrollBar& bar;
        int minimum, maximum, value, lineStep, pageStep;
    };
    // Temperature runs from 273 to 10000 and starts at 5000, stepping 1 per line and 1000 per
    // page. Time runs from 0 to 90 and starts at 45, stepping 1 and 10.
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
    // Checks each remaining control by its dynamic type: every popup starts on row 0.
    for (fw::Control* c : w.Controls()) {
        SCOPED_TRACE(c->Name());
        if (auto* popup = dynamic_cast<fw::PopupMenu*>(c)) {
            EXPECT_EQ(popup->ListIndex(), 0);
        }
        if (auto* box = dynamic_cast<fw::CheckBox*>(c)) {
            // Only the two radiation check boxes start checked; every other check box starts
            // clear.
            EXPECT_EQ(box->Value(),
                      c->Name() == "IncomingRadiationCheckBox" || c->Name() == "OutgoingRadiationCheckBox");
        }
        if (auto* canvas = dynamic_cast<fw::Canvas*>(c)) {
            // Canvases never take keyboard focus, unlike the scroll bars above.
            EXPECT_FALSE(canvas->AcceptFocus());
        }
        if (auto* area = dynamic_cast<fw::TextArea*>(c)) {
            // Text areas stay editable with a white background.
            EXPECT_FALSE(area->ReadOnly());
            EXPECT_EQ(area->BackColor(), fw::RGB(255, 255, 255));
        }
    }
}

TEST_F(MainWindowTest, FieldsHaveTheirBoundsAndOpenFillsOnlyTheTables) {
    EmitraWindow& w = Open();
    // 100001 entries cover indexes 0 to 100000, the last entry of SpectrumF.
    EXPECT_EQ(w.Sf.size(), 100001u);
    for (const auto& row : w.Sfcommon) EXPECT_EQ(row.size(), 100001u);
    EXPECT_EQ(w.CommonObject.size(), 7u);  // one more than the other comparison arrays
    EXPECT_EQ(w.Tcommon.size(), 6u);
    EXPECT_EQ(w.SpectrumF.size(), 14u);
    EXPECT_EQ(w.cSpectrumF.size(), 14u);
    EXPECT_EQ(w.SpectrumEnergy.size(), 14u);

    // One-character separators used when texts are built.
    EXPECT_EQ(w.CR, "\r");
    EXPECT_EQ(w.Tab, "\t");
    // Fourteen increasing band edges; cSpectrumF holds one colour for each, in the same order.
    EXPECT_EQ(w.SpectrumF,
              (model::BandRow{0, 7, 200, 316, 380, 450, 490, 560, 590, 630, 760, 2500, 10000, 100000}));
    const std::array<fw::Color, 14> colours = {
        fw::RGB(0, 0, 0),       fw::RGB(200, 200, 200), fw::RGB(160, 190, 255), fw::RGB(190, 190, 255),
        fw::RGB(220, 190, 255), fw::RGB(139, 0, 255),   fw::RGB(0, 0, 255),     fw::RGB(0, 255, 0),
        fw::RGB(255, 255, 0),   fw::RGB(255, 127, 0),   fw::RGB(255, 0, 0),     fw::RGB(255, 200, 220),
        fw::RGB(255, 200, 160), fw::RGB(255, 200, 100)};
    EXPECT_EQ(w.cSpectrumF, colours);
    // Index 0 is empty, so object names sit one place after their temperatures. "Sun" is
    // CommonObject[1] and its 5700 is Tcommon[0], matching the compare popup, whose row 0 is
    // "Compare to".
    EXPECT_EQ(w.CommonObject, (std::array<std::string, 7>{"", "Sun", "Light Bulb", "Hot Oven",
                                                          "Boiling Water", "Human", "Ice Cube"}));
    EXPECT_EQ(w.Tcommon, (std::array<double, 6>{5700, 3045, 705, 373, 310, 273}));
    // The comparison spectra exist from the open on; the current spectrum does not yet.
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(w.PeakWavelengthCommon[k], 2897769.0 / w.Tcommon[k]) << k;
    // An exact comparison, so the table must be filled by the same PlanckSample computation.
    EXPECT_EQ(w.Sfcommon[0][501], model::PlanckSample(5700, 501));
    EXPECT_EQ(w.TemperatureK, 0.0);
    // The current spectrum stays zero until a temperature handler runs.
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
        // Samples the first, middle and last characters, so a style applied to only part of the
        // text would show.
        for (std::int64_t at : {std::int64_t{0}, fw::Len(c.text) / 2, fw::Len(c.text) - 1}) {
            EXPECT_EQ(styled.FontAt(at), "Helvetica") << at;
            EXPECT_EQ(styled.SizeAt(at), 16) << at;
            EXPECT_FALSE(styled.IsBold(at)) << at;
        }
    }
}

// Compares exact text, spacing and repeated words as they stand. Any edit to the pieces changes
// the result.
TEST(Introductions, AreJoinedFromTheirPiecesAsTheyStand) {
    const std::string cr = "\r";
    // The separator passed in doubles as the paragraph break, so "\r\r" sets the key-terms line
    // apart.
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

// Read from the cases: the height drops to MinHeight only when the screen is lower than 720. Top
// is (screen height − height) / 2 + 20 and left is (screen width − 1024) / 2, each truncated. For
// 1079: (1079 − 768) / 2 + 20 = 175.5, giving 175.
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
        // The Big Ideas window takes the main window's fitted height.
        EXPECT_EQ(BigIdeasWindow::ImplicitInstance().Height(), c.height);
        // Discards the window so the next Open() fits it again to the new screen size.
        fw::DestroyImplicitWindows();
    }
}

TEST_F(MainWindowTest, ImplicitInstanceDuringOpenIsTheWindowBeingOpened) {
    // Open reads the window's size through ImplicitInstance; a second window would be 768 high again.
    screen.height = 600;
    // 600 is lower than 720, so the window is fitted to its minimum of 700.
    EmitraWindow& w = Open();
    EXPECT_EQ(w.Height(), 700);
    EXPECT_EQ(&EmitraWindow::ImplicitInstance(), &w);
    EXPECT_EQ(fw::_GetImplicitWindow(EmitraWindow::kClassName), &w);
}

// Resizing from 1024 × 768 to 1200 × 900 gives dx = 176 and dy = 132.
TEST_F(MainWindowTest, ControlsFollowTheirAnchoredEdgesWhenTheWindowIsResized) {
    EmitraWindow& w = Open();
    w.SetWidth(1200);
    w.SetHeight(900);
    // Lays the controls out again so their anchors apply to the new size.
    w.Relayout();
    const int dx = 176, dy = 132;
    // Positions are measured in the coordinates of the tab panel's parent, the same frame the
    // design table uses, even for controls placed inside a page.
    QWidget* content = w.RadTabPanel().Widget()->parentWidget();
    for (const ControlDesign& d : kControls) {
        SCOPED_TRACE(d.name);
        const std::string a = d.anchors;
        const bool l = a.find('L') != std::string::npos, r = a.find('R') != std::string::npos;
        const bool t = a.find('T') != std::string::npos, b = a.find('B') != std::string::npos;
        // An edge that is not locked moves by the whole delta, and locking both sides stretches.
        // For example, TemperatureScrollBar ("TR") moves from left 846 to 1022 and keeps width
        // 120. EmitraCanvas ("LTRB") grows from 778 × 700 to 954 × 832.
        const QRect expected(l ? d.left : d.left + dx, t ? d.top : d.top + dy,
                             l && r ? d.width + dx : d.width, t && b ? d.height + dy : d.height);
        QWidget* widget = w._ControlByName(d.name)->Widget();
        // mapTo gives the widget's origin in the content frame; the size comes from the widget
        // itself.
        const QRect actual(widget->mapTo(content, QPoint(0, 0)), widget->size());
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
