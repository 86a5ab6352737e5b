// The main window's shape: its fields, its design properties, its single instance and the accessors that
// reach its controls and menu entries by name.
#include "app/EmitraWindow.h"

#include <string>

#include "app/MainMenuBar.h"

namespace {

constexpr std::uint32_t kLightIvory = 0x00FFFFF0;  // RGB 255, 255, 240

const std::string& WindowDesign() {
    static const std::string bytes = fw::PropertyListBuilder()
                                         .Integer("Width", 1024)
                                         .Integer("Height", 768)
                                         .Integer("MinWidth", 1024)
                                         .Integer("MinHeight", 700)
                                         .Integer("MaxWidth", 32000)
                                         .Integer("MaxHeight", 32000)
                                         .Integer("Frame", 0)
                                         .String("Title", "Sableform Radiation")
                                         .Boolean("CloseButton", true)
                                         .Boolean("Resizeable", true)
                                         .Boolean("MaximizeButton", true)
                                         .Boolean("MinimizeButton", true)
                                         .Boolean("FullScreenButton", true)
                                         .Boolean("Composite", false)
                                         .Integer("MacProcID", 0)
                                         .Integer("Placement", 0)
                                         .Boolean("Visible", true)
                                         .Boolean("LiveResize", true)
                                         .Boolean("FullScreen", false)
                                         .Boolean("HasBackColor", true)
                                         .Color("BackColor", kLightIvory)
                                         .Boolean("MenuBarVisible", true)
                                         .Bytes();
    return bytes;
}

}  // namespace

EmitraWindow::EmitraWindow() : fw::Window(kClassName), Sf(model::kSpectrumSize, 0.0) {
    for (auto& row : Sfcommon) row.assign(model::kSpectrumSize, 0.0);
}

EmitraWindow::~EmitraWindow() = default;

EmitraWindow& EmitraWindow::ImplicitInstance() {
    if (fw::Window* existing = fw::_GetImplicitWindow(kClassName)) {
        if (auto* window = dynamic_cast<EmitraWindow*>(existing)) return *window;
        throw fw::NilObjectException("the implicit window of EmitraWindow is of another class");
    }
    return fw::_NewImplicitWindow<EmitraWindow>();
}

void EmitraWindow::Layout() {
    SetMenuBar(MainMenuBar::ImplicitInstance());
    fw::_SetProperties(*this, WindowDesign());
}

// ---- Control accessors ----------------------------------------------------------------------------------

