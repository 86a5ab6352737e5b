#pragma once
// The "Big Ideas" window: one large styled text area with a Close button under it. It exists once; the
// main window creates and hides it at open, the logo buttons fill and show it, and both its Close button
// and its close box only hide it.

#include "app/WindowSide.h"
#include "framework/Framework.h"

class BigIdeasWindow : public fw::Window {
  public:
    static constexpr const char* kClassName = "BigIdeasWindow.BigIdeasWindow";

    BigIdeasWindow() : fw::Window(kClassName) {}

    /// The single window; built anew from its design when the layer no longer holds one.
    static BigIdeasWindow& ImplicitInstance();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    fw::PushButton& BigIdeasClosePushButton();
    fw::TextArea& BigIdeasTextArea();
    void BigIdeasClosePushButton_Action(fw::PushButton& sender);
    void Event_Close() override;
};
