#pragma once
// The named colours the charts and pages draw with.

#include "framework/Types.h"

namespace charts {

inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255, 0);
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255, 0);
inline constexpr fw::Color kRed = fw::RGB(255, 0, 0, 0);

}  // namespace charts
