#pragma once
// The program's one menu bar: "&File", "&Edit" and "Key Terms". Built once, installed on the application
// at start-up and on the main window when it is laid out.

#include <memory>

#include "app/WindowSide.h"
#include "framework/Menu.h"

class MainMenuBar : public fw::MenuBar {
  public:
    /// The single menu bar: built on the first call, the same object on every later one.
    static std::shared_ptr<MainMenuBar> ImplicitInstance();

    /// Builds the three menus, in their order on the bar.
    void Constructor() override;
    void Untitled0();  ///< the File menu
    void Untitled1();  ///< the Edit menu
    void Untitled2();  ///< the Key Terms menu
};
