// The spectrum chart with the Explore style, read back from the recording backend: frame and title, the
// linear and logarithmic axes, band colours, band labels and curves, then the details or the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "explore_scene.h"
#include "framework/Framework.h"
#include "recorded_drawing.h"

namespace explore::testing {
namespace {

using fw::DrawOp;
using Kind = fw::DrawOp::Kind;

// The design's positions are checked to within 0.01 point.
constexpr double kNear = 0.01;  // the design's positions are given to two decimals

/// A scene drawn on the recording backend.
class Drawing : public RecordedDrawing {
  public:
    /// `adjust` changes the input before the drawing.
    explicit Drawing(const Scene& scene, const std::function<void(ChartInput&)>& adjust = {})
        : RecordedDrawing(scene.width, scene.height),
          scene_(scene),
          plot_(PlotAreaOf(scene.width, scene.height)) {
        // Builds the input, lets the test adjust it, then computes the linear ranges from that
        // same adjusted input and plot area, so Ranges() matches what DrawSpectrumChart was given.
        ChartInput in = InputOf(scene);
        if (adjust) adjust(in);
        ranges_ = LinearRangesOf(in, plot_);
        DrawSpectrumChart(G(), in);
    }

    const PlotArea& Plot() const { return plot_; }
    const LinearRanges& Ranges() const { return ranges_; }
    // Looked up from the scene's kelvin, so an adjust that changes the current spectrum is not
    // reflected here.
    const Spectrum& Current() const { return SpectrumAt(scene_.kelvin); }
    /// The wavelength [nm] at x on the linear axis.
    double LinearWavelength(double x) const { return (x - plot_.xL) / ranges_.xs; }
    /// The wavelength [nm] at x on the logarithmic axis.
    double LogWavelength(double x) const {
        // Inverse of x = xL + decade * log10(nm) with five decades across the plot: at width 778 a
        // decade is 661.3 / 5 = 132.26, so x = 210.06 reads back as 10 nm.
        return std::pow(10.0, (x - plot_.xL) / ((plot_.xR - plot_.xL) / 5));
    }

  private:
    // Copy of the scene, kept for Current().
    Scene scene_;
    PlotArea plot_;
    LinearRanges ranges_;
};

// Collects the x1 of each op, for comparing position lists.
std::vector<double> Xs(const std::vector<DrawOp>& ops) {
    std::vector<double> xs;
    for (const auto& op : ops) xs.push_back(op.x1);
    return xs;
}
void ExpectNearAll(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
    // ASSERT returns from this helper only, so a size mismatch skips the element checks but lets
    // the calling test go on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "item " << i;
}

// ---- Frame and title ------------------------------------------------------------------------------------

TEST(ChartFrame, PlotAreaOnTheCanvasAndTheExportPicture) {
    struct Case {
        int width, height;
        double xL, xR, yT, yB;
    };
    // The expected edges are 10% and 95% of the width and 10% and 85% of the height: 0.95 * 778 =
    // 739.1, 0.85 * 700 = 595.
    for (const Case& c : {Case{778, 700, 77.8, 739.1, 70, 595}, Case{800, 700, 80, 760, 70, 595}}) {
        const PlotArea p = PlotAreaOf(c.width, c.height);
        EXPECT_NEAR(p.xL, c.xL, 1e-9);
        EXPECT_NEAR(p.xR, c.xR, 1e-9);
        EXPECT_NEAR(p.yT, c.yT, 1e-9);
        EXPECT_NEAR(p.yB, c.yB, 1e-9);
    }
}

TEST(ChartFrame, WhiteBackgroundThenTheFourEdgesInBlackThenTheTitle) {
    const Drawing d(Scene{});
    const auto& ops = d.Ops();
    const PlotArea& p = d.Plot();
    // Background, four edges and title are the first six ops.
    ASSERT_GE(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, Kind::FillRect);
    EXPECT_EQ(ops[0].state.foreColor, kWhite);
    // The default scene is 778 by 700; the fill covers the whole canvas, not only the plot area.
    EXPECT_EQ((std::array{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (std::array{0.0, 0.0, 778.0, 700.0}));
    // Edges in drawing order: bottom, left, top, right.
    const std::array<std::array<double, 4>, 4> edges = {{
        {p.xL, p.yB, p.xR, p.yB},  // bottom
        {p.xL, p.yT, p.xL, p.yB},  // left
        {p.xL, p.yT, p.xR, p.yT},  // top
        {p.xR, p.yT, p.xR, p.yB},  // right
    }};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const DrawOp& line = ops[1 + i];
        EXPECT_EQ(line.kind, Kind::Line);
        EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}), edges[i]) << "edge " << i;
        EXPECT_EQ(line.state.foreColor, kBlack);
        EXPECT_EQ(line.state.penWidth, 1);
    }
    EXPECT_EQ(ops[5].kind, Kind::String);
    EXPECT_EQ(ops[5].text, "Sableform Radiation");
    EXPECT_EQ(ops[5].state.textSize, 24);
    EXPECT_EQ(ops[5].state.textFont, "Helvetica");
    EXPECT_EQ(ops[5].state.foreColor, kBlack);
}

TEST(ChartFrame, TitleByComparisonAndScale) {
    struct Case {
        int ci, scale, width;
        const char* title;
        double x;
    };
    // The title's x tracks its text: the log title sits at 179 on 778 and at 190 on 800, 11
    // further for 22 more width. Comparison titles drop the logarithmic wording, so row 1 gives
    // the same title at 159 on either scale.
    const Case cases[] = {
        {0, 0, 778, "Sableform Radiation", 289},
        {0, 1, 778, "Sableform Radiation with Logarithmic Scales", 179},
        {0, 1, 800, "Sableform Radiation with Logarithmic Scales", 190},
        {1, 0, 778, "Sableform Radiation Compared to the Sun's", 159},
        {1, 1, 778, "Sableform Radiation Compared to the Sun's", 159},
        {2, 0, 778, "Sableform Radiation Compared to Incandescent Light Bulb's", 89},
        {3, 1, 778, "Sableform Radiation Compared to Hot Oven's", 164},
        {4, 0, 778, "Sableform Radiation Compared to Boiling Water's", 134},
        {5, 0, 778, "Sableform Radiation Compared to Human's", 159},
        {6, 1, 778, "Sableform Radiation Compared to Ice Cube's", 154},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.ci = c.ci, .scale = c.scale, .width = c.width});
        // The title is the only 24-point string, at y 40 in every case.
        const auto titles = d.Strings(24);
        ASSERT_EQ(titles.size(), 1u) << c.title;
        EXPECT_EQ(titles[0].text, c.title);
        EXPECT_EQ(titles[0].x1, c.x) << c.title;
        EXPECT_EQ(titles[0].y1, 40) << c.title;
    }
}

