// The main window's 49 controls: their design properties, the order they are created in, and the handler
// each of their events calls. Each control is created, given its design values and only then connected to
// its handlers, so building the window runs no handler.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "app/EmitraWindow.h"
#include "app/Pictures.h"

namespace {

// ---- Design values ----------------------------------------------------------------------------------

/// Pages of RadTabPanel, by its Value.
enum Page { kOverview = 0, kExplore = 1, kSunPage = 2, kBudgets = 3, kAbout = 4 };

/// Edges of the window a control keeps its distance to when the window is resized.
enum Lock : unsigned { L = 1, T = 2, R = 4, B = 8 };

/// What every control on a page has: place and size (window coordinates, points), anchoring, keyboard
/// order among its page's controls, and tooltip.
struct Placement {
    int left, top, width, height;
    unsigned locks;
    int tab;
    Page page;
    const char* helpTag = "";
};

struct Font {
    const char* name = "Helvetica";
    float size = 16;
    bool italic = false;
};

constexpr std::int64_t kNotInControlArray = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
const char* const kLogoTip = "Click for Big Ideas of Tab";
const char* const kChallengeTip = "Click to select challenges";
const char* const kSpectrumTip = "Add the electromagnetic spectrum to the graph";
const char* const kDetailsTip = "Show temperature, peak wavelength, and total radiation emitted.";

/// Rows of a popup, or panels of a tab panel, as one text separated by line breaks.
std::string Lines(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        if (!text.empty()) text += '\n';
        text += row;
    }
    return text;
}

/// The properties every control has. `page` < 0: the control stands on the window itself.
fw::PropertyListBuilder Common(int left, int top, int width, int height, unsigned locks, int tab, int page,
                               const char* helpTag, bool transparent) {
    fw::PropertyListBuilder list;
    list.Integer("Left", left)
        .Integer("Top", top)
        .Integer("Width", width)
        .Integer("Height", height)
        .Boolean("LockLeft", (locks & L) != 0)
        .Boolean("LockTop", (locks & T) != 0)
        .Boolean("LockRight", (locks & R) != 0)
        .Boolean("LockBottom", (locks & B) != 0)
        .Integer("TabIndex", tab)
        .Integer("TabPanelIndex", page + 1)
        .Integer("Index", kNotInControlArray)
        .Boolean("TabStop", true)
        .Boolean("Visible", true)
        .Boolean("Enabled", true)
        .Boolean("AutoDeactivate", true)
        .String("HelpTag", helpTag)
        .String("InitialParent", page < 0 ? "" : "RadTabPanel")
        .Boolean("Transparent", transparent);
    return list;
}

fw::PropertyListBuilder OnPage(const Placement& p, bool transparent) {
    return Common(p.left, p.top, p.width, p.height, p.locks, p.tab, p.page, p.helpTag, transparent);
}

void AddFont(fw::PropertyListBuilder& list, const Font& font) {
    list.String("TextFont", font.name)
        .Single("TextSize", font.size)
        .Integer("TextUnit", 0)
        .Boolean("Bold", false)
        .Boolean("Italic", font.italic)
        .Boolean("Underline", false);
}

void AddNoDataBinding(fw::PropertyListBuilder& list) {
    list.String("DataField", "").String("DataSource", "");
}

std::string TabPanelDesign() {
    auto list = Common(0, 10, 1024, 758, L | T | R | B, 0, -1, "", false);
    list.String("Panels", Lines({"Overview", "Explore", "Past/Future Sun", "Radiation Budgets", "About"}))
        .Integer("Value", kOverview)
        .Boolean("SmallTabs", false);
    AddFont(list, {.size = 18});
    return list.Bytes();
}

/// Canvases are transparent: where they paint nothing, the page behind them shows.
std::string CanvasDesign(const Placement& p) {
    auto list = OnPage(p, true);
    list.Boolean("AcceptFocus", false)
        .Boolean("AcceptTabs", false)
        .Boolean("EraseBackground", true)
        .Boolean("DoubleBuffer", false)
        .Boolean("UseFocusRing", true);
    return list.Bytes();
}

