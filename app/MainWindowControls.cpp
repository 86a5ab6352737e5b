// The main window's 49 controls: their design properties, the order they are created in, and the handler
// each of their events calls. Each control is created, given its design values and only then connected to
// its handlers, so building the window runs no handler.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DesignLists.h"
#include "app/EmitraWindow.h"
#include "app/Pictures.h"
#include "lessons/Pages.h"
#include "model/ComparisonObjects.h"

namespace {

using design::B;
using design::L;
using design::Placement;
using design::R;
using design::T;

// ---- Design values ----------------------------------------------------------------------------------

constexpr std::uint32_t kWhite = 0x00FFFFFF;
// Shared by the four logo canvases, one per page except About, so their tooltip text changes in
// one place.
const char* const kLogoTip = "Click for Big Ideas of Tab";
// Shared by the three challenge popups on the Explore, Past/Future Sun and Radiation Budgets
// pages.
const char* const kChallengeTip = "Click to select challenges";
// Used by both Spectrum check boxes, A on Explore and B on Past/Future Sun; the Details tip below
// is shared the same way.
const char* const kSpectrumTip = "Add the electromagnetic spectrum to the graph";
const char* const kDetailsTip = "Show temperature, peak wavelength, and total radiation emitted.";

/// Rows of a popup, or panels of a tab panel, as one text separated by line breaks.
std::string Lines(const std::vector<std::string>& rows) {
    // A break goes in only before a row that follows another, so there is no trailing break:
    // {"Grass", "Sand"} gives "Grass\nSand", and an empty list gives an empty text.
    std::string text;
    for (const std::string& row : rows) {
        if (!text.empty()) text += '\n';
        text += row;
    }
    return text;
}

// The tab panel is placed with design::kOnWindow instead of a page, spans the window below a
// 10-point top margin, and opens on kOverviewPage, the first of its five panels.
std::string TabPanelDesign() {
    auto list = design::Common({0, 10, 1024, 758, L | T | R | B, 0, design::kOnWindow}, false);
    list.String("Panels", Lines({"Overview", "Explore", "Past/Future Sun", "Radiation Budgets", "About"}))
        .Integer("Value", kOverviewPage)
        .Boolean("SmallTabs", false);
    // Only the size is given; the font's other fields keep their defaults from design::Font.
    design::AddFont(list, {.size = 18});
    return list.Bytes();
}

/// Canvases are transparent: where they paint nothing, the page behind them shows.
std::string CanvasDesign(const Placement& p) {
    auto list = design::Common(p, true);
    list.Boolean("AcceptFocus", false)
        .Boolean("AcceptTabs", false)
        .Boolean("EraseBackground", true)
        .Boolean("DoubleBuffer", false)
        .Boolean("UseFocusRing", true);
    return list.Bytes();
}

// With no arguments this is a centred, single-line label in the default font; the three named
// styles below change one or two fields each.
struct LabelStyle {
    design::Font font{};
    int align = 1;  ///< 0 left, 1 centred
    bool multiline = false;
};

// Every label has black, unselectable text; the text is only its initial value, and a handler can
// replace it later.
std::string LabelDesign(const Placement& p, const char* text, const LabelStyle& style = {}) {
    auto list = design::Common(p, false);
    list.String("Text", text)
        .Color("TextColor", design::kBlack)
        .Integer("TextAlign", style.align)
        .Boolean("Multiline", style.multiline)
        .Boolean("Selectable", false);
    design::AddNoDataBinding(list);
    design::AddFont(list, style.font);
    return list.Bytes();
}

// ListIndex 0 selects the first row, so each popup opens on its first row, for example "Compare
// to" or "Challenges". Rows stay in the given order, so a handler's list index is the row's
// position in `rows`.
std::string PopupDesign(const Placement& p, const std::vector<std::string>& rows,
                        const char* fontName = "Helvetica") {
    auto list = design::Common(p, false);
    list.String("InitialValue", Lines(rows)).Integer("ListIndex", 0);
    design::AddNoDataBinding(list);
    design::AddFont(list, {.name = fontName});
    return list.Bytes();
}

// State and Value both come from `checked`, so they always agree; only the Absorbed and Emitted
// Radiation boxes pass true.
std::string CheckBoxDesign(const Placement& p, const char* caption, bool checked = false) {
    auto list = design::Common(p, false);
    list.String("Caption", caption).Integer("State", checked ? 1 : 0).Boolean("Value", checked);
    design::AddNoDataBinding(list);
    design::AddFont(list, {});
    return list.Bytes();
}

/// "Compare to", then the comparison objects as the popup names them.
std::vector<std::string> CompareToRows() {
    // The heading takes row 0, so comparison object k sits at row k + 1, the same offset
    // Event_Open uses when it fills CommonObject.
    std::vector<std::string> rows = {"Compare to"};
    for (const model::ComparisonObject& object : model::kComparisonObjects)
        rows.emplace_back(object.popupRow);
    return rows;
}

// The five scroll bar integers, in the order ScrollBarDesign writes them.
struct Range {
    int minimum, maximum, value, lineStep, pageStep;
};

std::string ScrollBarDesign(const Placement& p, const Range& r) {
    auto list = design::Common(p, false);
    list.Integer("Minimum", r.minimum)
        .Integer("Maximum", r.maximum)
        .Integer("Value", r.value)
        .Integer("LineStep", r.lineStep)
        .Integer("PageStep", r.pageStep)
        .Boolean("LiveScroll", true)
        .Boolean("AcceptFocus", true);
    return list.Bytes();
}

/// The challenge text areas: black on white.
std::string ChallengeAreaDesign(const Placement& p) {
    // System font at size 18, with kWhite as the third argument of design::TextAreaDesign; the
    // three challenge areas differ only in placement.
    return design::TextAreaDesign(p, {.name = "System", .size = 18}, kWhite);
}

// Size 12 and the default alignment of 1, so centred; used for the "billions of years" caption.
const LabelStyle kSmallCentred{.font = {.size = 12}};
// Size 12, italic, left-aligned; used for the "Past" and "Future" captions on the Sun page.
const LabelStyle kSmallItalicLeft{.font = {.size = 12, .italic = true}, .align = 0};
const LabelStyle kMultiline{.multiline = true};

// ---- Creating a control ------------------------------------------------------------------------------

using W = EmitraWindow;

// Connecting an event to the window's handler of it: a tab panel's and a popup's Change, a scroll bar's
// ValueChanged, a check box's Action, a canvas's Paint and MouseDown.

template <class Sender>
void Connect(W& w, fw::TabPanel& c, void (W::*change)(Sender&)) {
    // std::bind_front binds the window as the object, so the framework's call passes only the
    // control. Sender is deduced from the handler's parameter.
    c.SetChangeHandler(std::bind_front(change, &w));
}
template <class Sender>
void Connect(W& w, fw::PopupMenu& c, void (W::*change)(Sender&)) {
    c.SetChangeHandler(std::bind_front(change, &w));
}
template <class Sender>
void Connect(W& w, fw::ScrollBar& c, void (W::*valueChanged)(Sender&)) {
    c.SetValueChangedHandler(std::bind_front(valueChanged, &w));
}
template <class Sender>
void Connect(W& w, fw::CheckBox& c, void (W::*action)(Sender&)) {
    c.SetActionHandler(std::bind_front(action, &w));
}
// The two canvas overloads are not templates. Overload resolution picks the setter from the member
// pointer's type: void with Graphics means Paint, bool with two ints means MouseDown.
void Connect(W& w, fw::Canvas& c, void (W::*paint)(fw::Canvas&, fw::Graphics&)) {
    c.SetPaintHandler(std::bind_front(paint, &w));
}
void Connect(W& w, fw::Canvas& c, bool (W::*mouseDown)(fw::Canvas&, int, int)) {
    c.SetMouseDownHandler(std::bind_front(mouseDown, &w));
}

/// Creates a control, registers it under its name, keeps it in `kept`, applies its design properties
/// and then connects its events to the handlers, in the order given.
template <class C, class... Handlers>
void Add(W& w, C*& kept, const char* name, const std::string& design, Handlers... handlers) {
    // _AddControl hands back the base reference of the object just created, so the cast to C is to
    // its real type. `kept` is set before anything else, so the member pointer is valid for the
    // steps that follow.
    kept = &static_cast<C&>(w._AddControl(name, std::make_unique<C>()));
    // Properties are applied before the fold connects any handler. The fold then connects the
    // handlers left to right, for example Paint before MouseDown on the arrow canvases.
    fw::_SetProperties(*kept, design);
    (Connect(w, *kept, handlers), ...);
}

/// A chart canvas: its chart paints every pixel of it, from the white background on, so nothing is erased
/// underneath first.
void AddChart(W& w, fw::Canvas*& kept, const char* name, const std::string& design,
              void (W::*paint)(fw::Canvas&, fw::Graphics&)) {
    Add(w, kept, name, design, paint);
    // Set after Add, so it is the last step for a chart canvas. The other canvases keep background
    // erasure.
    kept->SetPaintCoversCanvas(true);
}

/// A logo canvas: its backdrop, the logo, is set before its design properties; a click opens Big Ideas.
void AddLogo(W& w, fw::Canvas*& kept, const char* name, const std::string& design,
             bool (W::*mouseDown)(fw::Canvas&, int, int)) {
    // Add cannot be used here: the backdrop has to be set between creation and the design
    // properties. All four logos get the same Picture object from the Brightnooksmall slot.
    kept = &static_cast<fw::Canvas&>(w._AddControl(name, std::make_unique<fw::Canvas>()));
    kept->SetBackdrop(Brightnooksmall());
    fw::_SetProperties(*kept, design);
    Connect(w, *kept, mouseDown);
}

}  // namespace

