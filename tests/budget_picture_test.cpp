// The Radiation Budgets chart drawn through the Qt backend into a real picture, checked by its pixels: a
// white background, and the red, blue and green curves where the run puts them.
#include <gtest/gtest.h>

#include <QImage>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "budget_scene.h"
#include "chart_pictures.h"
#include "framework/Framework.h"

namespace budget::testing {
namespace {

/// A scene drawn into a picture of its size.
class Rendered {
  public:
    explicit Rendered(const Scene& scene)
        : prepared_(scene),
          picture_(scene.width, scene.height, 32),
          plot_(BudgetPlotOf(scene.width, scene.height)) {
        DrawRadiationBudgetChart(picture_.Graphics(), prepared_.input);
    }
    const QImage& Image() const { return picture_.Image(); }
    QRgb Pixel(double x, double y) const { return Image().pixel(static_cast<int>(x), static_cast<int>(y)); }
    /// Whether a pixel of the colour lies in the column of time t [s], within three pixels of where the
    /// values put the curve on the axis.
    bool CurveAt(int t, const std::vector<double>& values, const BudgetAxis& axis,
                 bool (*colour)(QRgb)) const {
        const CycleLayout& l = *prepared_.input.layout;
        const double x = plot_.xL + t * (plot_.xR - plot_.xL) / l.runLength;
        const double y = plot_.yB - (values[static_cast<std::size_t>(t)] - axis.min) * (plot_.yB - plot_.yT) /
                                        (axis.max - axis.min);
        return ColourNear(Image(), x, y, colour);
    }
    const BudgetSeries& Series() const { return *prepared_.series; }
    void Save(const std::filesystem::path& path) const { SavePicture(Image(), path); }

  private:
    Prepared prepared_;
    fw::Picture picture_;
    BudgetPlot plot_;
};

TEST(BudgetPicture, WhiteBackgroundAndTheNightDayCurvesWhereTheRunIs) {
    const Rendered r(Scene{.row = 0, .temperature = true});
    const BudgetSeries& s = r.Series();
    EXPECT_TRUE(SameColour(r.Pixel(3, 3), kWhite));
    EXPECT_TRUE(SameColour(r.Pixel(420, 90), kWhite));  // the plot's top, between two grid lines
    for (int t : {25200, 36000, 46800, 57600}) {        // 7, 10, 13 and 16 h: the sunlit day
        EXPECT_TRUE(r.CurveAt(t, s.Absorbed, kNightDayLayout.radiation, Reddish)) << t << " s";
    }
    for (int t : {10800, 54000, 75600}) {
        EXPECT_TRUE(r.CurveAt(t, s.SurfaceTemperature, kNightDayLayout.temperature, Greenish)) << t << " s";
    }
    for (int t : {50400, 61200}) {  // 14 and 17 h: the emission stands clear of the absorbed curve
        EXPECT_TRUE(r.CurveAt(t, s.Emitted, kNightDayLayout.radiation, Bluish)) << t << " s";
    }
}

TEST(BudgetPicture, FabricCurvesWhereTheRunIs) {
    const Rendered r(Scene{.cycle = Experiment::BlackFabric, .row = 2, .temperature = true});
    const BudgetSeries& s = r.Series();
    EXPECT_TRUE(SameColour(r.Pixel(3, 3), kWhite));
    for (int t : {50, 250, 350, 550}) {
        EXPECT_TRUE(r.CurveAt(t, s.Absorbed, kBlackFabricLayout.radiation, Reddish)) << t << " s";
        EXPECT_TRUE(r.CurveAt(t, s.SurfaceTemperature, kBlackFabricLayout.temperature, Greenish))
            << t << " s";
    }
    EXPECT_TRUE(r.CurveAt(100, s.Emitted, kBlackFabricLayout.radiation, Bluish));
}

TEST(BudgetPicture, CoversEveryPixelAndStrokesInPiecesTheSamePixelsAtAnyPixelRatio) {
    for (const Scene& s : {Scene{.temperature = true}, Scene{.cycle = Experiment::BlackFabric, .row = 2},
                           Scene{.temperature = true, .width = 1600}}) {
        const Prepared prepared(s);
        const Drawing draw = [&](fw::Graphics& g) { DrawRadiationBudgetChart(g, prepared.input); };
        for (double ratio : kPixelRatios) {
            SCOPED_TRACE("cycle " + std::to_string(PopupRowOf(s.cycle)) + ", width " +
                         std::to_string(s.width) + ", ratio " + std::to_string(ratio));
            EXPECT_TRUE(CoversEveryPixel(ratio, s.width, s.height, draw));
            EXPECT_TRUE(SamePixelsInPieces(ratio, s.width, s.height, draw));
        }
    }
}

// Pictures to look at: run with --gtest_also_run_disabled_tests and SABLEFORM_SCREENS_DIR set.
TEST(BudgetPicture, DISABLED_WritesPicturesForReview) {
    const std::optional<std::filesystem::path> folder = ReviewFolder();
    if (!folder) GTEST_SKIP() << "SABLEFORM_SCREENS_DIR is not set";
    const std::filesystem::path& dir = *folder;
    Rendered(Scene{.row = 0, .width = 778}).Save(dir / "nightday_dry_soil.png");
    Rendered(Scene{.row = 2, .temperature = true, .width = 778}).Save(dir / "nightday_pavement_all.png");
    Rendered(Scene{.row = 4, .temperature = true, .width = 778}).Save(dir / "nightday_water_all.png");
    Rendered(Scene{.row = 5, .absorbed = false, .emitted = false, .temperature = true, .width = 778})
        .Save(dir / "nightday_snow_temperature_only.png");
    Rendered(Scene{.cycle = Experiment::BlackFabric, .row = 0, .temperature = true, .width = 778})
        .Save(dir / "fabric_1_all.png");
    Rendered(Scene{.cycle = Experiment::BlackFabric, .row = 2, .width = 778}).Save(dir / "fabric_3.png");
    Rendered(Scene{.cycle = Experiment::BlackFabric, .row = 1, .temperature = true})
        .Save(dir / "fabric_2_all_800.png");
}

}  // namespace
}  // namespace budget::testing