struct LabelStyle {
    Font font{};
    int align = 1;  ///< 0 left, 1 centred
    bool multiline = false;
};

std::string LabelDesign(const Placement& p, const char* text, const LabelStyle& style = {}) {
    auto list = OnPage(p, false);
    list.String("Text", text)
        .Color("TextColor", kBlack)
        .Integer("TextAlign", style.align)
        .Boolean("Multiline", style.multiline)
        .Boolean("Selectable", false);
    AddNoDataBinding(list);
    AddFont(list, style.font);
    return list.Bytes();
}

std::string PopupDesign(const Placement& p, std::initializer_list<const char*> rows,
                        const char* fontName = "Helvetica") {
    auto list = OnPage(p, false);
    list.String("InitialValue", Lines(rows)).Integer("ListIndex", 0);
    AddNoDataBinding(list);
    AddFont(list, {.name = fontName});
    return list.Bytes();
}

std::string CheckBoxDesign(const Placement& p, const char* caption, bool checked = false) {
    auto list = OnPage(p, false);
    list.String("Caption", caption).Integer("State", checked ? 1 : 0).Boolean("Value", checked);
    AddNoDataBinding(list);
    AddFont(list, {});
    return list.Bytes();
}

struct Range {
    int minimum, maximum, value, lineStep, pageStep;
};

std::string ScrollBarDesign(const Placement& p, const Range& r) {
    auto list = OnPage(p, false);
    list.Integer("Minimum", r.minimum)
        .Integer("Maximum", r.maximum)
        .Integer("Value", r.value)
        .Integer("LineStep", r.lineStep)
        .Integer("PageStep", r.pageStep)
        .Boolean("LiveScroll", true)
        .Boolean("AcceptFocus", true);
    return list.Bytes();
}

/// The challenge text areas: styled, editable, bordered, with a vertical scroll bar; black on white.
std::string TextAreaDesign(const Placement& p) {
    auto list = OnPage(p, false);
    list.String("Text", "")
        .String("Mask", "")
        .String("Format", "")
        .Boolean("Styled", true)
        .Boolean("Multiline", true)
        .Boolean("ScrollbarVertical", true)
        .Boolean("ScrollbarHorizontal", false)
        .Boolean("Border", true)
        .Boolean("ReadOnly", false)
        .Boolean("AcceptTabs", false)
        .Boolean("AutomaticallyCheckSpelling", true)
        .Boolean("HideSelection", true)
        .Boolean("UseFocusRing", true)
        .Integer("LimitText", 0)
        .Integer("Alignment", 0)
        .Double("LineSpacing", 1.0)
        .Double("LineHeight", 0.0)
        .Color("TextColor", kBlack)
        .Color("BackColor", kWhite);
    AddNoDataBinding(list);
    AddFont(list, {.name = "System", .size = 18});
    return list.Bytes();
}

const LabelStyle kSmallCentred{.font = {.size = 12}};
const LabelStyle kSmallItalicLeft{.font = {.size = 12, .italic = true}, .align = 0};
const LabelStyle kMultiline{.multiline = true};

// ---- Creating a control ------------------------------------------------------------------------------

/// Creates a control, registers it under its name and applies its design properties.
template <class C>
C& NewControl(fw::Window& window, const char* name, const std::string& design) {
    window._AddControl(name, std::make_unique<C>());
    fw::_SetProperties(window.ControlAs<C>(name), design);
    return window.ControlAs<C>(name);
}

/// A logo canvas: its backdrop, the logo, is set before its design properties.
fw::Canvas& NewLogoCanvas(fw::Window& window, const char* name, const std::string& design) {
    window._AddControl(name, std::make_unique<fw::Canvas>());
    window.ControlAs<fw::Canvas>(name).SetBackdrop(Brightnooksmall());
    fw::_SetProperties(window.ControlAs<fw::Canvas>(name), design);
    return window.ControlAs<fw::Canvas>(name);
}

