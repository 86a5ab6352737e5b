// The main window's shape: its fields, its design properties, its single instance and the accessors that
// reach its menu entries by name.
#include "app/EmitraWindow.h"

#include <cstdint>
#include <string>

#include "app/DesignLists.h"
#include "app/MainMenuBar.h"

namespace {

constexpr std::uint32_t kLightIvory = 0x00FFFFF0;  // RGB 255, 255, 240

}  // namespace

// Sf and each of the six Sfcommon rows start as kSpectrumSize zeros. Model code can therefore
// write grid points by wavelength index without growing the vectors.
EmitraWindow::EmitraWindow() : fw::Window(kClassName), Sf(model::kSpectrumSize, 0.0) {
    for (auto& row : Sfcommon) row.assign(model::kSpectrumSize, 0.0);
}

EmitraWindow::~EmitraWindow() = default;

EmitraWindow& EmitraWindow::ImplicitInstance() {
    return fw::ImplicitInstanceOf<EmitraWindow>();
}

void EmitraWindow::Layout() {
    // The window gets the same shared MainMenuBar instance the application object holds, and the
    // menu accessors below search that bar.
    SetMenuBar(MainMenuBar::ImplicitInstance());
    // The minimum width equals the width of 1024, so only the height may shrink, down to 700.
    fw::_SetProperties(*this, design::WindowDesign({.width = 1024,
                                                    .height = 768,
                                                    .minWidth = 1024,
                                                    .minHeight = 700,
                                                    .title = "Sableform Radiation",
                                                    .fullScreenButton = true,
                                                    .backColor = kLightIvory}));
}

// ---- Menu entry accessors: the entry of that name anywhere on the window's menu bar --------------------

namespace {

// Every menu accessor uses this helper. Three cases end in NilObjectException naming the entry: a
// window without a menu bar, an unknown name, or an entry of another class. For example, asking
// for "FileQuit" as QuitMenuItem succeeds only because MainMenuBar builds that entry as a
// QuitMenuItem.
template <class Item>
Item& MenuEntryOf(const fw::Window& window, const char* name) {
    fw::MenuItem* found = window.MenuBar() ? window.MenuBar()->_Lookup(name) : nullptr;
    // dynamic_cast turns both a null pointer and a wrongly typed entry into null, so the single
    // check below covers both cases.
    auto* item = dynamic_cast<Item*>(found);
    if (!item) throw fw::NilObjectException(std::string("no menu entry ") + name);
    return *item;
}

}  // namespace

fw::MenuItem& EmitraWindow::KeyTermsMenu() {
    return MenuEntryOf<fw::MenuItem>(*this, "KeyTermsMenu");
}
fw::MenuItem& EmitraWindow::KeyTermsOpenKeyTerms() {
    return MenuEntryOf<fw::MenuItem>(*this, "KeyTermsOpenKeyTerms");
}
fw::MenuItem& EmitraWindow::EditMenu() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditMenu");
}
fw::MenuItem& EmitraWindow::EditSelectAll() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditSelectAll");
}
// Separators are looked up like any other entry; their name is all that identifies them.
fw::MenuItem& EmitraWindow::EditSeparator2() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditSeparator2");
}
fw::MenuItem& EmitraWindow::EditClear() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditClear");
}
fw::MenuItem& EmitraWindow::EditPaste() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditPaste");
}
fw::MenuItem& EmitraWindow::EditCopy() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditCopy");
}
fw::MenuItem& EmitraWindow::EditCut() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditCut");
}
fw::MenuItem& EmitraWindow::EditSeparator1() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditSeparator1");
}
fw::MenuItem& EmitraWindow::EditUndo() {
    return MenuEntryOf<fw::MenuItem>(*this, "EditUndo");
}
fw::MenuItem& EmitraWindow::FileMenu() {
    return MenuEntryOf<fw::MenuItem>(*this, "FileMenu");
}
// This is the only accessor that asks for QuitMenuItem. It throws if FileQuit is ever built as a
// plain MenuItem.
fw::QuitMenuItem& EmitraWindow::FileQuit() {
    return MenuEntryOf<fw::QuitMenuItem>(*this, "FileQuit");
}
fw::MenuItem& EmitraWindow::FileSaveGraph() {
    return MenuEntryOf<fw::MenuItem>(*this, "FileSaveGraph");
}