TEST(ChartFrame, NoTitleOutsideTheComparisonRows) {
    // Rows 7 and -1 lie outside the comparison rows 0 to 6.
    EXPECT_FALSE(ExploreTitle(7, 0).has_value());
    EXPECT_FALSE(ExploreTitle(-1, 0).has_value());
}

TEST(ChartFrame, ScaleRowOutsideBothDrawsNoAxesNoCurves) {
    // Scale row -1 still gets the logarithmic title, but no axes, labels, curves or bands even
    // with the bands box on.
    const Drawing d(Scene{.scale = -1, .bands = true});
    EXPECT_EQ(d.Ops().size(), 6u);  // background, four edges, title
    EXPECT_EQ(d.Text("Sableform Radiation with Logarithmic Scales").x1, 179);
}

// ---- Linear axes ----------------------------------------------------------------------------------------

TEST(LinearAxes, XMaximumAdjustsToTheColderTemperature) {
    struct Case {
        int kelvin, ci;
        double xmax;
    };
    // The values fit xmax = 104095 - 15 * K for the colder of the current and compared
    // temperatures, clamped to [2500, 100000]: 6273 K gives 10000, 6773 K gives 2500, 273 K gives
    // 100000. Row 1 compares with the Sun at 5700 K, so 8000 K gets 18595 while 3000 K keeps its
    // own 59095; row 6 gives 100000 at either temperature.
    const Case cases[] = {
        {5000, 0, 29095},   {273, 0, 100000}, {6272, 0, 10015}, {6273, 0, 10000},
        {6274, 0, 9985},    {6773, 0, 2500},  {10000, 0, 2500}, {5000, 6, 100000},
        {10000, 6, 100000}, {5000, 1, 29095}, {8000, 1, 18595}, {3000, 1, 59095},
    };
    for (const Case& c : cases) {
        const ChartInput in = InputOf(Scene{.kelvin = c.kelvin, .ci = c.ci});
        EXPECT_EQ(LinearRangesOf(in, PlotAreaOf(778, 700)).xmax, c.xmax) << c.kelvin << " K, row " << c.ci;
    }
}

TEST(LinearAxes, YMaximumIsTheHigherPeak) {
    struct Case {
        int kelvin, ci;
        double ymax;
    };
    // The compared spectrum's peak wins when it is higher, so 3000 K against the Sun takes 5700
    // K's emax.
    const Case cases[] = {
        {5000, 0, SpectrumAt(5000).emax},
        {3000, 1, SpectrumAt(5700).emax},  // the Sun's peak is higher
        {8000, 1, SpectrumAt(8000).emax},
        {273, 6, SpectrumAt(273).emax},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.kelvin = c.kelvin, .ci = c.ci});
        EXPECT_EQ(d.Ranges().ymax, c.ymax) << c.kelvin << " K, row " << c.ci;
        const auto labels = d.Strings(14);
        // Eleven x tick labels, then eleven y tick labels; the top one carries the maximum.
        ASSERT_EQ(labels.size(), 22u);
        // labels[21] is the eleventh y label, tick 10, at the top of the axis.
        EXPECT_EQ(labels[21].text, fw::Format(c.ymax, "#.#E#"));
    }
}

TEST(LinearAxes, TicksLabelsAndTitlesOnTheCanvas) {
    const Drawing d(Scene{});
    const PlotArea& p = d.Plot();
    const auto labels = d.Strings(14);
    ASSERT_EQ(labels.size(), 22u);
    // The ticks are floors of xL + k * 66.13 and yB - k * 52.5: 77.8 gives 77, 143.93 gives 143,
    // 542.5 gives 542.
    const std::vector<double> xTicks = {77, 143, 210, 276, 342, 408, 474, 540, 606, 672, 739};
    const std::vector<double> yTicks = {595, 542, 490, 437, 385, 332, 280, 227, 175, 122, 70};
    // x ticks hang 5 points below yB, y ticks reach 5 points left of xL; the eleven x ticks are
    // drawn before the eleven y ticks.
    const auto ticks = d.Where([&](const DrawOp& op) {
        return op.kind == Kind::Line && ((op.x1 == op.x2 && op.y1 == p.yB && op.y2 == p.yB + 5) ||
                                         (op.x1 == p.xL && op.x2 == p.xL - 5));
    });
    ASSERT_EQ(ticks.size(), 22u);
    for (int k = 0; k <= 10; ++k) {
        const DrawOp& x = labels[k];
        // Label k reads k tenths of xmax 29095 in #.#E# form, placed 18 points left of its tick.
        EXPECT_EQ(x.text, fw::Format(k * 29095 / 10.0, "#.#E#"));
        EXPECT_EQ(x.x1, xTicks[k] - 18);
        EXPECT_NEAR(x.y1, 624.75, 1e-9);
        EXPECT_EQ((std::array{ticks[k].x1, ticks[k].y1, ticks[k].x2, ticks[k].y2}),
                  (std::array{xTicks[k], p.yB, xTicks[k], p.yB + 5}));
        const DrawOp& y = labels[11 + k];
        // The y labels divide ymax into tenths the same way, each with its y 5 points below its
        // tick's y.
        EXPECT_EQ(y.text, fw::Format(k * d.Ranges().ymax / 10, "#.#E#"));
        EXPECT_NEAR(y.x1, 28.8, 1e-9);
        EXPECT_EQ(y.y1, yTicks[k] + 5);
        const DrawOp& t = ticks[11 + k];
        EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{p.xL, yTicks[k], p.xL - 5, yTicks[k]}));
    }
    EXPECT_EQ(labels[0].text, "0.0E0");
    EXPECT_EQ(labels[10].text, "2.9E4");

    const DrawOp& xTitle = d.Text("Wavelength [nm]");
    EXPECT_EQ(xTitle.state.textSize, 16);
    EXPECT_NEAR(xTitle.x1, 328.49, kNear);
    EXPECT_NEAR(xTitle.y1, 654.5, 1e-9);

    const DrawOp& yTitle = d.Text("Radiation Intensity [W/m^2/nm]");
    // The rotated y title is an Object op whose size, font and colour sit on the op itself rather
    // than in its state.
    EXPECT_EQ(yTitle.kind, Kind::Object);
    EXPECT_NEAR(yTitle.x1, 15.56, 1e-9);
    EXPECT_EQ(yTitle.y1, 332.5);
    EXPECT_EQ(yTitle.rotation, -1.57);
    EXPECT_EQ(yTitle.textSize, 14);
    EXPECT_EQ(yTitle.textFont, "Helvetica");
    EXPECT_EQ(yTitle.fillColor, kBlack);

    // The bottom tick alone gets a line across the plot area.
    const auto across = d.Where([&](const DrawOp& op) {
        // Horizontal lines spanning exactly from xL to xR.
        return op.kind == Kind::Line && op.x1 == p.xL && op.x2 == p.xR && op.y1 == op.y2;
    });
    ASSERT_EQ(across.size(), 3u);  // the frame's bottom and top, and the line of tick 0
    // Tick 0's line lies exactly on the frame's bottom edge at yB.
    EXPECT_EQ(across[2].y1, 595);
}