/// Connects a chart canvas's Paint event: the chart covers the whole canvas, from its white background on.
void BindChartCanvas(fw::Canvas& canvas, fw::Canvas::PaintHandler paint) {
    canvas._SetPaintCoversCanvas(true);
    canvas.SetPaintHandler(std::move(paint));
}

/// Connects a canvas's Paint event, then its MouseDown event.
void BindCanvas(fw::Canvas& canvas, fw::Canvas::PaintHandler paint,
                fw::Canvas::MouseDownHandler mouseDown = {}) {
    canvas.SetPaintHandler(std::move(paint));
    if (mouseDown) canvas.SetMouseDownHandler(std::move(mouseDown));
}

}  // namespace

void EmitraWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// Controls 1 to 30.
void EmitraWindow::_CreateControls0() {
    using std::bind_front;
    using W = EmitraWindow;
    const Range kTemperatureRange{273, 10000, 5000, 1, 1000};  // [K]
    const Range kTimeRange{0, 90, 45, 1, 10};                  // tenths of a billion years; 45 is now

    NewControl<fw::TabPanel>(*this, "RadTabPanel", TabPanelDesign())
        .SetChangeHandler(bind_front(&W::RadTabPanel_Change, this));
    NewControl<fw::ScrollBar>(*this, "TemperatureScrollBar",
                              ScrollBarDesign({846, 176, 120, 16, T | R, 1, kExplore}, kTemperatureRange))
        .SetValueChangedHandler(bind_front(&W::TemperatureScrollBar_ValueChanged, this));
    NewControl<fw::Label>(*this, "TemperatureLabel",
                          LabelDesign({842, 126, 140, 20, T | R, 2, kExplore}, "Temperature [K]"));
    NewControl<fw::Label>(*this, "TemperatureOutLabel",
                          LabelDesign({857, 150, 100, 20, T | R, 3, kExplore}, "5,000 K"));
    NewControl<fw::PopupMenu>(*this, "ScalePopupMenuA",
                              PopupDesign({810, 50, 200, 20, T | R, 4, kExplore},
                                          {"Adjusting Linear Scale", "Logarithmic Scale"}, "helvetica"))
        .SetChangeHandler(bind_front(&W::ScalePopupMenuA_Change, this));
    NewLogoCanvas(*this, "BrightnookCanvasA", CanvasDesign({835, 693, 150, 55, R | B, 5, kExplore, kLogoTip}))
        .SetMouseDownHandler(bind_front(&W::BrightnookCanvasA_MouseDown, this));
    BindChartCanvas(NewControl<fw::Canvas>(*this, "EmitraCanvas",
                                           CanvasDesign({20, 50, 778, 700, L | T | R | B, 0, kExplore})),
                    bind_front(&W::EmitraCanvas_Paint, this));
    NewControl<fw::PopupMenu>(
        *this, "CompareToPopupMenu",
        PopupDesign({810, 90, 200, 20, T | R, 6, kExplore, "Select common objects to compare"},
                    {"Compare to", "Sun", "Incandescent Light Bulb", "Hot oven", "Boiling Water", "Human",
                     "Ice Cube"}))
        .SetChangeHandler(bind_front(&W::CompareToPopupMenu_Change, this));
    BindChartCanvas(NewControl<fw::Canvas>(*this, "SunCanvas",
                                           CanvasDesign({20, 50, 778, 700, L | T | R | B, 0, kSunPage})),
                    bind_front(&W::SunCanvas_Paint, this));
    BindCanvas(NewControl<fw::Canvas>(*this, "DecreaseTemperature1Canvas",
                                      CanvasDesign({830, 169, 15, 30, T | R, 7, kExplore, "Decrease 1 K"})),
               bind_front(&W::DecreaseTemperature1Canvas_Paint, this),
               bind_front(&W::DecreaseTemperature1Canvas_MouseDown, this));
    BindCanvas(NewControl<fw::Canvas>(*this, "IncreaseTemperature1Canvas",
                                      CanvasDesign({969, 169, 15, 30, T | R, 8, kExplore, "Increase 1 K"})),
               bind_front(&W::IncreaseTemperature1Canvas_Paint, this),
               bind_front(&W::IncreaseTemperature1Canvas_MouseDown, this));
    BindCanvas(NewControl<fw::Canvas>(*this, "DecreaseTemperature100Canvas",
                                      CanvasDesign({810, 159, 20, 50, T | R, 9, kExplore, "Decrease 100 K"})),
               bind_front(&W::DecreaseTemperature100Canvas_Paint, this),
               bind_front(&W::DecreaseTemperature100Canvas_MouseDown, this));
    BindCanvas(
        NewControl<fw::Canvas>(*this, "IncreaseTemperature100Canvas",
                               CanvasDesign({984, 158, 20, 50, T | R, 10, kExplore, "Increase 100 K"})),
        bind_front(&W::IncreaseTemperature100Canvas_Paint, this),
        bind_front(&W::IncreaseTemperature100Canvas_MouseDown, this));
    NewLogoCanvas(*this, "BrightnookCanvasB", CanvasDesign({834, 693, 150, 55, R | B, 1, kSunPage, kLogoTip}))
        .SetMouseDownHandler(bind_front(&W::BrightnookCanvasB_MouseDown, this));
    NewControl<fw::PopupMenu>(
        *this, "ScalePopupMenuB",
        PopupDesign({810, 50, 200, 20, T | R, 2, kSunPage}, {"Adjusting Linear Scale", "Logarithmic Scale"}))
        .SetChangeHandler(bind_front(&W::ScalePopupMenuB_Change, this));
    NewControl<fw::CheckBox>(
        *this, "CurrentSunCheckBox",
        CheckBoxDesign({810, 85, 200, 20, T | R, 3, kSunPage, "Compare to today's Sun"}, "Show Current Sun"))
        .SetActionHandler(bind_front(&W::CurrentSunCheckBox_Action, this));
    NewControl<fw::Label>(*this, "TimeFromNowLabel",
                          LabelDesign({834, 119, 154, 20, T | R, 4, kSunPage}, "Time From Present"));
    NewControl<fw::Label>(*this, "TimeFromNowOutLabel",
                          LabelDesign({860, 203, 100, 20, T | R, 5, kSunPage}, "0.0 b.y."));
    NewControl<fw::ScrollBar>(*this, "TimeFromNowScrollBar",
                              ScrollBarDesign({825, 176, 170, 16, T | R, 6, kSunPage}, kTimeRange))
        .SetValueChangedHandler(bind_front(&W::TimeFromNowScrollBar_ValueChanged, this));
    BindCanvas(NewControl<fw::Canvas>(
                   *this, "DecreaseTimeCanvas",
                   CanvasDesign({810, 169, 15, 30, T | R, 7, kSunPage, "Decrease time 0.1 b.y."})),
               bind_front(&W::DecreaseTimeCanvas_Paint, this),
               bind_front(&W::DecreaseTimeCanvas_MouseDown, this));
    BindCanvas(NewControl<fw::Canvas>(
                   *this, "IncreaseTimeCanvas",
                   CanvasDesign({996, 169, 15, 30, T | R, 8, kSunPage, "Increase time 0.1 b.y."})),
               bind_front(&W::IncreaseTimeCanvas_Paint, this),
               bind_front(&W::IncreaseTimeCanvas_MouseDown, this));
    NewControl<fw::Label>(*this, "PastLabel",
                          LabelDesign({810, 204, 40, 20, T | R, 10, kSunPage}, "Past", kSmallItalicLeft));
    NewControl<fw::CheckBox>(
        *this, "SpectrumCheckBoxA",
        CheckBoxDesign({810, 226, 100, 20, T | R, 13, kExplore, kSpectrumTip}, "Spectrum"))
        .SetActionHandler(bind_front(&W::SpectrumCheckBoxA_Action, this));
    NewControl<fw::CheckBox>(*this, "DetailsCheckBoxA",
                             CheckBoxDesign({924, 225, 80, 22, T | R, 14, kExplore, kDetailsTip}, "Details"))
        .SetActionHandler(bind_front(&W::DetailsCheckBoxA_Action, this));
    NewControl<fw::CheckBox>(
        *this, "SpectrumCheckBoxB",
        CheckBoxDesign({810, 248, 100, 20, T | R, 11, kSunPage, kSpectrumTip}, "Spectrum"))
        .SetActionHandler(bind_front(&W::SpectrumCheckBoxB_Action, this));
    NewControl<fw::CheckBox>(*this, "DetailsCheckBoxB",
                             CheckBoxDesign({929, 248, 80, 20, T | R, 12, kSunPage, kDetailsTip}, "Details"))
        .SetActionHandler(bind_front(&W::DetailsCheckBoxB_Action, this));
    BindChartCanvas(NewControl<fw::Canvas>(*this, "RadiationBudgetCanvas",
                                           CanvasDesign({20, 48, 778, 700, L | T | R | B, 0, kBudgets})),
                    bind_front(&W::RadiationBudgetCanvas_Paint, this));
    NewControl<fw::PopupMenu>(
        *this, "BudgetCyclePopupMenu",
        PopupDesign({810, 48, 200, 20, T | R, 1, kBudgets}, {"Night/Day Cycle", "Black Fabric Experiment"}))
        .SetChangeHandler(bind_front(&W::BudgetCyclePopupMenu_Change, this));
    NewControl<fw::Label>(*this, "SpecificHeatLabel",
                          LabelDesign({810, 125, 110, 20, T | R, 3, kBudgets}, "Specific Heat", kMultiline));
    NewControl<fw::Label>(*this, "SpecificHeatOutLabel",
                          LabelDesign({810, 150, 110, 20, T | R, 4, kBudgets}, "2000 J/kg*K"));
}

