/*
 * Builds the application's one menu bar from three constant tables, for File, Edit and Key Terms.
 * ImplicitInstance creates the bar on its first call and hands the same shared pointer to every
 * later caller. Its Constructor adds the three menus through BuildMenu, which creates each entry
 * with MakeItem and attaches it beneath its menu. Entry names are the strings the main window's
 * accessors later look up, so the two sets must match.
 */
#include "app/MainMenuBar.h"

#include <span>
#include <string>

namespace {

enum class EntryClass { Item, Quit };

struct MenuEntry {
    const char* name;
    const char* text;
    const char* shortcut;  ///< nullptr for a separator, which gets no shortcut at all
    EntryClass entryClass = EntryClass::Item;
};

// Top-level menus use an empty string, not nullptr, so SetKeyboardShortcut is still called for
// them.
const MenuEntry kFileMenu{"FileMenu", "&File", ""};
const MenuEntry kFileEntries[] = {
    {"FileSaveGraph", "Save Graph", "Ctrl+S"},
    {"FileQuit", "E&xit", "", EntryClass::Quit},
};

const MenuEntry kEditMenu{"EditMenu", "&Edit", ""};
const MenuEntry kEditEntries[] = {
    {"EditUndo", "&Undo", "Ctrl+Z"},   {"EditSeparator1", "-", nullptr},
    {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
    {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
    {"EditSeparator2", "-", nullptr},  {"EditSelectAll", "Select &All", "Ctrl+A"},
};

const MenuEntry kKeyTermsMenu{"KeyTermsMenu", "Key Terms", ""};
const MenuEntry kKeyTermsEntries[] = {
    {"KeyTermsOpenKeyTerms", "Open Key Terms", "Ctrl+K"},
};

std::shared_ptr<fw::MenuItem> MakeItem(const MenuEntry& entry) {
    std::shared_ptr<fw::MenuItem> item;
    // The entry class decides only the concrete type; every setup step after this is the same for
    // both types.
    if (entry.entryClass == EntryClass::Quit)
        item = std::make_shared<fw::QuitMenuItem>();
    else
        item = std::make_shared<fw::MenuItem>();
    item->Constructor();
    item->SetName(entry.name);
    item->SetAutoEnable(true);
    item->SetText(entry.text);
    item->SetVisible(true);
    // Separators skip the call entirely, while an empty shortcut string still makes it.
    if (entry.shortcut) item->SetKeyboardShortcut(entry.shortcut);
    return item;
}

/// Appends the menu to the bar, then each entry to the menu found on the bar by its name.
void BuildMenu(fw::MenuBar& bar, const MenuEntry& menu, std::span<const MenuEntry> entries) {
    bar.Append(MakeItem(menu));
    for (const MenuEntry& entry : entries) {
        auto item = MakeItem(entry);
        // This depends on the Append above: the menu must already be on the bar for Child to find
        // it by name.
        bar.Child(menu.name)->Append(std::move(item));
    }
}

}  // namespace

std::shared_ptr<MainMenuBar> MainMenuBar::ImplicitInstance() {
    // A function-local static, so the bar is built at most once and every caller gets the same
    // pointer.
    static std::shared_ptr<MainMenuBar> slot;
    if (!slot) {
        auto bar = std::make_shared<MainMenuBar>();
        bar->Constructor();
        // slot is assigned only after Constructor has built all three menus.
        slot = std::move(bar);
    }
    return slot;
}

void MainMenuBar::Constructor() {
    // Called in this order, so the File, Edit and Key Terms menus are appended in that sequence.
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0() {
    BuildMenu(*this, kFileMenu, kFileEntries);
}
void MainMenuBar::Untitled1() {
    BuildMenu(*this, kEditMenu, kEditEntries);
}
void MainMenuBar::Untitled2() {
    BuildMenu(*this, kKeyTermsMenu, kKeyTermsEntries);
}