TEST(LinearAxes, XTicksOnTheExportPicture) {
    const Drawing d(Scene{.width = 800});
    const auto labels = d.Strings(14);
    // On 800 points the plot spans 680 points, so the ticks fall on whole numbers 68 apart and no
    // rounding shows.
    const std::vector<double> ticks = {80, 148, 216, 284, 352, 420, 488, 556, 624, 692, 760};
    ASSERT_EQ(labels.size(), 22u);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(labels[k].x1, ticks[k] - 18) << "tick " << k;
}

// ---- Linear band colours --------------------------------------------------------------------------------

TEST(LinearBands, NoneWithoutTheSpectrumBox) {
    // Details and an ice-cube comparison without the bands box draw neither band rectangles nor
    // band labels.
    const Drawing d(Scene{.kelvin = 273, .ci = 6, .details = true});
    EXPECT_TRUE(d.Rects().empty());
    EXPECT_TRUE(d.BandLabels().empty());
}

TEST(LinearBands, WholeBandsThenTheBandCutAtTheAxisEnd) {
    struct Case {
        int kelvin;
        double xmax;
        int lastBand;         // the band cut at xR
        double lastStartsAt;  // its lower edge [nm]
    };
    // An axis ending at 2500 nm cuts band 11 (from 760 nm), one ending at 10000 nm cuts band 12
    // (from 2500 nm); from 10015 nm on, band 13, starting at 10000 nm, is the last.
    const Case cases[] = {
        {6773, 2500, 11, 760},
        {6273, 10000, 12, 2500},
        {6272, 10015, 13, 10000},
        {273, 100000, 13, 10000},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.kelvin = c.kelvin, .bands = true});
        const PlotArea& p = d.Plot();
        const auto rects = d.Rects();
        ASSERT_EQ(rects.size(), static_cast<std::size_t>(c.lastBand)) << c.kelvin << " K";
        for (int b = 1; b <= c.lastBand; ++b) {
            const DrawOp& r = rects[b - 1];
            EXPECT_EQ(r.state.foreColor, kBandColours[b]) << c.kelvin << " K, band " << b;
            // y1 71 is one point below yT = 70, and a height of 524 brings the rectangle down to
            // 595 = yB; x2 likewise holds a width, as the check against xR shows.
            EXPECT_EQ(r.y1, 71);
            EXPECT_EQ(r.y2, 524);
        }
        const DrawOp& last = rects.back();
        EXPECT_NEAR(d.LinearWavelength(last.x1), c.lastStartsAt, 1e-6) << c.kelvin << " K";
        // The cut band's right end is exactly xR.
        EXPECT_NEAR(last.x1 + last.x2, p.xR, 1e-9) << c.kelvin << " K";
        EXPECT_EQ(d.Ranges().xmax, c.xmax);
    }
}

TEST(LinearBands, RectanglesAtTheFloorOfTheRange) {
    const Drawing d(Scene{.kelvin = 6773, .bands = true});
    const auto rects = d.Rects();
    ASSERT_EQ(rects.size(), 11u);
    struct Rect {
        int band;
        double x, width;
    };
    // At 6773 K xmax is 2500, so one nm is 661.3 / 2500 = 0.26452 points: band 11 starts at 77.8 +
    // 760 * 0.26452 = 278.84 and its width 460.26 ends at 739.1 = xR. Band 10's 244.45 + 35.39 =
    // 279.84 reaches one point past band 11's start.
    for (const Rect& r :
         {Rect{1, 78.8, 1.85}, Rect{2, 79.65, 52.05}, Rect{10, 244.45, 35.39}, Rect{11, 278.84, 460.26}}) {
        EXPECT_NEAR(rects[r.band - 1].x1, r.x, kNear) << "band " << r.band;
        EXPECT_NEAR(rects[r.band - 1].x2, r.width, kNear) << "band " << r.band;
    }
}

TEST(LinearBands, TheUvCBandCoversTheXRayBandOnWideRanges) {
    const Drawing d(Scene{.kelvin = 5000, .bands = true});
    const auto rects = d.Rects();
    ASSERT_GE(rects.size(), 2u);
    // At 5000 K one nm is 661.3 / 29095, about 0.023 points, and band 2's rectangle starts left of
    // band 1's and ends right of it, hiding it.
    EXPECT_NEAR(rects[1].x1, 77.96, kNear);
    EXPECT_LT(rects[1].x1, rects[0].x1);
    EXPECT_GT(rects[1].x1 + rects[1].x2, rects[0].x1 + rects[0].x2);
}

// ---- Linear curves --------------------------------------------------------------------------------------