#define EMITRA_CONTROL(Class, Name)         \
    fw::Class& EmitraWindow::Name() {       \
        return ControlAs<fw::Class>(#Name); \
    }

EMITRA_CONTROL(TabPanel, RadTabPanel)
EMITRA_CONTROL(ScrollBar, TemperatureScrollBar)
EMITRA_CONTROL(Label, TemperatureLabel)
EMITRA_CONTROL(Label, TemperatureOutLabel)
EMITRA_CONTROL(PopupMenu, ScalePopupMenuA)
EMITRA_CONTROL(Canvas, BrightnookCanvasA)
EMITRA_CONTROL(Canvas, EmitraCanvas)
EMITRA_CONTROL(PopupMenu, CompareToPopupMenu)
EMITRA_CONTROL(Canvas, SunCanvas)
EMITRA_CONTROL(Canvas, DecreaseTemperature1Canvas)
EMITRA_CONTROL(Canvas, IncreaseTemperature1Canvas)
EMITRA_CONTROL(Canvas, DecreaseTemperature100Canvas)
EMITRA_CONTROL(Canvas, IncreaseTemperature100Canvas)
EMITRA_CONTROL(Canvas, BrightnookCanvasB)
EMITRA_CONTROL(PopupMenu, ScalePopupMenuB)
EMITRA_CONTROL(CheckBox, CurrentSunCheckBox)
EMITRA_CONTROL(Label, TimeFromNowLabel)
EMITRA_CONTROL(Label, TimeFromNowOutLabel)
EMITRA_CONTROL(ScrollBar, TimeFromNowScrollBar)
EMITRA_CONTROL(Canvas, DecreaseTimeCanvas)
EMITRA_CONTROL(Canvas, IncreaseTimeCanvas)
EMITRA_CONTROL(Label, PastLabel)
EMITRA_CONTROL(CheckBox, SpectrumCheckBoxA)
EMITRA_CONTROL(CheckBox, DetailsCheckBoxA)
EMITRA_CONTROL(CheckBox, SpectrumCheckBoxB)
EMITRA_CONTROL(CheckBox, DetailsCheckBoxB)
EMITRA_CONTROL(Canvas, RadiationBudgetCanvas)
EMITRA_CONTROL(PopupMenu, BudgetCyclePopupMenu)
EMITRA_CONTROL(Label, SpecificHeatLabel)
EMITRA_CONTROL(Label, SpecificHeatOutLabel)
EMITRA_CONTROL(PopupMenu, CommonMaterialsPopupMenu)
EMITRA_CONTROL(Label, AlbedoLabel)
EMITRA_CONTROL(Label, AlbedoOutLabel)
EMITRA_CONTROL(Canvas, BrightnookCanvasC)
EMITRA_CONTROL(Canvas, BrightnookCanvas0)
EMITRA_CONTROL(CheckBox, GroundTemperatureCheckBox)
EMITRA_CONTROL(Canvas, IntroductionCanvas)
EMITRA_CONTROL(PopupMenu, IntroductionPopupMenu)
EMITRA_CONTROL(Canvas, AboutCanvas)
EMITRA_CONTROL(PopupMenu, ChallengePopupMenuA)
EMITRA_CONTROL(TextArea, ChallengeTextAreaA)
EMITRA_CONTROL(PopupMenu, ChallengePopupMenuB)
EMITRA_CONTROL(TextArea, ChallengeTextAreaB)
EMITRA_CONTROL(PopupMenu, ChallengePopupMenuC)
EMITRA_CONTROL(TextArea, ChallengeTextAreaC)
EMITRA_CONTROL(Label, FutureLabel1)
EMITRA_CONTROL(CheckBox, IncomingRadiationCheckBox)
EMITRA_CONTROL(CheckBox, OutgoingRadiationCheckBox)
EMITRA_CONTROL(Label, FutureLabel)

#undef EMITRA_CONTROL

// ---- Menu entry accessors: the entry of that name anywhere on the window's menu bar --------------------

namespace {

template <class Item>
Item& MenuEntryOf(const fw::Window& window, const char* name) {
    fw::MenuItem* found = window.MenuBar() ? window.MenuBar()->_Lookup(name) : nullptr;
    auto* item = dynamic_cast<Item*>(found);
    if (!item) throw fw::NilObjectException(std::string("no menu entry ") + name);
    return *item;
}

}  // namespace

#define EMITRA_MENU_ENTRY(Class, Name)               \
    fw::Class& EmitraWindow::Name() {                \
        return MenuEntryOf<fw::Class>(*this, #Name); \
    }

EMITRA_MENU_ENTRY(MenuItem, KeyTermsMenu)
EMITRA_MENU_ENTRY(MenuItem, KeyTermsOpenKeyTerms)
EMITRA_MENU_ENTRY(MenuItem, EditMenu)
EMITRA_MENU_ENTRY(MenuItem, EditSelectAll)
EMITRA_MENU_ENTRY(MenuItem, EditSeparator2)
EMITRA_MENU_ENTRY(MenuItem, EditClear)
EMITRA_MENU_ENTRY(MenuItem, EditPaste)
EMITRA_MENU_ENTRY(MenuItem, EditCopy)
EMITRA_MENU_ENTRY(MenuItem, EditCut)
EMITRA_MENU_ENTRY(MenuItem, EditSeparator1)
EMITRA_MENU_ENTRY(MenuItem, EditUndo)
EMITRA_MENU_ENTRY(MenuItem, FileMenu)
EMITRA_MENU_ENTRY(QuitMenuItem, FileQuit)
EMITRA_MENU_ENTRY(MenuItem, FileSaveGraph)

#undef EMITRA_MENU_ENTRY
