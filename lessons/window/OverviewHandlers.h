#pragma once
// The Overview page with its photographs, which are the program's picture files (app/Pictures.h).

#include <string_view>

#include "app/WindowSide.h"

namespace fw {
class Graphics;
}  // namespace fw

namespace lessons {

/// File name of the photograph of popup row 1..7; empty for any other row.
std::string_view OverviewPhotographFile(int row);

/// What the canvas shows for a popup row: row 0 the text page, rows 1..7 that row's photograph, any other
/// row nothing.
void DrawOverviewPage(fw::Graphics& g, int row, int canvasHeight);

}  // namespace lessons
