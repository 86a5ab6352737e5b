#pragma once
// What every chart of the program draws the same way: the white background, the black frame around the plot
// rectangle, and the upright texts of the vertical axes. The text pages share the white background.

#include <optional>
#include <string>

#include "framework/Graphics.h"

namespace charts {

/// A chart's plot rectangle [points], y growing downwards.
struct PlotArea {
    double xL = 0;  ///< left edge
    double xR = 0;  ///< right edge
    double yT = 0;  ///< top edge
    double yB = 0;  ///< bottom edge
};

/// Rotation of the upright texts [radians]: they read from bottom to top.
inline constexpr double kUpright = -1.57;

/// Fills the whole drawing white, or all of it but the inside of `paintedLater`, a rectangle the chart then
/// fills with opaque colours: the white reaches one point into it, on whole points, so that at any scale
/// factor of at least 1 every pixel its antialiased edges cover only in part lies on white, as when all is
/// filled, while the pixels it covers in full are filled once.
void FillWhite(fw::Graphics& g, const std::optional<PlotArea>& paintedLater = std::nullopt);

/// Sets the charts' font, pen width 1 and black, then draws the plot rectangle's edges: bottom, left, top,
/// right.
void DrawPlotFrame(fw::Graphics& g, const PlotArea& plot);

/// Draws text with the text object turned upright at (x, y), in the Graphics' colour, font and size.
void DrawUprightText(fw::Graphics& g, fw::StringShape& shape, std::string text, double x, double y);

}  // namespace charts
