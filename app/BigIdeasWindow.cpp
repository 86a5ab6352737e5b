/*
 * Builds the Big Ideas window from design property lists. Layout sets the window's size, title and
 * pale yellow background. CreateControls adds a Close push button and a styled text area, and the
 * accessors later find each one by the name it was added under. The button's action and the
 * window's close event both hide the implicit instance rather than closing it.
 */
#include "app/BigIdeasWindow.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/DesignLists.h"

namespace {

using design::L;
using design::T;

constexpr std::uint32_t kPaleYellow = 0x00F0F0A0;  // RGB 240, 240, 160

// Both controls stand on the window itself and are tied to its top and left edges only: they neither move
// nor stretch when the window is resized.

std::string CloseButtonDesign() {
    // Left 900 plus width 80 ends at 980, the same right edge as the text area (20 + 960), so the
    // button lines up under the area's right side.
    auto list = design::Common({900, 720, 80, 20, L | T, 1, design::kOnWindow}, false);
    list.String("Caption", "Close")
        .Boolean("Default", true)
        .Boolean("Cancel", false)
        .Integer("ButtonStyle", 0);
    design::AddFont(list, {.size = 16});
    return list.Bytes();
}

std::string TextAreaDesign() {
    // The area's bottom edge is 20 + 688 = 708, which leaves a 12-point gap above the button at
    // 720. Its back colour is the window's own pale yellow.
    return design::TextAreaDesign({20, 20, 960, 688, L | T, 2, design::kOnWindow}, {.size = 18}, kPaleYellow);
}

}  // namespace

BigIdeasWindow& BigIdeasWindow::ImplicitInstance() {
    // Both hide handlers go through this lookup rather than through this, so they act on whichever
    // window the layer holds as the implicit instance.
    return fw::ImplicitInstanceOf<BigIdeasWindow>();
}

void BigIdeasWindow::Layout() {
    // The minimum width equals the width, so the window can only grow sideways; its height may
    // shrink by 56 points, from 756 to 700.
    fw::_SetProperties(*this, design::WindowDesign({.width = 1000,
                                                    .height = 756,
                                                    .minWidth = 1000,
                                                    .minHeight = 700,
                                                    .title = "Big Ideas",
                                                    .fullScreenButton = false,
                                                    .backColor = kPaleYellow}));
}

void BigIdeasWindow::CreateControls() {
    _CreateControls0();
}

void BigIdeasWindow::_CreateControls0() {
    // This name is the key that BigIdeasClosePushButton passes to ControlAs, so the two strings
    // must stay identical.
    _AddControl("BigIdeasClosePushButton", std::make_unique<fw::PushButton>());
    fw::_SetProperties(BigIdeasClosePushButton(), CloseButtonDesign());
    BigIdeasClosePushButton().SetActionHandler(
        [this](fw::PushButton& sender) { BigIdeasClosePushButton_Action(sender); });

    // Same rule as above: "BigIdeasTextArea" must match the string in the BigIdeasTextArea
    // accessor.
    _AddControl("BigIdeasTextArea", std::make_unique<fw::TextArea>());
    fw::_SetProperties(BigIdeasTextArea(), TextAreaDesign());
}

fw::PushButton& BigIdeasWindow::BigIdeasClosePushButton() {
    return ControlAs<fw::PushButton>("BigIdeasClosePushButton");
}

fw::TextArea& BigIdeasWindow::BigIdeasTextArea() {
    return ControlAs<fw::TextArea>("BigIdeasTextArea");
}

void BigIdeasWindow::BigIdeasClosePushButton_Action(fw::PushButton&) {
    ImplicitInstance().Hide();
}

void BigIdeasWindow::Event_Close() {
    ImplicitInstance().Hide();
}
