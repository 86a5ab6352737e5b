#pragma once
// What every chart of the program draws the same way: the white background, the black frame around the plot
// rectangle, and the upright texts of the vertical axes. The text pages share the white background.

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

/// Fills the whole drawing white.
void FillWhite(fw::Graphics& g);

/// Sets the charts' font, pen width 1 and black, then draws the plot rectangle's edges: bottom, left, top,
/// right.
void DrawPlotFrame(fw::Graphics& g, const PlotArea& plot);

/// Draws text with the text object turned upright at (x, y), in the Graphics' colour, font and size.
void DrawUprightText(fw::Graphics& g, fw::StringShape& shape, std::string text, double x, double y);

}  // namespace charts
