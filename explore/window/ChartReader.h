#pragma once
// The spectrum chart's reading of the main window, for the Explore and Past/Future Sun pages and Save Graph.
// ChartReader.cpp also holds EmitraWindow::SpectrumChart, which reads the window into the chart's
// input and draws it.

#include "app/WindowSide.h"
#include "explore/Chart.h"

class EmitraWindow;

namespace explore {

/// What a style's rules read of the window: the style's scale popup and the controls and fields of either
/// page, taken as a drawing starts.
ChartPageState PageStateOf(EmitraWindow& w, const SpectrumChartStyle& style);

}  // namespace explore
