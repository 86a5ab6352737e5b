// The Sun's spectrum chart, painted by the Past/Future Sun page's canvas into the recording backend at the
// canvas's design size and at the exported picture's size: titles, the fixed linear range, the six-decade
// logarithmic axis, the percentage patterns, the details with the time line and today's Sun, the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "explore/Chart.h"
#include "model/Emission.h"
#include "recorded_drawing.h"
#include "sun_scene.h"

namespace sun::testing {
namespace {

using charts::PlotArea;
using fw::DrawOp;
using Kind = fw::DrawOp::Kind;

/// The page's chart, painted by SunCanvas's Paint event into a recording of width x kHeight.
class Drawing : public RecordedDrawing {
  public:
    // The plot area comes from the same PlotAreaOf at the same size, so positions read from the
    // recording can be checked against it. Painting happens here in the constructor, so a Drawing
    // is complete once it is made.
    Drawing(EmitraWindow& w, int width)
        : RecordedDrawing(width, kHeight), plot_(explore::PlotAreaOf(width, kHeight)) {
        // The canvas's paint handler runs with the recording's graphics and draws the page in the
        // state the last Show left it.
        w.SunCanvas()._Paint(G());
    }

    /// Position of an operation in the drawing order.
    std::ptrdiff_t IndexOf(const DrawOp& op) const { return &op - Ops().data(); }

    // xL, xR, yT and yB bound the axes, and the expected positions below are offsets from them.
    const PlotArea& Plot() const { return plot_; }
    // The recording's own width, which is the width the painting used.
    int Width() const { return G().Width(); }

