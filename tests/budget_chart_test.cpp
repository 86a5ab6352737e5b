// The Radiation Budgets chart read back from the recording backend: frame, titles, the time, radiation and
// temperature axes with their labels, the material line, the legends and the three curves, at the export
// size and at the canvas's design size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "budget_scene.h"
#include "framework/Framework.h"
#include "recorded_drawing.h"

namespace budget::testing {
namespace {

using fw::DrawOp;
using Kind = fw::DrawOp::Kind;
using Line = std::array<double, 4>;

/// A scene drawn into a recording Graphics of its size.
struct Drawn {
    // Builds the prepared input first, then a recording Graphics of the scene's size, and draws
    // once. The member `prepared` is declared before `rec`, so it is built first, and its `input`
    // stays alive for as long as the recording it produced.
    explicit Drawn(const Scene& scene) : prepared(scene), rec(scene.width, scene.height) {
        DrawRadiationBudgetChart(rec.g, prepared.input);
    }
    // The backend's record in drawing order. It is a reference into `rec`, so it is valid only
    // while this Drawn lives.
    const std::vector<DrawOp>& Ops() const { return rec.backend.Ops(); }
    /// The lines drawn in a colour with a pen width, in drawing order.
    std::vector<Line> Lines(fw::Color colour, double pen) const {
        std::vector<Line> lines;
        for (const DrawOp& op : Ops()) {
            // Colour and pen width must both match exactly. Pen 1 picks the frame, ticks and grid;
            // pen 2 picks the curves and the green temperature ticks, so the two groups never mix.
            if (op.kind == Kind::Line && op.state.foreColor == colour && op.state.penWidth == pen) {
                lines.push_back({op.x1, op.y1, op.x2, op.y2});
            }
        }
        return lines;
    }
    /// The position of the first operation drawing this text, or ops.size() when there is none.
    std::size_t IndexOf(const std::string& text) const {
        const auto& ops = Ops();
        // find_if returns end() when nothing matches, so the distance from begin() is ops.size()
        // in that case. Any kind of op with this text counts, not only String ops.
        return static_cast<std::size_t>(
            std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.text == text; }) -
            ops.begin());
    }
    // Tests compare the result with nullptr, so a missing text comes back as null; as the tests
    // use it, the first op carrying the text is returned.
    const DrawOp* Text(const std::string& text) const { return rec.backend.FindText(text); }

    Prepared prepared;
    fw::RecordingGraphics rec;
};

/// A text is drawn at (x, y) in the given size and colour; the same text may also stand elsewhere (the
/// time and radiation axes share labels such as "0" and "600").
void ExpectText(const Drawn& d, const std::string& text, double x, double y, double size, fw::Color colour) {
    SCOPED_TRACE(text);
    const auto& ops = d.Ops();
    // The match needs kind, text and the exact position. Size, colour and font are checked
    // afterwards, so a wrong style shows up as a style mismatch rather than as "not found".
    const auto op = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& o) {
        return o.kind == Kind::String && o.text == text && o.x1 == x && o.y1 == y;
    });
    // ASSERT_NE leaves only this helper when it fails, which keeps the dereferences below from
    // touching end(). The calling test goes on running.
    ASSERT_NE(op, ops.end()) << "not at (" << x << ", " << y << ")";
    EXPECT_EQ(op->state.textSize, size);
    EXPECT_EQ(op->state.foreColor, colour);
    EXPECT_EQ(op->state.textFont, "Helvetica");
}

const char* const kNightDayTitle = "Daily Radiation Absorbed and Emitted from Earth Surfaces";
const char* const kFabricTitle = "Radiation Absorbed and Emitted by Black Fabrics";