// The two halves run in order, so controls are created 1 to 49 in the order listed.
void EmitraWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// Controls 1 to 30.
void EmitraWindow::_CreateControls0() {
    W& w = *this;
    // 273 K to 10,000 K, starting at 5,000 K, moving 1 K per line step and 1,000 K per page step.
    const Range kTemperatureRange{273, 10000, 5000, 1, 1000};  // [K]
    // Each unit is 0.1 billion years, so 0 is 4.5 b.y. in the past, 90 is 4.5 b.y. ahead, and the
    // middle value 45 is the present.
    const Range kTimeRange{0, 90, 45, 1, 10};                  // tenths of a billion years; 45 is now

    // The tab panel is created first and is connected to RadTabPanel_Change, which rebuilds the
    // shared spectrum when Explore or Past/Future Sun is shown.
    Add(w, radTabPanel_, "RadTabPanel", TabPanelDesign(), &W::RadTabPanel_Change);
    Add(w, temperatureScrollBar_, "TemperatureScrollBar",
        ScrollBarDesign({846, 176, 120, 16, T | R, 1, kExplorePage}, kTemperatureRange),
        &W::TemperatureScrollBar_ValueChanged);
    Add(w, temperatureLabel_, "TemperatureLabel",
        LabelDesign({842, 126, 140, 20, T | R, 2, kExplorePage}, "Temperature [K]"));
    Add(w, temperatureOutLabel_, "TemperatureOutLabel",
        LabelDesign({857, 150, 100, 20, T | R, 3, kExplorePage}, "5,000 K"));
    Add(w, scalePopupMenuA_, "ScalePopupMenuA",
        PopupDesign({810, 50, 200, 20, T | R, 4, kExplorePage},
                    {"Adjusting Linear Scale", "Logarithmic Scale"}, "helvetica"),
        &W::ScalePopupMenuA_Change);
    AddLogo(w, brightnookCanvasA_, "BrightnookCanvasA",
            CanvasDesign({835, 693, 150, 55, R | B, 5, kExplorePage, kLogoTip}),
            &W::BrightnookCanvasA_MouseDown);
    // The Explore and Sun charts share this 778 by 700 placement on their own pages; the budgets
    // chart below sits 2 points higher, at 48.
    AddChart(w, emitraCanvas_, "EmitraCanvas",
             CanvasDesign({20, 50, 778, 700, L | T | R | B, 0, kExplorePage}), &W::EmitraCanvas_Paint);
    Add(w, compareToPopupMenu_, "CompareToPopupMenu",
        PopupDesign({810, 90, 200, 20, T | R, 6, kExplorePage, "Select common objects to compare"},
                    CompareToRows()),
        &W::CompareToPopupMenu_Change);
    AddChart(w, sunCanvas_, "SunCanvas", CanvasDesign({20, 50, 778, 700, L | T | R | B, 0, kSunPage}),
             &W::SunCanvas_Paint);
    // The four arrow canvases flank the temperature bar, which runs from 846 to 966. The 1 K
    // arrows touch it at 830 and 969, and the 100 K arrows sit outside them at 810 and 984.
    Add(w, decreaseTemperature1Canvas_, "DecreaseTemperature1Canvas",
        CanvasDesign({830, 169, 15, 30, T | R, 7, kExplorePage, "Decrease 1 K"}),
        &W::DecreaseTemperature1Canvas_Paint, &W::DecreaseTemperature1Canvas_MouseDown);
    Add(w, increaseTemperature1Canvas_, "IncreaseTemperature1Canvas",
        CanvasDesign({969, 169, 15, 30, T | R, 8, kExplorePage, "Increase 1 K"}),
        &W::IncreaseTemperature1Canvas_Paint, &W::IncreaseTemperature1Canvas_MouseDown);
    Add(w, decreaseTemperature100Canvas_, "DecreaseTemperature100Canvas",
        CanvasDesign({810, 159, 20, 50, T | R, 9, kExplorePage, "Decrease 100 K"}),
        &W::DecreaseTemperature100Canvas_Paint, &W::DecreaseTemperature100Canvas_MouseDown);
    Add(w, increaseTemperature100Canvas_, "IncreaseTemperature100Canvas",
        CanvasDesign({984, 158, 20, 50, T | R, 10, kExplorePage, "Increase 100 K"}),
        &W::IncreaseTemperature100Canvas_Paint, &W::IncreaseTemperature100Canvas_MouseDown);
    AddLogo(w, brightnookCanvasB_, "BrightnookCanvasB",
            CanvasDesign({834, 693, 150, 55, R | B, 1, kSunPage, kLogoTip}), &W::BrightnookCanvasB_MouseDown);
    Add(w, scalePopupMenuB_, "ScalePopupMenuB",
        PopupDesign({810, 50, 200, 20, T | R, 2, kSunPage}, {"Adjusting Linear Scale", "Logarithmic Scale"}),
        &W::ScalePopupMenuB_Change);
    // Starts unchecked, so the Sun chart opens without today's Sun for comparison.
    Add(w, currentSunCheckBox_, "CurrentSunCheckBox",
        CheckBoxDesign({810, 85, 200, 20, T | R, 3, kSunPage, "Compare to today's Sun"}, "Show Current Sun"),
        &W::CurrentSunCheckBox_Action);
    Add(w, timeFromNowLabel_, "TimeFromNowLabel",
        LabelDesign({834, 119, 154, 20, T | R, 4, kSunPage}, "Time From Present"));
    // "0.0 b.y." matches the time bar's middle value of 45, the present.
    Add(w, timeFromNowOutLabel_, "TimeFromNowOutLabel",
        LabelDesign({860, 203, 100, 20, T | R, 5, kSunPage}, "0.0 b.y."));
    Add(w, timeFromNowScrollBar_, "TimeFromNowScrollBar",
        ScrollBarDesign({825, 176, 170, 16, T | R, 6, kSunPage}, kTimeRange),
        &W::TimeFromNowScrollBar_ValueChanged);
    // The time arrows sit at 810 and 996, just outside the bar's span from 825 to 995.
    Add(w, decreaseTimeCanvas_, "DecreaseTimeCanvas",
        CanvasDesign({810, 169, 15, 30, T | R, 7, kSunPage, "Decrease time 0.1 b.y."}),
        &W::DecreaseTimeCanvas_Paint, &W::DecreaseTimeCanvas_MouseDown);
    Add(w, increaseTimeCanvas_, "IncreaseTimeCanvas",
        CanvasDesign({996, 169, 15, 30, T | R, 8, kSunPage, "Increase time 0.1 b.y."}),
        &W::IncreaseTimeCanvas_Paint, &W::IncreaseTimeCanvas_MouseDown);
    // Pairs with FutureLabel, the last control, placed at 972 on the other side of the time bar.
    Add(w, pastLabel_, "PastLabel",
        LabelDesign({810, 204, 40, 20, T | R, 10, kSunPage}, "Past", kSmallItalicLeft));
    Add(w, spectrumCheckBoxA_, "SpectrumCheckBoxA",
        CheckBoxDesign({810, 226, 100, 20, T | R, 13, kExplorePage, kSpectrumTip}, "Spectrum"),
        &W::SpectrumCheckBoxA_Action);
    Add(w, detailsCheckBoxA_, "DetailsCheckBoxA",
        CheckBoxDesign({924, 225, 80, 22, T | R, 14, kExplorePage, kDetailsTip}, "Details"),
        &W::DetailsCheckBoxA_Action);
    Add(w, spectrumCheckBoxB_, "SpectrumCheckBoxB",
        CheckBoxDesign({810, 248, 100, 20, T | R, 11, kSunPage, kSpectrumTip}, "Spectrum"),
        &W::SpectrumCheckBoxB_Action);
    Add(w, detailsCheckBoxB_, "DetailsCheckBoxB",
        CheckBoxDesign({929, 248, 80, 20, T | R, 12, kSunPage, kDetailsTip}, "Details"),
        &W::DetailsCheckBoxB_Action);
    // Created last in this half, so the budgets page's chart precedes its popups, labels and check
    // boxes in creation order.
    AddChart(w, radiationBudgetCanvas_, "RadiationBudgetCanvas",
             CanvasDesign({20, 48, 778, 700, L | T | R | B, 0, kBudgetsPage}),
             &W::RadiationBudgetCanvas_Paint);
    // Row 0 is the night/day cycle and row 1 the fabric experiment; the drag benchmark sets up its
    // budget states with these two indices.
    Add(w, budgetCyclePopupMenu_, "BudgetCyclePopupMenu",
        PopupDesign({810, 48, 200, 20, T | R, 1, kBudgetsPage},
                    {"Night/Day Cycle", "Black Fabric Experiment"}),
        &W::BudgetCyclePopupMenu_Change);
    Add(w, specificHeatLabel_, "SpecificHeatLabel",
        LabelDesign({810, 125, 110, 20, T | R, 3, kBudgetsPage}, "Specific Heat", kMultiline));
    // Initial text of the specific heat readout, beside its caption 25 points above.
    Add(w, specificHeatOutLabel_, "SpecificHeatOutLabel",
        LabelDesign({810, 150, 110, 20, T | R, 4, kBudgetsPage}, "2000 J/kg*K"));
}