  private:
    PlotArea plot_;
};

// Names a size for the trace messages, width first.
std::string SizeName(int width) {
    return std::to_string(width) + " x " + std::to_string(kHeight);
}

using SunChartTest = SunPageFixture;

// ---- Title ------------------------------------------------------------------------------------------------

TEST_F(SunChartTest, NineTitlesByComparisonScaleAndTime) {
    // scale 0 is linear and 1 logarithmic, current adds today's Sun, and v is the time position
    // with 45 as the present. k is how far left of the middle the title starts.
    struct Case {
        bool current;
        int scale, v;
        const char* title;
        double k;  // left of the middle [points]
    };
    // v of 44 and below gives Past, 46 and above gives Future, and 45 gives Current. With today's
    // Sun the title is the same on both scales; without it, only the logarithmic scale adds its
    // suffix.
    const Case cases[] = {
        {true, 0, 46, "Future Sun's Sableform Radiation Compared to Current Sun's", 315},
        {true, 1, 90, "Future Sun's Sableform Radiation Compared to Current Sun's", 315},
        {true, 0, 44, "Past Sun's Sableform Radiation Compared to Current Sun's", 300},
        {true, 1, 0, "Past Sun's Sableform Radiation Compared to Current Sun's", 300},
        {true, 0, 45, "Current Sun's Sableform Radiation", 150},
        {true, 1, 45, "Current Sun's Sableform Radiation", 150},
        {false, 0, 46, "Future Sun's Sableform Radiation", 135},
        {false, 0, 0, "Past Sun's Sableform Radiation", 130},
        {false, 0, 45, "Current Sun's Sableform Radiation", 140},
        {false, 1, 90, "Future Sun's Sableform Radiation with Logarithmic Scales", 345},
        {false, 1, 44, "Past Sun's Sableform Radiation with Logarithmic Scales", 300},
        {false, 1, 45, "Current Sun's Sableform Radiation with Logarithmic Scales", 335},
    };
    for (const Case& c : cases) {
        Show({.v = c.v, .current = c.current, .scale = c.scale});
        // Each case is checked at every width, because the title's position follows the width.
        for (int width : kWidths) {
            SCOPED_TRACE(std::string(c.title) + " at " + SizeName(width));
            const Drawing d(*w, width);
            const auto titles = d.Strings(24);
            // The title is the only text drawn at size 24.
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(titles[0].text, c.title);
            // For example, at width 778 a future Sun compared with today's starts at 778 / 2 - 315
            // = 74.
            EXPECT_EQ(titles[0].x1, width / 2.0 - c.k);
            EXPECT_EQ(titles[0].y1, 40);
            EXPECT_EQ(titles[0].state.foreColor, kBlack);
            EXPECT_EQ(titles[0].state.textFont, "Helvetica");
        }
    }
}

// ---- Linear scale -----------------------------------------------------------------------------------------

TEST_F(SunChartTest, LinearAxisRunsTo2000NmAtEveryTimeAndTheCurvesEndAt1999Nm) {
    // Eleven ticks run from 0 to 2000 nm in steps of 200, each written with one digit after the
    // point and an exponent.
    const std::vector<std::string> xLabels = {"0.0E0", "2.0E2", "4.0E2", "6.0E2", "8.0E2", "1.0E3",
                                              "1.2E3", "1.4E3", "1.6E3", "1.8E3", "2.0E3"};
    for (int v : {0, 45, 90}) {
        for (bool current : {false, true}) {
            Show({.v = v, .current = current});
            for (int width : kWidths) {
                SCOPED_TRACE("V " + std::to_string(v) + (current ? " against today's Sun" : "") + " at " +
                             SizeName(width));
                const Drawing d(*w, width);
                const PlotArea& p = d.Plot();
                // The plot spans 2000 nm, so a plot 1000 points wide would give 0.5 points per nm.
                const double xs = (p.xR - p.xL) / 2000;  // points per nm
                const auto labels = d.Strings(14);
                ASSERT_EQ(labels.size(), 22u);  // eleven on each axis
                EXPECT_EQ(Texts({labels.begin(), labels.begin() + 11}), xLabels);
                // The last x label, 2.0E3, starts 18 points left of the truncated right edge.
                EXPECT_EQ(labels[10].x1, std::trunc(p.xR) - 18);

                // Segments over the odd wavelengths 1 to 1999 nm, the comparison drawn the same way after.
                const auto blue = d.Curve(kBlue);
                // Segments join neighbouring odd wavelengths from 1 to 1999 nm, and 1000 points
                // make 999 segments, at any time.
                ASSERT_EQ(blue.size(), 999u);
                EXPECT_NEAR(blue.front().x1, p.xL + 1 * xs, 1e-9);
                EXPECT_NEAR(blue.back().x2, p.xL + 1999 * xs, 1e-9);
                const auto black = d.Curve(kBlack);
                // Today's black curve exists only when the comparison is on.
                ASSERT_EQ(black.size(), current ? 999u : 0u);
                if (current) {
                    EXPECT_NEAR(black.back().x2, p.xL + 1999 * xs, 1e-9);
                    // In drawing order, index 998 is the last blue segment and 999 the first black
                    // one, so the whole chosen-time curve comes before today's.
                    const auto curves = d.Where([](const DrawOp& op) { return op.state.penWidth == 2; });
                    EXPECT_EQ(curves[998].state.foreColor, kBlue);  // today's Sun over the chosen time's
                    EXPECT_EQ(curves[999].state.foreColor, kBlack);
                }
            }
        }
    }
}

TEST_F(SunChartTest, LinearBandsEndInTheNearInfraredUnderFiveLabels) {
    for (int v : {0, 90}) {
        Show({.v = v, .bands = true});
        for (int width : kWidths) {
            SCOPED_TRACE("V " + std::to_string(v) + " at " + SizeName(width));
            const Drawing d(*w, width);
            const PlotArea& p = d.Plot();
            const double xs = (p.xR - p.xL) / 2000;
            const auto rects = d.Rects();
            ASSERT_EQ(rects.size(), 11u);  // X-ray to the last visible band whole, then the near infrared
            for (int band = 1; band <= 11; ++band)
                EXPECT_EQ(rects[band - 1].state.foreColor, w->cSpectrumF[band]) << "band " << band;
            const DrawOp& nir = rects.back();
            EXPECT_NEAR(nir.x1, p.xL + 760 * xs, 1e-9);
            // x2 acts as the rectangle's width here, so its right side falls on the axis end at
            // 2000 nm, inside the near infrared.
            EXPECT_NEAR(nir.x1 + nir.x2, p.xR, 1e-9);

            const auto labels = d.BandLabels();
            // X-ray and the visible sub-bands get no labels of their own on this scale; the
            // visible bands share the single Visible label.
            EXPECT_EQ(Texts(labels), (std::vector<std::string>{"UV-C", "UV-B", "UV-A", "Visible", "NIR"}));
            ASSERT_EQ(labels.size(), 5u);
            // The NIR label sits 6 points right of the middle of its shown part, (760 + 2000) / 2
            // = 1380 nm.
            EXPECT_NEAR(labels[4].x1, p.xL + (760 + 2000) * xs / 2 + 6, 1e-9);
            EXPECT_NEAR(labels[4].y1, (p.yT + p.yB) / 1.5, 1e-9);
        }
    }
}

// ---- Logarithmic scale ------------------------------------------------------------------------------------

TEST_F(SunChartTest, LogarithmicAxisOfSixDecadesFromOneWithItsTitleWithOrWithoutBands) {
    // One label per decade, from 1 to 1e6 W/m^2 per nm.
    const std::vector<std::string> yLabels = {"1E0", "1E1", "1E2", "1E3", "1E4", "1E5", "1E6"};
    for (int v : {0, 90}) {
        for (bool bands : {false, true}) {
            Show({.v = v, .scale = 1, .bands = bands});
            for (int width : kWidths) {
                SCOPED_TRACE("V " + std::to_string(v) + (bands ? " with bands" : "") + " at " +
                             SizeName(width));
                const Drawing d(*w, width);
                const PlotArea& p = d.Plot();
                // The six decades share the plot's height evenly.
                const double decade = (p.yB - p.yT) / 6;  // points
                const auto labels = d.Strings(14);
                ASSERT_EQ(labels.size(), 13u);  // six on the x axis, seven on the y axis
                // The y labels come after the six x labels.
                EXPECT_EQ(Texts({labels.begin() + 6, labels.end()}), yLabels);
                for (int k = 0; k <= 6; ++k) {
                    EXPECT_NEAR(labels[6 + k].x1, p.xL - 43, 1e-9);
                    // Each tick label sits 5 points below its tick height, which is truncated
                    // first: for k = 0 the label is at trunc(yB) + 5.
                    EXPECT_EQ(labels[6 + k].y1, std::trunc(p.yB - k * decade) + 5) << "tick " << k;
                }

                // Text throws when the text is missing, which fails the test.
                const DrawOp& title = d.Text("Radiation Intensity [W/m^2/nm]");
                EXPECT_EQ(title.kind, Kind::Object);
                EXPECT_NEAR(title.x1, 0.25 * p.xL, 1e-9);
                EXPECT_EQ(title.y1, (p.yT + p.yB) / 2);
                // -1.57 radians is about a quarter turn.
                EXPECT_EQ(title.rotation, -1.57);
                EXPECT_EQ(title.textSize, 14);
                EXPECT_EQ(title.fillColor, kBlack);
                // All eight bands get a label on this scale, against five on the linear one.
                EXPECT_EQ(d.BandLabels().size(), bands ? 8u : 0u);

                // The curve climbs from the floor of 1 W/m^2 per nm to the Sun's peak, inside the axis, and
                // ends where the spectrum falls below the floor again.
                const auto blue = d.Curve(kBlue);
                ASSERT_FALSE(blue.empty());
                // The curve's first point lies on the bottom edge, the 1 W/m^2 floor.
                EXPECT_EQ(blue.front().y1, p.yB);
                double top = p.yB;
                for (const DrawOp& op : blue) top = std::min({top, op.y1, op.y2});
                // The highest point is log10(Emax) decades above the floor. The 5700 K largest
                // sample of 77418.96 would lie 4.89 decades up.
                EXPECT_NEAR(top, p.yB - std::log10(w->Emax) * decade, 1e-9);
                EXPECT_GT(top, p.yT + decade / 2);  // the peak, 5.6E4 to 1.5E5, stays below the axis's 1E6
                // From 10000 nm the walk goes up in the grid's 10 nm steps while the next sample
                // is still at least 1. The curve must end at that wavelength, log10(last) of the
                // five decades across, so a last of 10000 would put the end four fifths of the way
                // across.
                int last = 10000;  // the last wavelength of the 10-nm part at or above the floor
                while (w->Sf[last + 10] >= 1) last += 10;
                EXPECT_NEAR(blue.back().x2, p.xL + (p.xR - p.xL) / 5 * std::log10(last), 1e-9);
            }
        }
    }
}

// ---- Band percentages -------------------------------------------------------------------------------------

/// A band label with the details on: its name, the bands whose shares it adds and the patterns of the
/// current Sun's and today's Sun's percentages.
struct LabelCase {
    const char* name;
    // The inclusive band range summed for the label; Visible adds bands 5 to 10.
    int first, last;
    // fw::Format patterns for the chosen time's percentage and for today's.
    const char* current;
    const char* today;
};

double Share(const model::BandRow& shares, int first, int last) {
    // Adds shares[first] through shares[last]; when first equals last, the result is that one
    // band's share.
    double sum = shares[first];
    for (int b = first + 1; b <= last; ++b) sum += shares[b];
    return sum;
}

/// The number of digits between the point and the "%" of a percentage label.
std::ptrdiff_t DigitsAfterThePoint(const std::string& label) {
    const std::size_t point = label.find('.');
    const std::size_t percent = label.find('%');
    // Returns -1 when either sign is missing or the % comes before the point. For "Visible:
    // 44.32%" the point is at 11 and the % at 14, giving 2.
    if (point == std::string::npos || percent == std::string::npos || percent < point) return -1;
    return static_cast<std::ptrdiff_t>(percent - point - 1);
}

TEST_F(SunChartTest, PercentagesOfTheChosenTimesSunAndOfTodaysSunOnBothScales) {
    // The linear scale labels five bands and no X-ray, with two fixed decimals for the chosen
    // time's Sun and one for today's.
    const std::vector<LabelCase> linear = {
        {"UV-C", 2, 2, "##.00", "##.0"},  {"UV-B", 3, 3, "##.00", "##.0"},
        {"UV-A", 4, 4, "##.00", "##.0"},  {"Visible", 5, 10, "##.00", "##.0"},
        {"NIR", 11, 11, "##.00", "##.#"},
    };
    // The logarithmic scale labels all eight bands and uses one decimal for both Suns.
    const std::vector<LabelCase> logarithmic = {
        {"X-Ray", 1, 1, "##.0", "##.0"}, {"UV-C", 2, 2, "##.0", "##.0"},     {"UV-B", 3, 3, "##.0", "##.0"},
        {"UV-A", 4, 4, "##.0", "##.0"},  {"Visible", 5, 10, "##.0", "##.0"}, {"NIR", 11, 11, "##.#", "##.#"},
        {"MIR", 12, 12, "##.0", "##.0"}, {"FIR", 13, 13, "##.0", "##.0"},
    };
    for (int scale : {0, 1}) {
        const std::vector<LabelCase>& cases = scale == 0 ? linear : logarithmic;
        for (int v : {0, 90}) {
            Show({.v = v, .current = true, .scale = scale, .bands = true, .details = true});
            for (int width : kWidths) {
                SCOPED_TRACE("scale " + std::to_string(scale) + ", V " + std::to_string(v) + " at " +
                             SizeName(width));
                const Drawing d(*w, width);
                const auto labels = d.BandLabels();
                ASSERT_EQ(labels.size(), 2 * cases.size());  // the current Sun's, then today's above them
                for (std::size_t i = 0; i < cases.size(); ++i) {
                    const LabelCase& c = cases[i];
                    SCOPED_TRACE(c.name);
                    const DrawOp& mine = labels[i];
                    const DrawOp& today = labels[cases.size() + i];
                    // The chosen time's label carries the band name. Today's label is the bare
                    // percentage in its own pattern, at the same x.
                    EXPECT_EQ(mine.text,
                              std::string(c.name) + ": " +
                                  fw::Format(Share(w->SpectrumEnergy, c.first, c.last), c.current) + "%");
                    EXPECT_EQ(mine.fillColor, kBlue);
                    EXPECT_EQ(today.text,
                              fw::Format(Share(w->CommonSpectrumEnergy[0], c.first, c.last), c.today) + "%");
                    EXPECT_EQ(today.fillColor, kBlack);
                    EXPECT_EQ(today.x1, mine.x1);
                }
            }
        }
    }
    // Two digits after the point for the chosen time's Sun on the linear scale, one everywhere else.
    for (int scale : {0, 1}) {
        Show({.v = 45, .current = true, .scale = scale, .bands = true, .details = true});
        // One width is enough here, because only the texts are read.
        const auto labels = Drawing(*w, 778).BandLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // The first half are the chosen time's labels and the second half are today's.
            const bool mine = i < labels.size() / 2;
            EXPECT_EQ(DigitsAfterThePoint(labels[i].text), mine && scale == 0 ? 2 : 1) << labels[i].text;
        }
    }
}

// ---- Details and legend -----------------------------------------------------------------------------------

TEST_F(SunChartTest, DetailsOpenWithTheTimeLineAndShowTodaysSunInItsOwnColumn) {
    // v counts 0.1 b.y. per step from the present at 45: 0 gives -4.5, 46 gives 0.1 and 90 gives
    // 4.5.
    struct Case {
        int v;
        const char* timeLine;
        const char* temperature;
    };
    const Case cases[] = {
        {0, "Sun in -4.5 b.y.", "Temperature:         5338 K"},
        {45, "Sun in 0 b.y.", "Temperature:         5700 K"},
        {46, "Sun in 0.1 b.y.", "Temperature:         5714 K"},
        {90, "Sun in 4.5 b.y.", "Temperature:         6529 K"},
    };
    struct Line {
        const char* text;
        double dy;  // below the plot area's top
    };
    // Today's Sun's column: 5700 K, the 508.38 nm peak to four digits and the 59852525 W/m^2 total
    // to two.
    const Line todaysSun[] = {{"Current Sun", 30}, {"5700 K", 50}, {"5.084E2 nm", 70}, {"6.0E7 W/m^2", 90}};
    for (const Case& c : cases) {
        for (int scale : {0, 1}) {
            for (bool current : {false, true}) {
                Show({.v = c.v, .current = current, .scale = scale, .details = true});
                for (int width : kWidths) {
                    SCOPED_TRACE(std::string(c.timeLine) + ", scale " + std::to_string(scale) +
                                 (current ? " against today's Sun" : "") + " at " + SizeName(width));
                    const Drawing d(*w, width);
                    const PlotArea& p = d.Plot();
                    const DrawOp& time = d.Text(c.timeLine);
                    // The details block sits near the right edge on the linear scale and near the
                    // left edge on the logarithmic one.
                    EXPECT_NEAR(time.x1, scale == 0 ? p.xR - 226 : p.xL + 144, 1e-9);
                    EXPECT_EQ(time.y1, p.yT + 30);
                    EXPECT_EQ(time.state.foreColor, kBlue);
                    EXPECT_EQ(time.state.textSize, 16);
                    const DrawOp& temperature = d.Text(c.temperature);
                    EXPECT_EQ(d.IndexOf(temperature), d.IndexOf(time) + 1);  // the time line comes first
                    EXPECT_NEAR(temperature.x1, scale == 0 ? p.xR - 360 : p.xL + 10, 1e-9);
                    EXPECT_EQ(temperature.y1, p.yT + 50);

                    for (const Line& line : todaysSun) {
                        // Today's column is drawn exactly when the comparison is on.
                        ASSERT_EQ(d.HasText(line.text), current) << line.text;
                        if (!current) continue;
                        const DrawOp& op = d.Text(line.text);
                        EXPECT_NEAR(op.x1, p.xR - 110, 1e-9) << line.text;
                        EXPECT_EQ(op.y1, p.yT + line.dy) << line.text;
                        EXPECT_EQ(op.state.foreColor, kBlack) << line.text;
                        EXPECT_EQ(op.state.textSize, 16) << line.text;
                    }
                    EXPECT_FALSE(d.HasText("Current Sun's Power Spectrum"));  // no legend with the details
                }
            }
        }
    }
}

TEST_F(SunChartTest, LegendNamesTodaysSunAndTheChosenTimesSunAwayFromThePresent) {
    struct Case {
        int v;
        const char* second;  // the blue curve's line; none at the present
    };
    const Case cases[] = {
        {0, "Past Sun's Power Spectrum"},    {44, "Past Sun's Power Spectrum"},   {45, nullptr},
        {46, "Future Sun's Power Spectrum"}, {90, "Future Sun's Power Spectrum"},
    };
    // The legend lines are the size-16 texts other than the axis title, which shares that size;
    // details are off in these cases.
    auto legendOf = [](const Drawing& d) {
        return d.Where([](const DrawOp& op) {
            return op.kind == Kind::String && op.state.textSize == 16 && op.text != "Wavelength [nm]";
        });
    };
    for (const Case& c : cases) {
        for (int scale : {0, 1}) {
            Show({.v = c.v, .current = true, .scale = scale});
            for (int width : kWidths) {
                SCOPED_TRACE("V " + std::to_string(c.v) + ", scale " + std::to_string(scale) + " at " +
                             SizeName(width));
                const Drawing d(*w, width);
                const auto legend = legendOf(d);
                // At the present, v 45, only today's Sun is named.
                ASSERT_EQ(legend.size(), c.second ? 2u : 1u);
                EXPECT_EQ(legend[0].text, "Current Sun's Power Spectrum");
                // Both lines start 100 points right of the middle, 30 points apart vertically.
                EXPECT_EQ(legend[0].x1, width / 2.0 + 100);
                EXPECT_EQ(legend[0].y1, 110);
                EXPECT_EQ(legend[0].state.foreColor, kBlack);
                if (!c.second) continue;
                EXPECT_EQ(legend[1].text, c.second);
                EXPECT_EQ(legend[1].x1, width / 2.0 + 100);
                EXPECT_EQ(legend[1].y1, 140);
                EXPECT_EQ(legend[1].state.foreColor, kBlue);
            }
        }
    }
    Show({.v = 90});  // without today's Sun there is nothing to tell apart
    EXPECT_TRUE(legendOf(Drawing(*w, 778)).empty());
}

}  // namespace
}  // namespace sun::testing