TEST(BudgetChart, BackgroundFrameAndTitle) {
    struct Case {
        Experiment cycle;
        int width;
        const char* title;
        double titleX;
        double xL, xR;
    };
    // The frame's x follows the width: 80 and 720 at width 800 become 77.8 (77.80000000000001 as a
    // double) and 700.2 at width 778, a tenth and nine tenths of each. The title's x moves by half
    // the change, from 90 to 79 and from 110 to 99.
    const Case cases[] = {
        {Experiment::NightDayCycle, 800, kNightDayTitle, 90, 80, 720},
        {Experiment::BlackFabric, 800, kFabricTitle, 110, 80, 720},
        {Experiment::NightDayCycle, 778, kNightDayTitle, 79, 77.80000000000001, 700.2},
        {Experiment::BlackFabric, 778, kFabricTitle, 99, 77.80000000000001, 700.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(PopupRowOf(c.cycle)) + " at width " + std::to_string(c.width));
        const Drawn d(Scene{.cycle = c.cycle, .width = c.width});
        const auto& ops = d.Ops();
        // There must be at least the background and the four frame lines before ops[0] to ops[4]
        // are indexed.
        ASSERT_GE(ops.size(), 5u);
        EXPECT_EQ(ops[0].kind, Kind::FillRect);
        // The background fill is the first op and covers the whole canvas: width by 700, the
        // scene's height in these cases.
        EXPECT_EQ((Line{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (Line{0, 0, double(c.width), 700}));
        EXPECT_EQ(ops[0].state.foreColor, kWhite);
        // The frame's expected order is bottom, left, top, then right, and the loop below checks
        // that order.
        const Line frame[] = {
            {c.xL, 595, c.xR, 595}, {c.xL, 70, c.xL, 595}, {c.xL, 70, c.xR, 70}, {c.xR, 70, c.xR, 595}};
        for (int i = 0; i < 4; ++i) {
            // The frame lines are ops 1 to 4, immediately after the background.
            const DrawOp& op = ops[static_cast<std::size_t>(i + 1)];
            EXPECT_EQ(op.kind, Kind::Line);
            EXPECT_EQ((Line{op.x1, op.y1, op.x2, op.y2}), frame[i]) << "frame line " << i;
            EXPECT_EQ(op.state.foreColor, kBlack);
            EXPECT_EQ(op.state.penWidth, 1);
        }
        // The title is op 5, straight after the four frame lines.
        EXPECT_EQ(d.IndexOf(c.title), 5u);
        ExpectText(d, c.title, c.titleX, 35, 24, kBlack);
    }
}

TEST(BudgetChart, TimeAxisLabelsTicksAndGridLines) {
    struct Case {
        Experiment cycle;
        std::vector<std::string> labels;
        std::vector<double> x;  // of each tick, a whole number
        const char* title;
    };
    // Tick x values are truncated, not rounded. The night/day axis has 12 steps of 640/12 ≈ 53.33
    // px, so 80 + 53.33 gives 133 and 80 + 106.67 gives 186. The fabric axis has 6 steps of ≈
    // 106.67 px.
    const Case cases[] = {
        {Experiment::NightDayCycle,
         {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"},
         {80, 133, 186, 240, 293, 346, 400, 453, 506, 560, 613, 666, 720},
         "Time of Day [hr]"},
        {Experiment::BlackFabric,
         {"0", "100", "200", "300", "400", "500", "600"},
         {80, 186, 293, 400, 506, 613, 720},
         "Time During Experiment [seconds]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Drawn d(Scene{.cycle = c.cycle});
        std::vector<Line> ticks, grid;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // Each label starts 3 px left of its tick, at y = 1.05 × 595 = 624.75.
            ExpectText(d, c.labels[i], c.x[i] - 3, 1.05 * 595, 14, kBlack);
            ticks.push_back({c.x[i], 595, c.x[i], 600});
            // No grid line on the frame's left or right edge.
            if (i != 0 && i + 1 != c.labels.size()) grid.push_back({c.x[i], 71, c.x[i], 594});
        }
        // The frame also uses black at pen 1, so each tick is looked up among these lines rather
        // than compared by position in the list.
        const std::vector<Line> black = d.Lines(kBlack, 1);
        for (const Line& tick : ticks) {
            EXPECT_NE(std::find(black.begin(), black.end(), tick), black.end()) << "tick at " << tick[0];
        }
        // Grey lines are compared in order and in number. They start one pixel inside the frame,
        // at 71 and 594.
        EXPECT_EQ(d.Lines(kGrey, 1), grid);
        // The axis title sits at x = 720 / 2.25 = 320 and y = 1.1 × 595 = 654.5.
        ExpectText(d, c.title, 720 / 2.25, 1.1 * 595, 16, kBlack);
    }
}

TEST(BudgetChart, RadiationAxisLabelsTicksAndTitle) {
    struct Case {
        Experiment cycle;
        std::vector<std::string> labels;
        bool zeroLine;  // only the night/day axis holds 0
    };
    const Case cases[] = {
        {Experiment::NightDayCycle, {"0", "250", "500", "750", "1000", "1250", "1500"}, true},
        {Experiment::BlackFabric, {"300", "400", "500", "600", "700", "800", "900"}, false},
    };
    // There are six steps of 525/6 = 87.5 px, truncated: 595 − 87.5 = 507.5 gives 507, and 332.5
    // gives 332.
    const double y[] = {595, 507, 420, 332, 245, 157, 70};  // a whole number per tick; the same for both
    for (const Case& c : cases) {
        SCOPED_TRACE(PopupRowOf(c.cycle));
        const Drawn d(Scene{.cycle = c.cycle});
        const std::vector<Line> black = d.Lines(kBlack, 1);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // Labels stand at x = 80 − 25 − 12 = 43, 5 px below their tick's y.
            ExpectText(d, c.labels[i], 80 - 25 - 12, y[i] + 5, 14, kBlack);
            // Each tick runs from the frame's left edge out to x = 75.
            const Line tick{80, y[i], 75, y[i]};
            EXPECT_NE(std::find(black.begin(), black.end(), tick), black.end()) << c.labels[i];
        }
        const Line zero{80, 595, 720, 595};  // along the frame's bottom edge, drawn a second time
        // This is 2 for night/day: the frame's bottom edge plus the zero line. It is 1 for fabric:
        // the frame edge alone.
        EXPECT_EQ(std::count(black.begin(), black.end(), zero), c.zeroLine ? 2 : 1);

        // The rotated title is checked through the op's own fields (fill colour, size, font)
        // rather than through `state`. It is centred at y = 332.5, halfway between 70 and 595.
        const DrawOp* title = d.Text("Radiation [W/m^2]");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->kind, Kind::Object);
        EXPECT_EQ(title->x1, 16);
        EXPECT_EQ(title->y1, 332.5);
        EXPECT_EQ(title->rotation, -1.57);
        // The rotated title's colour is read from fillColor, while ordinary strings in this file
        // are checked through state.foreColor.
        EXPECT_EQ(title->fillColor, kBlack);
        EXPECT_EQ(title->textSize, 14);
        EXPECT_EQ(title->textFont, "Helvetica");
    }
}

TEST(BudgetChart, TemperatureAxisOnTheRightInGreen) {
    struct Case {
        Experiment cycle;
        std::vector<double> y;            // of each tick, a whole number
        std::vector<std::string> labels;  // empty: "Min" and "Max" instead
    };
    // Night/day has 31 ticks at 525/30 = 17.5 px, truncated, so 577.5 gives 577. Fabric has 8
    // ticks at 525/7 = 75 px, labelled 285 to 355, a range of 70 K.
    const Case cases[] = {
        {Experiment::NightDayCycle,
         {595, 577, 560, 542, 525, 507, 490, 472, 455, 437, 420, 402, 385, 367, 350, 332,
          315, 297, 280, 262, 245, 227, 210, 192, 175, 157, 140, 122, 105, 87,  70},
         {}},
        {Experiment::BlackFabric,
         {595, 520, 445, 370, 295, 220, 145, 70},
         {"285", "295", "305", "315", "325", "335", "345", "355"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PopupRowOf(c.cycle));
        const Drawn d(Scene{.cycle = c.cycle, .temperature = true});
        std::vector<Line> ticks;
        // Temperature ticks stick out 5 px to the right of the frame's right edge at 720.
        for (double y : c.y) ticks.push_back({720, y, 725, y});
        // The green pen-2 lines are the ticks plus the curve: 1440 segments for night/day and 600
        // for fabric, for example 31 + 1440 = 1471.
        EXPECT_EQ(d.Lines(kGreen, 2).size(),
                  ticks.size() + (c.cycle == Experiment::NightDayCycle ? 1440 : 600));
        const std::vector<Line> green = d.Lines(kGreen, 2);
        // The ticks are drawn before the curve, so the first ticks.size() green lines must be
        // exactly the ticks, in order.
        EXPECT_EQ(std::vector<Line>(green.begin(), green.begin() + static_cast<long>(ticks.size())), ticks);
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            ExpectText(d, c.labels[i], 733, c.y[i] + 5, 14, kGreen);
        // Night/day gets only "Min" and "Max", placed at the bottom and top tick y without the 5
        // px label offset.
        if (c.labels.empty()) {
            ExpectText(d, "Min", 733, 595, 14, kGreen);
            ExpectText(d, "Max", 733, 70, 14, kGreen);
        } else {
            // With numbered labels, no "Min" text is drawn at all.
            EXPECT_EQ(d.Text("Min"), nullptr);
        }
        const DrawOp* title = d.Text("Surface Temperature [K]");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->kind, Kind::Object);
        // This title mirrors the radiation title: same centre and rotation, but at x = 780 on the
        // right and in green.
        EXPECT_EQ(title->x1, 780);
        EXPECT_EQ(title->y1, 332.5);
        EXPECT_EQ(title->rotation, -1.57);
        EXPECT_EQ(title->fillColor, kGreen);
        EXPECT_EQ(title->textSize, 14);
        // The green legend is the third of the stacked legends at y 130, 160 and 190.
        ExpectText(d, "Surface Temperature", 560, 190, 16, kGreen);
    }
}

TEST(BudgetChart, EachBoxShowsItsCurveAndLegend) {
    struct Case {
        bool absorbed, emitted, temperature;
    };
    const Case cases[] = {
        {true, true, false},  {false, false, false}, {false, false, true},
        {true, false, false}, {false, true, false},  {true, true, true},
    };
    for (Experiment cycle : {Experiment::NightDayCycle, Experiment::BlackFabric}) {
        // These are the segment counts per run, the same as runLength / timeStep in ExpectedCurve.
        const std::size_t segments = cycle == Experiment::NightDayCycle ? 1440 : 600;
        const std::size_t temperatureTicks = cycle == Experiment::NightDayCycle ? 31 : 8;
        for (const Case& c : cases) {
            SCOPED_TRACE("cycle " + std::to_string(PopupRowOf(cycle)) + ": boxes " +
                         std::to_string(c.absorbed) + std::to_string(c.emitted) +
                         std::to_string(c.temperature));
            const Drawn d(Scene{
                .cycle = cycle, .absorbed = c.absorbed, .emitted = c.emitted, .temperature = c.temperature});
            // Each curve is all-or-nothing: a box that is off leaves no line of that colour.
            EXPECT_EQ(d.Lines(kRed, 2).size(), c.absorbed ? segments : 0);
            EXPECT_EQ(d.Lines(kBlue, 2).size(), c.emitted ? segments : 0);
            // The temperature axis ticks disappear together with the curve, so green is 0 when the
            // box is off.
            EXPECT_EQ(d.Lines(kGreen, 2).size(), c.temperature ? segments + temperatureTicks : 0);
            EXPECT_EQ(d.Text("Radiation Absorbed") != nullptr, c.absorbed);
            EXPECT_EQ(d.Text("Radiation Emitted") != nullptr, c.emitted);
            EXPECT_EQ(d.Text("Surface Temperature") != nullptr, c.temperature);
            EXPECT_EQ(d.Text("Surface Temperature [K]") != nullptr, c.temperature);
            // The legends share x = 560 and stack 30 px apart.
            if (c.absorbed) ExpectText(d, "Radiation Absorbed", 560, 130, 16, kRed);
            if (c.emitted) ExpectText(d, "Radiation Emitted", 560, 160, 16, kBlue);
            // Frame, axes, titles and material line whatever the boxes say.
            // Black lines: the frame (4), time ticks (13 or 7), radiation ticks (7), the zero line
            // (night/day).
            EXPECT_EQ(d.Lines(kBlack, 1).size(), cycle == Experiment::NightDayCycle ? 25u : 18u);
            EXPECT_NE(d.Text(cycle == Experiment::NightDayCycle ? kNightDayTitle : kFabricTitle), nullptr);
            EXPECT_NE(d.Text("Radiation [W/m^2]"), nullptr);
            // The default row 0 gives the first material of each experiment.
            EXPECT_NE(d.Text(cycle == Experiment::NightDayCycle ? "Dry Soil" : "Black Fabric 1"), nullptr);
        }
    }
}

TEST(BudgetChart, MaterialLineAtTheTopRight) {
    struct Case {
        Experiment cycle;
        int row;
        const char* line;
        double x;
    };
    // The row picks the name within the experiment's list, and the line's x depends only on the
    // experiment: 600 for night/day, 580 for fabric.
    const Case cases[] = {
        {Experiment::NightDayCycle, 0, "Dry Soil", 600},
        {Experiment::NightDayCycle, 4, "Water", 600},
        {Experiment::BlackFabric, 0, "Black Fabric 1", 580},
        {Experiment::BlackFabric, 2, "Black Fabric 3", 580},
    };
    for (const Case& c : cases) {
        const Drawn d(Scene{.cycle = c.cycle, .row = c.row});
        ExpectText(d, c.line, c.x, 100, 16, kBlack);
    }
}

/// The segments a curve of `values` should have on an axis from `min` with `py` points per unit.
std::vector<Line> ExpectedCurve(const std::vector<double>& values, const CycleLayout& l, double min,
                                double py) {
    // px spreads the run across the 640 px between the frame edges. values is indexed by time, so
    // it needs runLength + 1 entries.
    const double px = (720.0 - 80.0) / l.runLength;
    std::vector<Line> lines;
    // This emits runLength / timeStep segments, each joining time t to the next step u.
    for (int t = 0; t <= l.runLength - l.timeStep; t += l.timeStep) {
        const int u = t + l.timeStep;
        // y = 595 − (v − min) × py. For example, with night/day radiation py = 525/1500 = 0.35, a
        // value of 500 gives 595 − 175 = 420, the "500" tick.
        lines.push_back({t * px + 80, 595 - (values[static_cast<std::size_t>(t)] - min) * py, u * px + 80,
                         595 - (values[static_cast<std::size_t>(u)] - min) * py});
    }
    return lines;
}

TEST(BudgetChart, CurvesFollowTheRunPointByPointEmittedUnderAbsorbedUnderTemperature) {
    struct Case {
        Scene scene;
        double radiationMin, radiationPy, temperatureMin, temperaturePy;
    };
    // The ranges are: radiation 0–1500 for night/day and 300–900 for fabric; temperature 100–400 K
    // for night/day and 285–355 K for fabric, each spread over 525 px.
    const Case cases[] = {
        {{.cycle = Experiment::NightDayCycle, .row = 2, .temperature = true},
         0,
         525.0 / 1500,
         100,
         525.0 / 300},
        {{.cycle = Experiment::BlackFabric, .row = 1, .temperature = true},
         300,
         525.0 / 600,
         285,
         525.0 / 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PopupRowOf(c.scene.cycle));
        const Drawn d(c.scene);
        // The series comes from the same Prepared that was drawn, so the expected points are the
        // ones the chart was actually given.
        const BudgetSeries& s = *d.prepared.series;
        const CycleLayout& l = *LayoutOf(c.scene.cycle);
        const std::vector<Line> blue = d.Lines(kBlue, 2);
        const std::vector<Line> red = d.Lines(kRed, 2);
        const std::vector<Line> green = d.Lines(kGreen, 2);
        EXPECT_EQ(blue, ExpectedCurve(s.Emitted, l, c.radiationMin, c.radiationPy));
        EXPECT_EQ(red, ExpectedCurve(s.Absorbed, l, c.radiationMin, c.radiationPy));
        // Green holds the ticks first and then the curve. The curve has as many segments as the
        // red one, so it is the last red.size() green lines; red is non-empty because the absorbed
        // box defaults on.
        const std::vector<Line> curve(green.end() - static_cast<long>(red.size()), green.end());
        EXPECT_EQ(curve, ExpectedCurve(s.SurfaceTemperature, l, c.temperatureMin, c.temperaturePy));

        // Drawing order: legends, then blue, red and the green axis, curve and legend.
        const auto& ops = d.Ops();
        // The "first" positions start at ops.size() so that std::min can lower them; the "last"
        // positions start at 0.
        std::size_t firstCurve = ops.size(), lastBlue = 0, firstRed = ops.size(), lastRed = 0,
                    firstGreen = ops.size();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            // Only pen-2 lines are considered: the three curves and the green temperature ticks.
            if (ops[i].kind != Kind::Line || ops[i].state.penWidth != 2) continue;
            firstCurve = std::min(firstCurve, i);
            if (ops[i].state.foreColor == kBlue) lastBlue = i;
            if (ops[i].state.foreColor == kRed) firstRed = std::min(firstRed, i), lastRed = i;
            if (ops[i].state.foreColor == kGreen) firstGreen = std::min(firstGreen, i);
        }
        // Both radiation legends are drawn before any pen-2 line.
        EXPECT_LT(d.IndexOf("Radiation Absorbed"), firstCurve);
        EXPECT_LT(d.IndexOf("Radiation Emitted"), firstCurve);
        // Every blue segment precedes every red one, and every red one precedes every green tick
        // and segment.
        EXPECT_LT(lastBlue, firstRed);
        EXPECT_LT(lastRed, firstGreen);
        // The green legend is the very last op drawn.
        EXPECT_EQ(d.IndexOf("Surface Temperature"), ops.size() - 1);
    }
}

