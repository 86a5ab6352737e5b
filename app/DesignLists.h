#pragma once
// The design property lists both windows build from: the window's own list, the properties every control
// has, its font, and the styled text areas.

#include <cstdint>
#include <limits>
#include <string>

#include "app/WindowSide.h"
#include "framework/PropertyList.h"
#include "lessons/Pages.h"

namespace design {

/// "Index" of a control that belongs to no control array.
inline constexpr std::int64_t kNotInControlArray = std::numeric_limits<std::int32_t>::min();
/// The page of a control that stands on the window itself rather than on one of RadTabPanel's pages.
inline constexpr Page kOnWindow = static_cast<Page>(-1);
inline constexpr std::uint32_t kBlack = 0;

/// Edges of the window a control keeps its distance to when the window is resized.
enum Lock : unsigned { L = 1, T = 2, R = 4, B = 8 };

/// What every control has: place and size (window coordinates, points), anchoring, keyboard order among
/// its page's controls, the page of RadTabPanel it stands on (or kOnWindow), and tooltip. The page is a
/// Page, so a row that swaps it with the keyboard order does not compile.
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

/// What tells the two windows apart; everything else in their lists is the same.
struct WindowLook {
    int width, height, minWidth, minHeight;
    const char* title;
    bool fullScreenButton;
    std::uint32_t backColor;
};

std::string WindowDesign(const WindowLook& look);

/// The properties every control has. Transparent controls show the page behind them where they paint
/// nothing.
fw::PropertyListBuilder Common(const Placement& p, bool transparent);

void AddFont(fw::PropertyListBuilder& list, const Font& font);

/// Empty "DataField" and "DataSource": the control is bound to no database.
void AddNoDataBinding(fw::PropertyListBuilder& list);

/// A styled, editable, bordered text area with a vertical scroll bar; black text on `backColor`.
std::string TextAreaDesign(const Placement& p, const Font& font, std::uint32_t backColor);

}  // namespace design