/// Segments of a curve that join samples 2 nm apart, and 10 nm apart.
std::pair<int, int> RunLengths(const Drawing& d, const std::vector<DrawOp>& curve) {
    // A span of 2 nm counts as a two and anything else as a ten; the EXPECT flags any span that is
    // neither.
    int twos = 0, tens = 0;
    for (const auto& op : curve) {
        const double span = d.LinearWavelength(op.x2) - d.LinearWavelength(op.x1);
        (std::abs(span - 2) < 1e-6 ? twos : tens) += 1;
        EXPECT_TRUE(std::abs(span - 2) < 1e-6 || std::abs(span - 10) < 1e-6) << span;
    }
    return {twos, tens};
}

TEST(LinearCurves, SegmentsByAxisEnd) {
    struct Case {
        int kelvin, ci;
        int twos, tens;
        double lastEnd;  // [nm]
    };
    // Samples run every 2 nm from 1 to 9999 nm, then every 10 nm from 10000 nm, up to the last
    // sample within xmax: 6773 K has (2499 - 1) / 2 = 1249 twos; 5000 K adds (29090 - 10000) / 10
    // = 1909 tens; 273 K fills all 4999 and 9000.
    const Case cases[] = {
        {6773, 0, 1249, 0, 2499},      {6274, 0, 4992, 0, 9985},     {6273, 0, 4999, 0, 9999},
        {6272, 0, 4999, 1, 10010},     {5000, 0, 4999, 1909, 29090}, {273, 0, 4999, 9000, 100000},
        {5000, 6, 4999, 9000, 100000},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.kelvin = c.kelvin, .ci = c.ci});
        const auto blue = d.Curve(kBlue);
        ASSERT_FALSE(blue.empty());
        EXPECT_EQ(RunLengths(d, blue), std::make_pair(c.twos, c.tens)) << c.kelvin << " K";
        // Every curve begins at the 1 nm sample.
        EXPECT_NEAR(d.LinearWavelength(blue.front().x1), 1, 1e-6);
        EXPECT_NEAR(d.LinearWavelength(blue.back().x2), c.lastEnd, 1e-6) << c.kelvin << " K";
        // Nothing joins 9999 nm to 10000 nm.
        for (const auto& op : blue) EXPECT_GT(std::abs(d.LinearWavelength(op.x1) - 9999), 1e-6);
    }
}

TEST(LinearCurves, SegmentsJoinTheSamplesInsideThePlotArea) {
    const Drawing d(Scene{.kelvin = 5000});
    const PlotArea& p = d.Plot();
    const auto blue = d.Curve(kBlue);
    const auto& s = d.Current().samples;
    for (std::size_t i = 0; i < blue.size(); ++i) {
        const DrawOp& op = blue[i];
        // Samples are indexed by whole nm, so rounding the read-back wavelength finds the sample
        // behind the segment's end.
        const int k = static_cast<int>(std::lround(d.LinearWavelength(op.x2)));
        ASSERT_NEAR(op.y2, p.yB - s[k] * d.Ranges().ys, 1e-9) << k << " nm";
        ASSERT_GE(op.y2, p.yT - 1e-9);
        // The segment ending at 10010 nm begins at 10000 nm, not where the 9999 nm segment ended,
        // so it alone is exempt from joining.
        if (i > 0 && k != 10010) {
            ASSERT_EQ(op.x1, blue[i - 1].x2);
        }
    }
    // The peak reaches the top of the plot area.
    const auto top = std::min_element(blue.begin(), blue.end(), [](auto& a, auto& b) { return a.y2 < b.y2; });
    EXPECT_NEAR(top->y2, p.yT, 1e-9);
}

TEST(LinearCurves, ComparisonInBlackAfterTheCurrentCurve) {
    const Drawing d(Scene{.kelvin = 273, .ci = 6, .bands = true, .details = true});
    const auto blue = d.Curve(kBlue);
    const auto black = d.Curve(kBlack);
    // 4999 twos and 9000 tens, as for 273 K alone.
    ASSERT_EQ(blue.size(), 13999u);
    ASSERT_EQ(black.size(), 13999u);
    // Same temperature: the black curve lies exactly over the blue one and is drawn after it.
    for (std::size_t i = 0; i < blue.size(); ++i) {
        ASSERT_EQ((std::array{blue[i].x1, blue[i].y1, blue[i].x2, blue[i].y2}),
                  (std::array{black[i].x1, black[i].y1, black[i].x2, black[i].y2}));
    }
    // Both end with the drop to the axis at the right edge.
    EXPECT_NEAR(black.back().x2, d.Plot().xR, 1e-9);
    EXPECT_EQ(black.back().y2, d.Plot().yB);
    std::size_t lastBlue = 0, firstBlack = 0;
    for (std::size_t i = 0; i < d.Ops().size(); ++i) {
        const DrawOp& op = d.Ops()[i];
        // Curve segments are told apart from other lines by pen width 2.
        if (op.kind != Kind::Line || op.state.penWidth != 2) continue;
        if (op.state.foreColor == kBlue) lastBlue = i;
        // 0 can mean not found yet because op 0 is the background fill, never a line.
        if (op.state.foreColor == kBlack && firstBlack == 0) firstBlack = i;
    }
    EXPECT_LT(lastBlue, firstBlack);
}

TEST(LinearCurves, OnlyTheCurrentCurveWithoutComparison) {
    const Drawing d(Scene{.kelvin = 3000, .ci = 0});
    EXPECT_TRUE(d.Curve(kBlack).empty());
    // Comparing with a higher peak keeps the current curve well below the top.
    const Drawing sun(Scene{.kelvin = 3000, .ci = 1});
    const auto blue = sun.Curve(kBlue);
    const auto top = std::min_element(blue.begin(), blue.end(), [](auto& a, auto& b) { return a.y2 < b.y2; });
    // Against the Sun's higher peak, the 3000 K curve stays within the bottom tenth of the plot
    // height.
    EXPECT_GT(top->y2, sun.Plot().yB - 0.1 * (sun.Plot().yB - sun.Plot().yT));
}

// ---- Linear band labels ---------------------------------------------------------------------------------

