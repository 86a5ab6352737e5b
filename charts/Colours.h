#pragma once
// The named colours the charts and pages draw with.

#include <array>

#include "framework/Types.h"

namespace charts {

inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255, 0);
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255, 0);
inline constexpr fw::Color kRed = fw::RGB(255, 0, 0, 0);

/// The colours of the 13 spectral bands at 1..13 (index 0 unused), X-ray to far infrared, in the order of
/// the band edges (model::DefaultBandEdges).
inline constexpr std::array<fw::Color, 14> kBandColours = {
    fw::RGB(0, 0, 0, 0),       fw::RGB(200, 200, 200, 0), fw::RGB(160, 190, 255, 0),
    fw::RGB(190, 190, 255, 0), fw::RGB(220, 190, 255, 0), fw::RGB(139, 0, 255, 0),
    fw::RGB(0, 0, 255, 0),     fw::RGB(0, 255, 0, 0),     fw::RGB(255, 255, 0, 0),
    fw::RGB(255, 127, 0, 0),   fw::RGB(255, 0, 0, 0),     fw::RGB(255, 200, 220, 0),
    fw::RGB(255, 200, 160, 0), fw::RGB(255, 200, 100, 0)};

}  // namespace charts
