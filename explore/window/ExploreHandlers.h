#pragma once
// What the spectrum chart reads of the main window, for the Explore and Past/Future Sun pages and the export.

#include "app/WindowSide.h"
#include "explore/Chart.h"

class EmitraWindow;

namespace explore {

/// What a style's rules read of the window: the style's scale popup and the controls and fields of either
/// page, taken as a drawing starts.
ChartPageState PageStateOf(EmitraWindow& w, const SpectrumChartStyle& style);

}  // namespace explore
