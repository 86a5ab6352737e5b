#include "app/BigIdeasWindow.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kPaleYellow = 0x00F0F0A0;  // RGB 240, 240, 160
constexpr std::uint32_t kBlack = 0;
constexpr std::int64_t kNotInControlArray = std::numeric_limits<std::int32_t>::min();

const std::string& WindowDesign() {
    static const std::string bytes = fw::PropertyListBuilder()
                                         .Integer("Width", 1000)
                                         .Integer("Height", 756)
                                         .Integer("MinWidth", 1000)
                                         .Integer("MinHeight", 700)
                                         .Integer("MaxWidth", 32000)
                                         .Integer("MaxHeight", 32000)
                                         .Integer("Frame", 0)
                                         .String("Title", "Big Ideas")
                                         .Boolean("CloseButton", true)
                                         .Boolean("Resizeable", true)
                                         .Boolean("MaximizeButton", true)
                                         .Boolean("MinimizeButton", true)
                                         .Boolean("FullScreenButton", false)
                                         .Boolean("FullScreen", false)
                                         .Boolean("Composite", false)
                                         .Integer("Placement", 0)
                                         .Integer("MacProcID", 0)
                                         .Boolean("Visible", true)
                                         .Boolean("LiveResize", true)
                                         .Boolean("HasBackColor", true)
                                         .Color("BackColor", kPaleYellow)
                                         .Boolean("MenuBarVisible", true)
                                         .Bytes();
    return bytes;
}

/// Both controls stand on the window itself and are tied to its top and left edges only: they neither
/// move nor stretch when the window is resized.
fw::PropertyListBuilder Common(int left, int top, int width, int height, int tab) {
    fw::PropertyListBuilder list;
    list.Integer("Left", left)
        .Integer("Top", top)
        .Integer("Width", width)
        .Integer("Height", height)
        .Boolean("LockLeft", true)
        .Boolean("LockTop", true)
        .Boolean("LockRight", false)
        .Boolean("LockBottom", false)
        .Integer("TabIndex", tab)
        .Boolean("TabStop", true)
        .Integer("TabPanelIndex", 0)
        .String("InitialParent", "")
        .Integer("Index", kNotInControlArray)
        .Boolean("Visible", true)
        .Boolean("Enabled", true)
        .Boolean("AutoDeactivate", true)
        .String("HelpTag", "")
        .Boolean("Transparent", false);
    return list;
}

void AddFont(fw::PropertyListBuilder& list, float size) {
    list.String("TextFont", "Helvetica")
        .Single("TextSize", size)
        .Integer("TextUnit", 0)
        .Boolean("Bold", false)
        .Boolean("Italic", false)
        .Boolean("Underline", false);
}

std::string CloseButtonDesign() {
    auto list = Common(900, 720, 80, 20, 1);
    list.String("Caption", "Close")
        .Boolean("Default", true)
        .Boolean("Cancel", false)
        .Integer("ButtonStyle", 0);
    AddFont(list, 16);
    return list.Bytes();
}

std::string TextAreaDesign() {
    auto list = Common(20, 20, 960, 688, 2);
    list.String("Text", "")
        .Boolean("Styled", true)
        .Boolean("Multiline", true)
        .Boolean("ScrollbarVertical", true)
        .Boolean("ScrollbarHorizontal", false)
        .Boolean("Border", true)
        .Boolean("ReadOnly", false)
        .Boolean("AcceptTabs", false)
        .Integer("LimitText", 0)
        .String("Mask", "")
        .String("Format", "")
        .Integer("Alignment", 0)
        .Double("LineSpacing", 1.0)
        .Double("LineHeight", 0.0)
        .Boolean("AutomaticallyCheckSpelling", true)
        .Boolean("HideSelection", true)
        .Boolean("UseFocusRing", true)
        .Color("TextColor", kBlack)
        .Color("BackColor", kPaleYellow)
        .String("DataField", "")
        .String("DataSource", "");
    AddFont(list, 18);
    return list.Bytes();
}

}  // namespace

BigIdeasWindow& BigIdeasWindow::ImplicitInstance() {
    if (fw::Window* existing = fw::_GetImplicitWindow(kClassName)) {
        if (auto* window = dynamic_cast<BigIdeasWindow*>(existing)) return *window;
        throw fw::NilObjectException("the implicit window of BigIdeasWindow is of another class");
    }
    return fw::_NewImplicitWindow<BigIdeasWindow>();
}

void BigIdeasWindow::Layout() {
    fw::_SetProperties(*this, WindowDesign());
}

void BigIdeasWindow::CreateControls() {
    _CreateControls0();
}

void BigIdeasWindow::_CreateControls0() {
    _AddControl("BigIdeasClosePushButton", std::make_unique<fw::PushButton>());
    fw::_SetProperties(BigIdeasClosePushButton(), CloseButtonDesign());
    BigIdeasClosePushButton().SetActionHandler(
        [this](fw::PushButton& sender) { BigIdeasClosePushButton_Action(sender); });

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