// Controls 31 to 49.
void EmitraWindow::_CreateControls1() {
    W& w = *this;

    // Six surfaces in this order, with row 0 selected at start.
    Add(w, commonMaterialsPopupMenu_, "CommonMaterialsPopupMenu",
        PopupDesign({810, 90, 200, 20, T | R, 5, kBudgetsPage, "Select different objects"},
                    {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"}),
        &W::CommonMaterialsPopupMenu_Change);
    Add(w, albedoLabel_, "AlbedoLabel",
        LabelDesign({932, 125, 80, 20, T | R, 7, kBudgetsPage}, "Albedo", kMultiline));
    // Initial text of the albedo readout, level with the specific heat readout.
    Add(w, albedoOutLabel_, "AlbedoOutLabel", LabelDesign({932, 150, 80, 20, T | R, 8, kBudgetsPage}, "0.5"));
    AddLogo(w, brightnookCanvasC_, "BrightnookCanvasC",
            CanvasDesign({836, 693, 150, 55, R | B, 9, kBudgetsPage, kLogoTip}),
            &W::BrightnookCanvasC_MouseDown);
    // The Overview page's logo, created after the other three logos.
    AddLogo(w, brightnookCanvas0_, "BrightnookCanvas0",
            CanvasDesign({854, 693, 150, 55, R | B, 0, kOverviewPage, kLogoTip}),
            &W::BrightnookCanvas0_MouseDown);
    // Starts unchecked, unlike the absorbed and emitted radiation boxes below it.
    Add(w, groundTemperatureCheckBox_, "GroundTemperatureCheckBox",
        CheckBoxDesign({824, 245, 180, 20, T | R, 10, kBudgetsPage, "Graph surface temperature"},
                       "Surface Temperature"),
        &W::GroundTemperatureCheckBox_Action);
    // Added with Add rather than AddChart, so SetPaintCoversCanvas is not called for it; the About
    // canvas is added the same way.
    Add(w, introductionCanvas_, "IntroductionCanvas",
        CanvasDesign({51, 86, 923, 561, L | T | R | B, 1, kOverviewPage}), &W::IntroductionCanvas_Paint);
    // The first row is the overview. The seven rows after it name the same seven subjects as the
    // photograph accessors in app/Pictures.h.
    Add(w, introductionPopupMenu_, "IntroductionPopupMenu",
        PopupDesign(
            {352, 693, 400, 20, L | R | B, 2, kOverviewPage},
            {"Overview of Sableform Radiation", "Landscape viewed in Visible Light",
             "Landscape viewed in Red Light", "Landscape viewed in Green Light",
             "Landscape viewed in Blue Light", "Landscape viewed in Near Infrared",
             "Black Fabrics Experiment in Visible Light", "Black Fabrics Experiment in Near Infrared"}),
        &W::IntroductionPopupMenu_Change);
    Add(w, aboutCanvas_, "AboutCanvas", CanvasDesign({20, 50, 984, 684, L | T | R | B, 0, kAboutPage}),
        &W::AboutCanvas_Paint);
    // Row 0, "Challenges", is a heading and is selected at start. Numbered challenges begin at row
    // 1.
    Add(w, challengePopupMenuA_, "ChallengePopupMenuA",
        PopupDesign({810, 267, 200, 20, T | R, 15, kExplorePage, kChallengeTip},
                    {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) Energy Per Wavelength",
                     "4) Power Spectrum", "5) Power Spectrum", "6) Humans", "7) Ice Cube"},
                    "helvetica"),
        &W::ChallengePopupMenuA_Change);
    // Text area A fills the column from just below its popup to the bottom, with a bottom anchor
    // so it grows with the window.
    Add(w, challengeTextAreaA_, "ChallengeTextAreaA",
        ChallengeAreaDesign({810, 306, 200, 374, T | R | B, 16, kExplorePage}));
    Add(w, challengePopupMenuB_, "ChallengePopupMenuB",
        PopupDesign({810, 283, 200, 20, T | R, 13, kSunPage, kChallengeTip},
                    {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) UV", "4) Visible Light",
                     "5) Sun\u2019s Temperature", "6) Future Sun"},
                    "helvetica"),
        &W::ChallengePopupMenuB_Change);
    Add(w, challengeTextAreaB_, "ChallengeTextAreaB",
        ChallengeAreaDesign({810, 315, 200, 369, T | R | B, 14, kSunPage}));
    // The budgets challenges are unnumbered, but row 0 is still the "Challenges" heading.
    Add(w, challengePopupMenuC_, "ChallengePopupMenuC",
        PopupDesign({810, 275, 200, 20, T | R, 11, kBudgetsPage, kChallengeTip},
                    {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"}),
        &W::ChallengePopupMenuC_Change);
    Add(w, challengeTextAreaC_, "ChallengeTextAreaC",
        ChallengeAreaDesign({810, 306, 200, 375, T | R | B, 12, kBudgetsPage}));
    Add(w, futureLabel1_, "FutureLabel1",
        LabelDesign({839, 137, 142, 20, T | R, 15, kSunPage}, "billions of years [b.y.]", kSmallCentred));
    // The absorbed and emitted radiation boxes are the only check boxes created checked.
    Add(w, incomingRadiationCheckBox_, "IncomingRadiationCheckBox",
        CheckBoxDesign({824, 185, 180, 20, T | R, 13, kBudgetsPage, "Graph absorbed radiation"},
                       "Absorbed Radiation", true),
        &W::IncomingRadiationCheckBox_Action);
    Add(w, outgoingRadiationCheckBox_, "OutgoingRadiationCheckBox",
        CheckBoxDesign({824, 217, 180, 20, T | R, 14, kBudgetsPage, "Graph emitted radiation"},
                       "Emitted Radiation", true),
        &W::OutgoingRadiationCheckBox_Action);
    // The last control; it completes the Past/Future caption pair around the time bar.
    Add(w, futureLabel_, "FutureLabel",
        LabelDesign({972, 204, 40, 20, T | R, 16, kSunPage}, "Future", kSmallItalicLeft));
}
