#pragma once
// The About page's canvas: a page of text about the program and its maker, Brightnook, with the maker's
// small logo beside the sign-off.

#include <array>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "lessons/PageText.h"

namespace lessons {

/// Canvas heights from this up [points] give the page its spaced layout: any window lower than its design
/// height gives the compact one.
inline constexpr int kAboutSpacedFromHeight = 684;

/// The page's sixteen lines: what the program is for, the maker, suggestions, terms of use and sign-off.
extern const std::array<PageLine, 16> kAboutLines;

/// The logo's rectangle [points]: 150 x 55 at x 250, its top at y 440 (compact) or 520 (spaced).
inline constexpr double kAboutLogoX = 250, kAboutLogoWidth = 150, kAboutLogoHeight = 55;
inline constexpr double kAboutLogoTopCompact = 440, kAboutLogoTopSpaced = 520;

/// The page on white, laid out for the canvas's height, then the whole logo scaled into its rectangle.
/// Without a logo (its file could not be opened) its place stays empty.
void DrawAboutPage(fw::Graphics& g, int canvasHeight, const fw::Picture* logo);

}  // namespace lessons
