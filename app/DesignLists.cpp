/*
 * Turns the look and placement records of DesignLists.h into design property lists, which
 * fw::_SetProperties receives as the builder's Bytes(). WindowDesign fixes every window property
 * except the fields of WindowLook. Common writes the base properties of any control and returns
 * the builder still open, so callers can chain their own properties onto it. AddFont and
 * AddNoDataBinding append to such a builder, and TextAreaDesign combines all three into one
 * finished list.
 */
#include "app/DesignLists.h"

namespace design {

std::string WindowDesign(const WindowLook& look) {
    return fw::PropertyListBuilder()
        .Integer("Width", look.width)
        .Integer("Height", look.height)
        .Integer("MinWidth", look.minWidth)
        .Integer("MinHeight", look.minHeight)
        .Integer("MaxWidth", 32000)
        .Integer("MaxHeight", 32000)
        .Integer("Frame", 0)
        .String("Title", look.title)
        .Boolean("CloseButton", true)
        .Boolean("Resizeable", true)
        .Boolean("MaximizeButton", true)
        .Boolean("MinimizeButton", true)
        .Boolean("FullScreenButton", look.fullScreenButton)
        .Boolean("Composite", false)
        .Integer("MacProcID", 0)
        .Integer("Placement", 0)
        .Boolean("Visible", true)
        .Boolean("LiveResize", true)
        .Boolean("FullScreen", false)
        .Boolean("HasBackColor", true)
        .Color("BackColor", look.backColor)
        .Boolean("MenuBarVisible", true)
        .Bytes();
}

fw::PropertyListBuilder Common(const Placement& p, bool transparent) {
    fw::PropertyListBuilder list;
    // Each lock bit becomes its own boolean. For example, L | T = 3 gives LockLeft and LockTop
    // true and LockRight and LockBottom false.
    list.Integer("Left", p.left)
        .Integer("Top", p.top)
        .Integer("Width", p.width)
        .Integer("Height", p.height)
        .Boolean("LockLeft", (p.locks & L) != 0)
        .Boolean("LockTop", (p.locks & T) != 0)
        .Boolean("LockRight", (p.locks & R) != 0)
        .Boolean("LockBottom", (p.locks & B) != 0)
        .Integer("TabIndex", p.tab)
        .Integer("TabPanelIndex", p.page + 1)
        .Integer("Index", kNotInControlArray)
        .Boolean("TabStop", true)
        .Boolean("Visible", true)
        .Boolean("Enabled", true)
        .Boolean("AutoDeactivate", true)
        .String("HelpTag", p.helpTag)
        .String("InitialParent", p.page == kOnWindow ? "" : "RadTabPanel")
        .Boolean("Transparent", transparent);
    // Returned by value so the caller can keep appending before it calls Bytes().
    return list;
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

std::string TextAreaDesign(const Placement& p, const Font& font, std::uint32_t backColor) {
    // Not transparent, so the area paints its own back colour instead of showing the page behind
    // it.
    auto list = Common(p, false);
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
        .Color("BackColor", backColor);
    AddNoDataBinding(list);
    // The font comes last and is the caller's; BigIdeasWindow, for example, overrides the default
    // size 16 with 18.
    AddFont(list, font);
    return list.Bytes();
}

}  // namespace design