TEST(LinearBandLabels, SetByAxisEnd) {
    struct Case {
        double xmax;
        int set;
    };
    // Upper ends are inclusive: 2500 is set 1 and 2500.5 set 2; 10000 is set 3 and 10015 set 4.
    for (const Case& c : {Case{2500, 1}, Case{2500.5, 2}, Case{5000, 2}, Case{5000.5, 3}, Case{10000, 3},
                          Case{10015, 4}, Case{100000, 4}}) {
        EXPECT_EQ(LinearLabelSetOf(c.xmax), c.set) << c.xmax;
    }
}

/// A band label as the chart shows it with the details on: name, the bands it sums, and the patterns of
/// the current and the comparison percentages.
struct LabelRow {
    // First and last band number summed into one label; Visible sums bands 5 to 10.
    const char* name;
    int first, last;
    // fw::Format patterns of the blue current and black compared percentages.
    const char* current;
    const char* compared;
};

TEST(LinearBandLabels, NamesPercentagesAndPatternsOfTheFourSets) {
    struct Case {
        int kelvin;  // giving an axis end inside the set
        std::vector<LabelRow> labels;
    };
    const LabelRow uvC{"UV-C", 2, 2, "##.00", "##.00"}, uvB{"UV-B", 3, 3, "##.00", "##.00"},
        uvA{"UV-A", 4, 4, "##.00", "##.00"}, visible{"Visible", 5, 10, "##.00", "##.0"},
        nir{"NIR", 11, 11, "##.00", "##.#"}, mir{"MIR", 12, 12, "##.00", "##.0"},
        fir{"FIR", 13, 13, "##.00", "##.0"};
    // Temperatures chosen through xmax = 104095 - 15 * K: 6607 K gives 4990 nm, 6300 K gives 9595
    // nm. Set 3 shows Visible's current share with one decimal, unlike the other sets.
    const Case cases[] = {
        {6773, {uvC, uvB, uvA, visible, nir}},                   // 2500 nm
        {6607, {uvC, uvB, uvA, visible, nir, mir}},              // 4990 nm
        {6300, {{"Visible", 5, 10, "##.0", "##.0"}, nir, mir}},  // 9595 nm
        {5000, {nir, mir, fir}},                                 // 29095 nm
    };
    for (const Case& c : cases) {
        // The Sun's shares, but a comparison temperature that leaves the x range to the scroll bar (every
        // Explore comparison object is colder than these temperatures; the Sun page compares on its floor).
        const auto keepRange = [&c](ChartInput& in) { in.comparison->temperatureK = c.kelvin; };
        const Drawing plain(Scene{.kelvin = c.kelvin, .ci = 1, .bands = true}, keepRange);
        const Drawing detailed(Scene{.kelvin = c.kelvin, .ci = 1, .bands = true, .details = true}, keepRange);
        const auto names = plain.BandLabels();
        const auto labels = detailed.BandLabels();
        ASSERT_EQ(names.size(), c.labels.size()) << c.kelvin << " K";
        // With details each blue label gains its percentage, and a black compared label follows
        // all the blue ones.
        ASSERT_EQ(labels.size(), 2 * c.labels.size()) << c.kelvin << " K";
        const auto& p = SpectrumAt(c.kelvin).shares;
        const auto& sun = SpectrumAt(5700).shares;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const LabelRow& row = c.labels[i];
            double current = 0, compared = 0;
            for (int b = row.first; b <= row.last; ++b) {
                current += p[b];
                compared += sun[b];
            }
            EXPECT_EQ(names[i].text, row.name);
            EXPECT_EQ(names[i].fillColor, kBlue);
            EXPECT_EQ(labels[i].text, std::string(row.name) + ": " + fw::Format(current, row.current) + "%");
            EXPECT_EQ(labels[i].fillColor, kBlue);
            const DrawOp& black = labels[c.labels.size() + i];
            EXPECT_EQ(black.text, fw::Format(compared, row.compared) + "%");
            EXPECT_EQ(black.fillColor, kBlack);
            // Each black label shares its blue label's x; only y differs.
            EXPECT_EQ(black.x1, labels[i].x1);
            EXPECT_EQ(names[i].x1, labels[i].x1);
        }
    }
}

TEST(LinearBandLabels, PositionsAtTheFloorOfTheRange) {
    const Drawing d(Scene{.kelvin = 7000, .ci = 6, .bands = true, .details = true},
                    [](ChartInput& in) { in.comparison->temperatureK = 7000; });
    // 104095 - 15 * 7000 is negative, so xmax sits on its 2500 floor.
    ASSERT_EQ(d.Ranges().xmax, 2500);
    const auto labels = d.BandLabels();
    ASSERT_EQ(labels.size(), 10u);
    const std::vector<double> xs = {111.18, 152.05, 175.85, 234.58, 514.97};
    ExpectNearAll(Xs({labels.begin(), labels.begin() + 5}), xs, kNear);
    ExpectNearAll(Xs({labels.begin() + 5, labels.end()}), xs, kNear);
    for (int i = 0; i < 10; ++i) {
        // Blue labels at 443.33, black ones above them at 341.03, all with rotation -1.57.
        EXPECT_NEAR(labels[i].y1, i < 5 ? 443.33 : 341.03, kNear);
        EXPECT_EQ(labels[i].rotation, -1.57);
        EXPECT_EQ(labels[i].textFont, "Helvetica");
    }
}

TEST(LinearBandLabels, WhichLabelsByTheTwoBoxesAndTheComparison) {
    struct Case {
        int ci;
        bool details;
        int blue, black;
        bool numbers;
    };
    // At 5000 K the axis ends at 29095 nm, set 4, with three labels; black labels need both the
    // details and a comparison, and percentages need the details.
    const Case cases[] = {
        {0, false, 3, 0, false},
        {3, false, 3, 0, false},  // a comparison adds nothing without the details
        {0, true, 3, 0, true},
        {3, true, 3, 3, true},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.kelvin = 5000, .ci = c.ci, .bands = true, .details = c.details});
        const auto labels = d.BandLabels();
        const auto blue =
            std::count_if(labels.begin(), labels.end(), [](auto& op) { return op.fillColor == kBlue; });
        EXPECT_EQ(blue, c.blue);
        EXPECT_EQ(static_cast<int>(labels.size()) - blue, c.black);
        // A percent sign marks a label that carries a number.
        EXPECT_EQ(labels[0].text.find('%') != std::string::npos, c.numbers);
    }
}

