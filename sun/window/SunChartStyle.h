#pragma once
// The Past/Future Sun page's spectrum chart: the Sun at the chosen time, optionally against today's Sun.

#include "app/WindowSide.h"
#include "explore/Chart.h"

/// The Past/Future Sun page's style: its scale popup and boxes, today's Sun as the comparison while
/// "Show Current Sun" is checked, titles, time line and legend that name the chosen time, a linear range
/// that stays at 2000 nm for every temperature the Sun reaches, and a logarithmic axis of six decades
/// from 1 W/m^2 per nm.
extern const SpectrumChartStyle SunChartStyle;
