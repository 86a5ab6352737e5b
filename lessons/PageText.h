#pragma once
// The Overview and About pages are pages of text drawn line by line: each line by itself, without
// wrapping, in 20-point Helvetica, black on white, at a baseline that depends on the page's layout.

#include <span>
#include <string_view>

#include "framework/Graphics.h"

namespace lessons {

/// One line of a text page.
struct PageLine {
    double x;         ///< left end [points from the canvas's left edge]
    double yCompact;  ///< baseline in the compact layout [points from the canvas's top edge]
    double ySpaced;   ///< baseline in the spaced layout [points]
    bool bold;
    std::string_view text;
};

/// Draws the lines in order at their compact or spaced baselines, in 20-point Helvetica, black.
void DrawPageLines(fw::Graphics& g, std::span<const PageLine> lines, bool spaced);

}  // namespace lessons