// ---- Logarithmic axes and curves ------------------------------------------------------------------------

TEST(LogAxes, TicksLabelsAndTitlesOnTheCanvas) {
    const Drawing d(Scene{.scale = 1});
    const PlotArea& p = d.Plot();
    const auto labels = d.Strings(14);
    ASSERT_EQ(labels.size(), 17u);  // six x labels, eleven y labels
    EXPECT_EQ(Texts({labels.begin(), labels.begin() + 6}),
              (std::vector<std::string>{"1", "10", "1E2", "1E3", "1E4", "1E5"}));
    // The x labels start left of their ticks (77, 210, 342, 474, 606, 739) by 3 to 20 points.
    EXPECT_EQ(Xs({labels.begin(), labels.begin() + 6}), (std::vector<double>{74, 202, 329, 454, 586, 719}));
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(labels[k].y1, 624.75, 1e-9);

    const std::vector<double> yTicks = {595, 542, 490, 437, 385, 332, 280, 227, 175, 122, 70};
    for (int k = 0; k <= 10; ++k) {
        const DrawOp& y = labels[6 + k];
        // Decades from 1E-3 at yB to 1E7 at yT, ten steps of 52.5 points.
        EXPECT_EQ(y.text, fw::Format(std::pow(10.0, k - 3), "#E#"));
        EXPECT_NEAR(y.x1, 34.8, 1e-9);
        EXPECT_EQ(y.y1, yTicks[k] + 5);
    }
    EXPECT_EQ(labels[6].text, "1E-3");
    EXPECT_EQ(labels[16].text, "1E7");

    const auto xTicks = d.Where([&](const DrawOp& op) {
        return op.kind == Kind::Line && op.x1 == op.x2 && op.y1 == p.yB && op.y2 == p.yB + 5;
    });
    // Floors of xL + k * 132.26, each decade being one fifth of 661.3.
    EXPECT_EQ(Xs(xTicks), (std::vector<double>{77, 210, 342, 474, 606, 739}));
    const auto yTickLines = d.Where(
        [&](const DrawOp& op) { return op.kind == Kind::Line && op.x1 == p.xL && op.x2 == p.xL - 5; });
    ASSERT_EQ(yTickLines.size(), 11u);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(yTickLines[k].y1, yTicks[k]);

    const DrawOp& xTitle = d.Text("Wavelength [nm]");
    EXPECT_NEAR(xTitle.x1, 328.49, kNear);
    EXPECT_NEAR(xTitle.y1, 654.5, 1e-9);
    const DrawOp& yTitle = d.Text("Radiation Intensity [W/m^2/nm]");
    // The log y title stands further right than the linear one's 15.56, as do its labels at 34.8
    // against 28.8.
    EXPECT_NEAR(yTitle.x1, 19.45, 1e-9);
    EXPECT_EQ(yTitle.y1, 332.5);
    EXPECT_EQ(yTitle.rotation, -1.57);
    EXPECT_EQ(yTitle.textSize, 14);
    EXPECT_EQ(yTitle.fillColor, kBlack);
}

TEST(LogAxes, TicksAndTitleOnTheExportPicture) {
    const Drawing d(Scene{.scale = 1, .width = 800});
    const auto xTicks = d.Where([&](const DrawOp& op) {
        // 595 and 600 are yB and yB + 5 at height 700; the 800-point plot gives whole decades of
        // 136.
        return op.kind == Kind::Line && op.x1 == op.x2 && op.y1 == 595 && op.y2 == 600;
    });
    EXPECT_EQ(Xs(xTicks), (std::vector<double>{80, 216, 352, 488, 624, 760}));
    EXPECT_EQ(d.Text("Radiation Intensity [W/m^2/nm]").x1, 20);
}

TEST(LogCurves, WhereTheCurvesClimbOutOfTheFloorAndEnd) {
    struct Case {
        int kelvin;
        double climbsFrom, firstSample, lastSample;  // [nm]
    };
    // 273 K first rises at 4189 nm and ends at 43740 nm; 10000 K rises at 39 nm and ends at 99990
    // nm.
    for (const Case& c : {Case{273, 4189, 4191, 43740}, Case{10000, 39, 41, 99990}}) {
        const Drawing d(Scene{.kelvin = c.kelvin, .scale = 1});
        const auto blue = d.Curve(kBlue);
        ASSERT_FALSE(blue.empty());
        // The first segment climbs from the floor at yB, starting two nm before the first sample
        // drawn.
        EXPECT_NEAR(d.LogWavelength(blue.front().x1), c.climbsFrom, 1e-6) << c.kelvin << " K";
        EXPECT_NEAR(blue.front().y1, d.Plot().yB, 1e-9) << c.kelvin << " K";
        EXPECT_NEAR(d.LogWavelength(blue.front().x2), c.firstSample, 1e-6) << c.kelvin << " K";
        EXPECT_NEAR(d.LogWavelength(blue.back().x2), c.lastSample, 1e-6) << c.kelvin << " K";
        EXPECT_LT(blue.back().y2, d.Plot().yB) << "no drop to the floor at the end";
        for (const auto& op : blue) ASSERT_GE(op.y2, d.Plot().yT);
    }
}

TEST(LogCurves, ComparisonInBlackOverTheCurrentCurve) {
    const Drawing d(Scene{.kelvin = 273, .ci = 6, .scale = 1});
    const auto blue = d.Curve(kBlue);
    const auto black = d.Curve(kBlack);
    ASSERT_EQ(blue.size(), black.size());
    for (std::size_t i = 0; i < blue.size(); ++i) {
        ASSERT_EQ((std::array{blue[i].x1, blue[i].y1, blue[i].x2, blue[i].y2}),
                  (std::array{black[i].x1, black[i].y1, black[i].x2, black[i].y2}));
    }
}

