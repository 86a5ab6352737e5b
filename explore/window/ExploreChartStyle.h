#pragma once
// The Explore page's spectrum chart: the temperature scroll bar's spectrum, optionally against one of the
// six comparison objects.

#include "app/WindowSide.h"
#include "explore/Chart.h"

/// The Explore page's style: its scale popup and boxes, the comparison popup's object, titles and legend
/// that name it, and a linear range that widens as the colder of the two temperatures falls.
extern const SpectrumChartStyle ExploreChartStyle;

namespace explore {

// The Explore page's rules on plain values.
/// Comparing when the comparison popup's row ci is above 0, with row ci - 1 of the comparison arrays.
std::optional<int> ExploreComparisonRow(int ci);
/// The Explore title by comparison row ci and scale row s; none for a comparison row outside 0..6.
std::optional<ChartTitle> ExploreTitle(int ci, int s);
/// The Explore legend for comparison row ci (1..6).
ChartLegend ExploreLegend(int ci, int width, const PlotArea& plot, bool linear);

}  // namespace explore