// Controls 31 to 49.
void EmitraWindow::_CreateControls1() {
    using std::bind_front;
    using W = EmitraWindow;

    NewControl<fw::PopupMenu>(*this, "CommonMaterialsPopupMenu",
                              PopupDesign({810, 90, 200, 20, T | R, 5, kBudgets, "Select different objects"},
                                          {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"}))
        .SetChangeHandler(bind_front(&W::CommonMaterialsPopupMenu_Change, this));
    NewControl<fw::Label>(*this, "AlbedoLabel",
                          LabelDesign({932, 125, 80, 20, T | R, 7, kBudgets}, "Albedo", kMultiline));
    NewControl<fw::Label>(*this, "AlbedoOutLabel",
                          LabelDesign({932, 150, 80, 20, T | R, 8, kBudgets}, "0.5"));
    NewLogoCanvas(*this, "BrightnookCanvasC", CanvasDesign({836, 693, 150, 55, R | B, 9, kBudgets, kLogoTip}))
        .SetMouseDownHandler(bind_front(&W::BrightnookCanvasC_MouseDown, this));
    NewLogoCanvas(*this, "BrightnookCanvas0",
                  CanvasDesign({854, 693, 150, 55, R | B, 0, kOverview, kLogoTip}))
        .SetMouseDownHandler(bind_front(&W::BrightnookCanvas0_MouseDown, this));
    NewControl<fw::CheckBox>(
        *this, "GroundTemperatureCheckBox",
        CheckBoxDesign({824, 245, 180, 20, T | R, 10, kBudgets, "Graph surface temperature"},
                       "Surface Temperature"))
        .SetActionHandler(bind_front(&W::GroundTemperatureCheckBox_Action, this));
    BindCanvas(NewControl<fw::Canvas>(*this, "IntroductionCanvas",
                                      CanvasDesign({51, 86, 923, 561, L | T | R | B, 1, kOverview})),
               bind_front(&W::IntroductionCanvas_Paint, this));
    NewControl<fw::PopupMenu>(
        *this, "IntroductionPopupMenu",
        PopupDesign(
            {352, 693, 400, 20, L | R | B, 2, kOverview},
            {"Overview of Sableform Radiation", "Landscape viewed in Visible Light",
             "Landscape viewed in Red Light", "Landscape viewed in Green Light",
             "Landscape viewed in Blue Light", "Landscape viewed in Near Infrared",
             "Black Fabrics Experiment in Visible Light", "Black Fabrics Experiment in Near Infrared"}))
        .SetChangeHandler(bind_front(&W::IntroductionPopupMenu_Change, this));
    BindCanvas(NewControl<fw::Canvas>(*this, "AboutCanvas",
                                      CanvasDesign({20, 50, 984, 684, L | T | R | B, 0, kAbout})),
               bind_front(&W::AboutCanvas_Paint, this));
    NewControl<fw::PopupMenu>(
        *this, "ChallengePopupMenuA",
        PopupDesign({810, 267, 200, 20, T | R, 15, kExplore, kChallengeTip},
                    {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) Energy Per Wavelength",
                     "4) Power Spectrum", "5) Power Spectrum", "6) Humans", "7) Ice Cube"},
                    "helvetica"))
        .SetChangeHandler(bind_front(&W::ChallengePopupMenuA_Change, this));
    NewControl<fw::TextArea>(*this, "ChallengeTextAreaA",
                             TextAreaDesign({810, 306, 200, 374, T | R | B, 16, kExplore}));
    NewControl<fw::PopupMenu>(*this, "ChallengePopupMenuB",
                              PopupDesign({810, 283, 200, 20, T | R, 13, kSunPage, kChallengeTip},
                                          {"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) UV",
                                           "4) Visible Light", "5) Sun\u2019s Temperature", "6) Future Sun"},
                                          "helvetica"))
        .SetChangeHandler(bind_front(&W::ChallengePopupMenuB_Change, this));
    NewControl<fw::TextArea>(*this, "ChallengeTextAreaB",
                             TextAreaDesign({810, 315, 200, 369, T | R | B, 14, kSunPage}));
    NewControl<fw::PopupMenu>(
        *this, "ChallengePopupMenuC",
        PopupDesign({810, 275, 200, 20, T | R, 11, kBudgets, kChallengeTip},
                    {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"}))
        .SetChangeHandler(bind_front(&W::ChallengePopupMenuC_Change, this));
    NewControl<fw::TextArea>(*this, "ChallengeTextAreaC",
                             TextAreaDesign({810, 306, 200, 375, T | R | B, 12, kBudgets}));
    NewControl<fw::Label>(
        *this, "FutureLabel1",
        LabelDesign({839, 137, 142, 20, T | R, 15, kSunPage}, "billions of years [b.y.]", kSmallCentred));
    NewControl<fw::CheckBox>(
        *this, "IncomingRadiationCheckBox",
        CheckBoxDesign({824, 185, 180, 20, T | R, 13, kBudgets, "Graph surface temperature"},
                       "Absorbed Radiation", true))
        .SetActionHandler(bind_front(&W::IncomingRadiationCheckBox_Action, this));
    NewControl<fw::CheckBox>(
        *this, "OutgoingRadiationCheckBox",
        CheckBoxDesign({824, 217, 180, 20, T | R, 14, kBudgets, "Graph surface temperature"},
                       "Emitted Radiation", true))
        .SetActionHandler(bind_front(&W::OutgoingRadiationCheckBox_Action, this));
    NewControl<fw::Label>(*this, "FutureLabel",
                          LabelDesign({972, 204, 40, 20, T | R, 16, kSunPage}, "Future", kSmallItalicLeft));
}