TEST(LogCurves, MappingAndFloorOnAHandMadeSpectrum) {
    // Samples at the floor, at 1 and at the top decade; one 10-nm pair above the floor, one half below.
    std::vector<double> s(model::kSpectrumSize, 0.0);
    s[101] = 0.001;
    s[103] = 0.001;
    // A value of 1 lies three decades above the 1E-3 floor, and 1E7 ten decades above it, at yT.
    s[105] = 1;
    s[107] = 1e7;
    // Three 10-nm samples at 0.01, one decade up.
    s[10000] = s[10010] = s[10020] = 0.01;
    ChartInput in = InputOf(Scene{.scale = 1});
    in.current.samples = s;
    // A bare recording surface, drawn without the Drawing helper so the samples can be swapped
    // first.
    fw::RecordingGraphics rec(778, 700);
    DrawSpectrumChart(rec.g, in);
    std::vector<std::array<double, 4>> segments;
    for (const auto& op : rec.backend.Ops()) {
        if (op.kind == Kind::Line && op.state.penWidth == 2) segments.push_back({op.x1, op.y1, op.x2, op.y2});
    }
    const PlotArea p = PlotAreaOf(778, 700);
    // At height 700, yd = (595 - 70) / 10 = 52.5, so the value 1 lands at 595 - 3 * 52.5 = 437.5.
    const double xd = (p.xR - p.xL) / 5, yd = (p.yB - p.yT) / 10;
    auto x = [&](double nm) { return p.xL + xd * std::log10(nm); };
    // The empty 99 nm sample opens the curve on the floor, 0.001 also sits on yB, and the zeros
    // between 107 nm and 10000 nm draw nothing.
    const std::vector<std::array<double, 4>> expected = {
        {x(99), p.yB, x(101), p.yB},
        {x(101), p.yB, x(103), p.yB},
        {x(103), p.yB, x(105), p.yB - 3 * yd},
        {x(105), p.yB - 3 * yd, x(107), p.yT},
        {x(10000), p.yB - 1 * yd, x(10010), p.yB - 1 * yd},
        {x(10010), p.yB - 1 * yd, x(10020), p.yB - 1 * yd},
    };
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(segments[i][j], expected[i][j], 1e-9) << "segment " << i;
    }
}

// ---- Logarithmic band colours and labels ----------------------------------------------------------------

TEST(LogBands, AllThirteenBandsAtEveryTemperature) {
    for (int kelvin : {273, 10000}) {
        const Drawing d(Scene{.kelvin = kelvin, .scale = 1, .bands = true});
        const auto rects = d.Rects();
        ASSERT_EQ(rects.size(), 13u);
        // Band starts do not depend on temperature; 606.84 = 77.8 + 4 * 132.26 puts band 13 at
        // 10^4 nm.
        const std::vector<double> starts = {78.8,   189.57, 382.13, 408.41, 419.0,  428.71, 433.61,
                                            441.28, 444.27, 448.04, 458.82, 527.21, 606.84};
        ExpectNearAll(Xs(rects), starts, kNear);
        for (int b = 1; b <= 13; ++b) {
            const DrawOp& r = rects[b - 1];
            EXPECT_EQ(r.state.foreColor, kBandColours[b]);
            EXPECT_EQ(r.y1, 71);
            EXPECT_EQ(r.y2, 524);
            // Bands 1 to 12 reach one point past their upper edge, under the next band.
            if (b < 13) {
                // Each band's right end is the next band's start plus one point.
                EXPECT_NEAR(r.x1 + r.x2, rects[b].x1 + 1, 1e-9) << "band " << b;
            }
        }
        // Band 13 spans one decade, 10^4 to 10^5 nm, ending on xR.
        EXPECT_NEAR(rects[12].x2, 132.26, kNear);
        EXPECT_NEAR(rects[12].x1 + rects[12].x2, d.Plot().xR, 1e-9);
    }
}

TEST(LogBandLabels, PositionsOnBothSizes) {
    struct Case {
        int width;
        std::vector<double> xs;
    };
    // Eight labels per row; their y positions do not change with width.
    const Case cases[] = {
        {778, {139.69, 291.85, 401.27, 419.71, 447.91, 499.01, 573.03, 678.97}},
        {800, {143.47, 299.94, 412.45, 431.4, 460.32, 512.96, 589.06, 698.0}},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.ci = 2, .scale = 1, .bands = true, .details = true, .width = c.width});
        const auto labels = d.BandLabels();
        // Eight blue labels, then eight black ones at the same x.
        ASSERT_EQ(labels.size(), 16u);
        ExpectNearAll(Xs({labels.begin(), labels.begin() + 8}), c.xs, kNear);
        ExpectNearAll(Xs({labels.begin() + 8, labels.end()}), c.xs, kNear);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(labels[i].y1, i < 8 ? 443.33 : 341.03, kNear);
    }
}

TEST(LogBandLabels, NamesPercentagesAndPatterns) {
    const LabelRow rows[] = {
        {"X-Ray", 1, 1, "##.00", "##.0"},    {"UV-C", 2, 2, "##.00", "##.0"},
        {"UV-B", 3, 3, "##.00", "##.0"},     {"UV-A", 4, 4, "##.00", "##.0"},
        {"Visible", 5, 10, "##.00", "##.0"}, {"NIR", 11, 11, "##.00", "##.#"},
        {"MIR", 12, 12, "##.00", "##.0"},    {"FIR", 13, 13, "##.00", "##.0"},
    };
    const Drawing plain(Scene{.kelvin = 10000, .ci = 1, .scale = 1, .bands = true});
    const Drawing detailed(Scene{.kelvin = 10000, .ci = 1, .scale = 1, .bands = true, .details = true});
    const auto names = plain.BandLabels();
    const auto labels = detailed.BandLabels();
    ASSERT_EQ(names.size(), 8u);
    ASSERT_EQ(labels.size(), 16u);
    const auto& p = SpectrumAt(10000).shares;
    const auto& sun = SpectrumAt(5700).shares;
    for (std::size_t i = 0; i < 8; ++i) {
        double current = 0, compared = 0;
        for (int b = rows[i].first; b <= rows[i].last; ++b) {
            current += p[b];
            compared += sun[b];
        }
        EXPECT_EQ(names[i].text, rows[i].name);
        EXPECT_EQ(names[i].fillColor, kBlue);
        EXPECT_EQ(labels[i].text,
                  std::string(rows[i].name) + ": " + fw::Format(current, rows[i].current) + "%");
        EXPECT_EQ(labels[8 + i].text, fw::Format(compared, rows[i].compared) + "%");
        EXPECT_EQ(labels[8 + i].fillColor, kBlack);
    }
    // At 10000 K, UV-B holds 24.25% and UV-C 6.67%, both with two decimals.
    EXPECT_EQ(labels[2].text, "UV-B: 24.25%");
    EXPECT_EQ(labels[1].text, "UV-C: 6.67%");
}

