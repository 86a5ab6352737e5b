// The spectrum chart drawn through the Qt backend into a real picture, checked by its pixels: a white
// background, the blue curve where the spectrum is, the band colours behind it, the black comparison curve.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>

#include "chart_pictures.h"
#include "explore_scene.h"
#include "framework/Framework.h"

namespace explore::testing {
namespace {

/// A scene drawn into a picture of its size.
class Rendered {
  public:
    explicit Rendered(const Scene& scene)
        : scene_(scene),
          picture_(scene.width, scene.height, 32),
          plot_(PlotAreaOf(scene.width, scene.height)) {
        const ChartInput in = InputOf(scene);
        ranges_ = LinearRangesOf(in, plot_);
        DrawSpectrumChart(picture_.Graphics(), in);
    }
    const QImage& Image() const { return picture_.Image(); }
    QRgb Pixel(double x, double y) const { return Image().pixel(static_cast<int>(x), static_cast<int>(y)); }
    /// Whether a pixel of the colour lies in the column of a wavelength on the linear axis, within three
    /// pixels of the curve's height there.
    bool CurveAt(int wavelength, bool (*colour)(QRgb)) const {
        const double x = plot_.xL + wavelength * ranges_.xs;
        const double y = plot_.yB - SpectrumAt(scene_.kelvin).samples[wavelength] * ranges_.ys;
        return ColourNear(Image(), x, y, colour);
    }
    void Save(const std::filesystem::path& path) const { SavePicture(Image(), path); }

  private:
    Scene scene_;
    fw::Picture picture_;
    PlotArea plot_;
    LinearRanges ranges_;
};

TEST(ChartPicture, WhiteBackgroundAndTheBlueCurveWhereTheSpectrumIs) {
    const Rendered r(Scene{.kelvin = 5000});
    EXPECT_TRUE(SameColour(r.Pixel(3, 3), kWhite));
    EXPECT_TRUE(SameColour(r.Pixel(700, 200), kWhite));  // inside the plot area, high above the curve's tail
    EXPECT_LT(qGray(r.Pixel(400, 70)), 192);             // the frame's top edge, antialiased over two rows
    for (int nm : {501, 1001, 2001, 5001, 10000, 20000}) EXPECT_TRUE(r.CurveAt(nm, Bluish)) << nm << " nm";
}

TEST(ChartPicture, BandColoursBehindTheCurve) {
    const Rendered r(Scene{.kelvin = 7000, .bands = true});
    EXPECT_TRUE(SameColour(r.Pixel(600, 120), kBandColours[11]));  // "NIR", above its curve
    EXPECT_TRUE(SameColour(r.Pixel(216, 560), kBandColours[7]));   // green, below the curve
    EXPECT_TRUE(SameColour(r.Pixel(3, 3), kWhite));                // outside the plot area
    for (int nm : {415, 1001, 2001}) EXPECT_TRUE(r.CurveAt(nm, Bluish)) << nm << " nm";
}

TEST(ChartPicture, ComparisonCurveInBlackOverTheBlueOne) {
    const Rendered r(Scene{.kelvin = 273, .ci = 6});
    for (int nm : {8001, 10610, 20000, 50000}) EXPECT_TRUE(r.CurveAt(nm, Dark)) << nm << " nm";
    for (int nm : {10610, 20000}) EXPECT_FALSE(r.CurveAt(nm, Bluish)) << nm << " nm";
}

// 776 x 700 and 1552 x 700 points are whole pixels at every ratio.
const Scene kPixelRatioScenes[] = {
    {.kelvin = 273, .ci = 6, .bands = true, .details = true, .width = 776},
    {.kelvin = 5000, .ci = 1, .scale = 1, .bands = true, .details = true, .width = 776},
    {.kelvin = 5000, .width = 776},
    {.kelvin = 273, .ci = 6, .bands = true, .details = true, .width = 1552},
    {.kelvin = 273, .ci = 6, .scale = 1, .details = true, .width = 1552},
    {.kelvin = 3000, .ci = 2, .width = 1552},
};

TEST(ChartPicture, CoversEveryPixelAtAnyPixelRatioWithOrWithoutBands) {
    // Where the bands lie the white background leaves a hole.
    for (const Scene& s : kPixelRatioScenes) {
        for (double ratio : kPixelRatios) {
            SCOPED_TRACE("scale " + std::to_string(s.scale) + ", bands " + std::to_string(s.bands) +
                         ", ratio " + std::to_string(ratio));
            EXPECT_TRUE(CoversEveryPixel(ratio, s.width, s.height,
                                         [&](fw::Graphics& g) { DrawSpectrumChart(g, InputOf(s)); }));
        }
    }
}

TEST(ChartPicture, CurvesStrokedInPiecesPaintTheSamePixelsAtAnyPixelRatio) {
    for (const Scene& s : kPixelRatioScenes) {
        for (double ratio : kPixelRatios) {
            SCOPED_TRACE("kelvin " + std::to_string(s.kelvin) + ", scale " + std::to_string(s.scale) +
                         ", width " + std::to_string(s.width) + ", ratio " + std::to_string(ratio));
            EXPECT_TRUE(SamePixelsInPieces(ratio, s.width, s.height,
                                           [&](fw::Graphics& g) { DrawSpectrumChart(g, InputOf(s)); }));
        }
    }
}

// Pictures to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST(ChartPicture, DISABLED_WritesPicturesForReview) {
    const std::optional<std::filesystem::path> folder = ReviewFolder();
    if (!folder) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    const std::filesystem::path& dir = *folder;
    Rendered(Scene{.kelvin = 5000, .bands = true, .details = true})
        .Save(dir / "linear_5000K_spectrum_details.png");
    Rendered(Scene{.kelvin = 273, .ci = 6}).Save(dir / "linear_273K_ice_cube.png");
    Rendered(Scene{.kelvin = 6272, .bands = true}).Save(dir / "linear_6272K_spectrum.png");
    Rendered(Scene{.kelvin = 10000, .ci = 1, .scale = 1, .bands = true, .details = true})
        .Save(dir / "log_10000K_sun_spectrum_details.png");
}

}  // namespace
}  // namespace explore::testing