TEST(BudgetChart, FabricAbsorptionStepsDownOnceWhenTheLampGoesOff) {
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Emitted is off, so red is the only pen-2 colour besides green, and green is absent
        // because the temperature box defaults off.
        const Drawn d(Scene{.cycle = Experiment::BlackFabric, .row = row, .emitted = false});
        const std::vector<Line> red = d.Lines(kRed, 2);
        ASSERT_EQ(red.size(), 600u);
        for (std::size_t t = 0; t < red.size(); ++t) {
            // A segment is level when both ends share y. Only segment 300, from 300 s to 301 s,
            // may change.
            const bool level = red[t][1] == red[t][3];
            EXPECT_EQ(level, t != 300) << "segment " << t << " to " << t + 1 << " s";
        }
        // The level at t = 0 must equal the level at the end of segment 299.
        EXPECT_EQ(red[0][1], red[299][3]);    // one level with the lamp on, from t = 0
        EXPECT_EQ(red[300][3], red[599][3]);  // another without it
        // Screen y grows downward, so a larger y means a smaller value.
        EXPECT_GT(red[300][3], red[300][1]);  // lower radiation stands lower on the chart
    }
}

TEST(BudgetChart, SameInputSamePictureAndNothingWithoutAnExperiment) {
    const Scene scene{.cycle = Experiment::NightDayCycle, .row = 4, .temperature = true};
    const Drawn first(scene);
    // ExpectSameDrawing compares a second drawing of the same scene with the first.
    ExpectSameDrawing(Drawn(scene).Ops(), first.Ops());
    // Every String op uses Helvetica, including ones no other test inspects.
    for (const DrawOp& op : first.Ops()) {
        if (op.kind == Kind::String) {
            EXPECT_EQ(op.state.textFont, "Helvetica") << op.text;
        }
    }

    Prepared prepared(scene);
    // With no layout, nothing at all is recorded, not even the background fill.
    prepared.input.layout = nullptr;
    fw::RecordingGraphics rec(800, 700);
    DrawRadiationBudgetChart(rec.g, prepared.input);
    EXPECT_TRUE(rec.backend.Ops().empty());
}

}  // namespace
}  // namespace budget::testing