TEST(LogBandLabels, WhichLabelsByTheTwoBoxesAndTheComparison) {
    struct Case {
        bool bands;
        int ci;
        bool details;
        std::size_t blue, black;
    };
    // Without the bands box no labels appear even with details; a comparison adds the black row
    // only with details.
    const Case cases[] = {
        {false, 4, true, 0, 0},
        {true, 4, false, 8, 0},
        {true, 0, true, 8, 0},
        {true, 6, true, 8, 8},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.ci = c.ci, .scale = 1, .bands = c.bands, .details = c.details});
        const auto labels = d.BandLabels();
        const auto blue =
            std::count_if(labels.begin(), labels.end(), [](auto& op) { return op.fillColor == kBlue; });
        EXPECT_EQ(static_cast<std::size_t>(blue), c.blue);
        EXPECT_EQ(labels.size() - c.blue, c.black);
        // The axis title is there with or without the bands.
        EXPECT_TRUE(d.HasText("Radiation Intensity [W/m^2/nm]"));
    }
}

// ---- Details and legend ---------------------------------------------------------------------------------

TEST(Details, CurrentLinesComparisonColumnAndDistributionOnBothScales) {
    struct Case {
        int scale, width;
        double x0, column, distributionX;
    };
    // On the linear scale the lines start at 379.1 and the column at 629.1, 250 further (400 and
    // 650 on 800); on the log scale the lines move left to 87.8 = xL + 10 (90 on 800) while the
    // column stays.
    const Case cases[] = {
        {0, 778, 379.1, 629.1, 189},
        {1, 778, 87.8, 629.1, 189},
        {0, 800, 400, 650, 200},
        {1, 800, 90, 650, 200},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.kelvin = 5000, .ci = 1, .scale = c.scale, .details = true, .width = c.width});
        struct Line {
            const char* text;
            double x, y;
            fw::Color colour;
        };
        // Current lines at y 120, 140 and 160 in blue; the compared column adds its name at 100
        // above them, in black.
        const Line lines[] = {
            {"Temperature:         5000 K", c.x0, 120, kBlue},
            {"Peak Wavelength: 5.796E2 nm", c.x0, 140, kBlue},
            {"Total Radiation:     3.5E7 W/m^2", c.x0, 160, kBlue},
            {"Sun", c.column, 100, kBlack},
            {"5700 K", c.column, 120, kBlack},
            {"5.084E2 nm", c.column, 140, kBlack},
            {"6.0E7 W/m^2", c.column, 160, kBlack},
        };
        for (const Line& l : lines) {
            const DrawOp& op = d.Text(l.text);
            EXPECT_NEAR(op.x1, l.x, 1e-9) << l.text;
            EXPECT_EQ(op.y1, l.y) << l.text;
            EXPECT_EQ(op.state.foreColor, l.colour) << l.text;
            EXPECT_EQ(op.state.textSize, 16) << l.text;
        }
        // The distribution line is the last op, at y 685.
        const auto last = d.Ops().back();
        EXPECT_EQ(last.text.rfind("Distribution of Radiation:  X-Ray ", 0), 0u);
        EXPECT_EQ(last.x1, c.distributionX);
        EXPECT_EQ(last.y1, 685);
        EXPECT_EQ(last.state.foreColor, kBlue);
        EXPECT_EQ(last.state.textSize, 16);
        // With details on, the legend is not drawn.
        EXPECT_FALSE(d.HasText("Sun's Power Spectrum"));
    }
}

TEST(Details, DistributionLineOfTheSunsTemperature) {
    const Drawing d(Scene{.kelvin = 5700, .details = true});
    // At 5700 K the percentages round to 0, 9, 44 and 46.
    EXPECT_EQ(d.Ops().back().text, "Distribution of Radiation:  X-Ray 0%   UV 9%   Visible 44%   IR 46%");
    // Without a comparison, no column: only the three current lines and the distribution are 16 points,
    // beside the x-axis title.
    EXPECT_EQ(d.Strings(16).size(), 5u);
}

TEST(Legend, TwoLinesNamingTheCurvesOnlyWhileComparing) {
    struct Case {
        int ci, scale, width;
        const char* comparisonLine;
        double x;
    };
    // The legend's x is 419 on the linear scale and 97 on the log scale at width 778, 430 and 100
    // at 800.
    const Case cases[] = {
        {1, 0, 778, "Sun's Power Spectrum", 419},      {2, 1, 778, "Light Bulb's Power Spectrum", 97},
        {3, 0, 800, "Hot Oven's Power Spectrum", 430}, {4, 1, 800, "Boiling Water's Power Spectrum", 100},
        {5, 0, 778, "Human's Power Spectrum", 419},    {6, 1, 778, "Ice Cube's Power Spectrum", 97},
    };
    for (const Case& c : cases) {
        const Drawing d(Scene{.ci = c.ci, .scale = c.scale, .width = c.width});
        const auto& ops = d.Ops();
        ASSERT_GE(ops.size(), 2u);
        // The legend is the last two ops: the comparison line at y 110 above the current one at
        // 140.
        const DrawOp& first = ops[ops.size() - 2];
        const DrawOp& second = ops.back();
        EXPECT_EQ(first.text, c.comparisonLine);
        EXPECT_EQ((std::array{first.x1, first.y1}), (std::array{c.x, 110.0}));
        EXPECT_EQ(first.state.foreColor, kBlack);
        EXPECT_EQ(second.text, "Selected Temperature's Power Spectrum");
        EXPECT_EQ((std::array{second.x1, second.y1}), (std::array{c.x, 140.0}));
        EXPECT_EQ(second.state.foreColor, kBlue);
        EXPECT_EQ(second.state.textSize, 16);
    }
    const Drawing alone(Scene{});
    EXPECT_EQ(alone.Strings(16).size(), 1u);  // the x-axis title only
}

}  // namespace
}  // namespace explore::testing
