#pragma once

// Where things stand in the pictures that tools/make_assets draws. The generator places its scene
// elements by these numbers and the asset tests sample the same places, so the two cannot drift apart.

#include <QRect>
#include <array>

namespace scene_layout {

/** Size of every photograph [pixels]: the Overview canvas's design size, so they show unstretched. */
inline constexpr int kPhotoWidth = 923;
inline constexpr int kPhotoHeight = 561;

/** Size of the logo [pixels]: the logo canvases draw it at its natural size. */
inline constexpr int kLogoWidth = 150;
inline constexpr int kLogoHeight = 55;

// --- Landscape ---------------------------------------------------------------------------------------

/** Row of the lake's far shore, where the land meets the water [pixels from the top]. */
inline constexpr int kHorizonY = 262;

/** A patch of clear sky between the two clouds. */
inline constexpr QRect kClearSkyPatch{420, 20, 80, 30};
/** A patch of open water in the middle of the lake, away from the reflections of the far shore. */
inline constexpr QRect kOpenWaterPatch{180, 296, 100, 16};
/** A patch of sunlit meadow grass, clear of the path, the boulder and the trees' shadows. */
inline constexpr QRect kMeadowPatch{290, 480, 60, 40};

// --- Black fabrics -------------------------------------------------------------------------------------

/** The three fabric pieces on the board, left to right, labelled "A", "B" and "C" on cards below. */
inline constexpr std::array<QRect, 3> kFabricPieces{QRect{90, 80, 220, 260}, QRect{351, 80, 220, 260},
                                                    QRect{612, 80, 220, 260}};
/** The labels of kFabricPieces, in the same order. */
inline constexpr std::array<char, 3> kFabricLabels{'A', 'B', 'C'};
/** How far inside a piece's rectangle its edge may wander: sample further in to be sure of fabric. */
inline constexpr int kFabricEdgeMargin = 6;

}  // namespace scene_layout
