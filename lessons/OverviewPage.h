#pragma once
// The Overview page's canvas: a page of text introducing the program (popup row 0) or one of seven
// photographs stretched over the whole canvas (rows 1 to 7).

#include <array>
#include <string_view>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "lessons/PageText.h"

namespace lessons {

/// Canvas heights from this up [points] give the text page its spaced layout, lower ones the compact one.
inline constexpr int kOverviewSpacedFromHeight = 560;

/// The text page: the title, the introduction and one block per graph page.
extern const std::array<PageLine, 15> kOverviewLines;

/// The text page on white, laid out for the canvas's height.
void DrawOverviewText(fw::Graphics& g, int canvasHeight);

/// The whole photograph stretched over the whole of g, aspect ratio not kept. Without a photograph (its
/// file could not be opened) a white page names the missing file instead.
void DrawOverviewPhotograph(fw::Graphics& g, const fw::Picture* photograph, std::string_view file);

}  // namespace lessons
