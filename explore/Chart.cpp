// The spectrum chart: background, frame, title, the linear or the logarithmic axes with their band colours,
// band labels and curves, then the details block or the legend.
#include "explore/Chart.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/Colours.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"

namespace explore {
namespace {

using charts::DrawUprightText;
using charts::kBlack;
using charts::kBlue;
using charts::kUpright;
using fw::Format;

constexpr const char* kFont = "Helvetica";
/** Length of a tick, which is also the drop of a y tick label's baseline below its tick [points]. */
constexpr double kTickLength = 5;
/** Gap between the y axis and its tick labels, and the room left for the labels' text: a y tick label
 *  starts kLabelGap plus that width left of the axis [points]. */
constexpr double kLabelGap = 25;
constexpr double kLinearYLabelWidth = 24;  // "#.#E#" texts
constexpr double kLogYLabelWidth = 18;     // "#E#" texts
constexpr double kTitleBaseline = 40;
constexpr double kCurvePen = 2;
/** Where the 10-nm part of the wavelength grid starts; the 2-nm part's segments end below it [nm]. */
constexpr int kTenNanometreStart = 10000;
constexpr int kLastWavelength = model::kLastWavelength;

/** One drawing: the Graphics, its input and what the frame step fixes for the later steps. */
struct Chart {
    fw::Graphics& g;
    const ChartInput& in;
    const SpectrumChartStyle& style;
    PlotArea plot;
    fw::StringShape text;  ///< the one rotated text object of the drawing

    double Edge(int band) const { return (*in.bandEdges)[band]; }
    bool Linear() const { return in.scaleRow == 0; }
};

/** Decimal logarithm as the chart takes it: natural logarithms divided. */
double Log10(double v) {
    return fw::Log(v) / fw::Log(10);
}

/** The sum of the shares of bands first..last, added from the lowest band up [percent]. */
double Share(const model::BandRow& shares, int first, int last) {
    double sum = shares[first];
    for (int b = first + 1; b <= last; ++b) sum += shares[b];
    return sum;
}

std::string Percent(double share, std::string_view pattern) {
    return Format(share, pattern) + "%";
}

/** A band label where the chart writes it: its name, the bands whose shares it adds, its x [points] and the
 *  patterns of the current and the comparison percentages. */
struct PlacedBandLabel {
    std::string_view name;
    int firstBand = 0;
    int lastBand = 0;
    double x = 0;
    std::string_view currentFormat;
    std::string_view comparisonFormat;
};

void DrawBandLabel(Chart& c, std::string label, double x, double y) {
    c.text.SetText(std::move(label));
    c.g.DrawObject(c.text, x, y);
}

/** Writes the band labels upright in 20 points, on either scale: the names in blue, with the details each
 *  followed by the current spectrum's share, and, with the details while comparing, the comparison's shares
 *  in black higher up in the same bands. */
void DrawBandLabels(Chart& c, std::span<const PlacedBandLabel> labels) {
    const double currentY = (c.plot.yT + c.plot.yB) / 1.5;
    const double comparisonY = (c.plot.yT + c.plot.yB) / 1.95;
    c.text.SetFillColor(kBlue);
    c.text.SetTextFont(kFont);
    c.text.SetTextSize(20);
    c.text.SetRotation(kUpright);
    const model::BandRow& current = *c.in.current.shares;
    for (const PlacedBandLabel& l : labels) {
        std::string text(l.name);
        if (c.in.details) text += ": " + Percent(Share(current, l.firstBand, l.lastBand), l.currentFormat);
        DrawBandLabel(c, std::move(text), l.x, currentY);
    }
    if (!c.in.details || !c.in.comparison) return;
    c.text.SetFillColor(kBlack);
    const model::BandRow& compared = *c.in.comparison->spectrum.shares;
    for (const PlacedBandLabel& l : labels) {
        DrawBandLabel(c, Percent(Share(compared, l.firstBand, l.lastBand), l.comparisonFormat), l.x,
                      comparisonY);
    }
}

// ---- Title ----------------------------------------------------------------------------------------------

void DrawTitle(Chart& c) {
    c.g.SetForeColor(kBlack);
    c.g.SetTextSize(24);
    if (c.in.title) c.g.DrawString(c.in.title->text, c.g.Width() / 2.0 - c.in.title->k, kTitleBaseline);
}

// ---- Linear scale ---------------------------------------------------------------------------------------

void DrawLinearAxes(Chart& c, const LinearRanges& r) {
    const PlotArea& p = c.plot;
    c.g.SetTextSize(14);
    for (int k = 0; k <= 10; ++k) {
        const double xk = std::trunc(p.xL + (k * (p.xR - p.xL)) / 10);
        c.g.DrawString(Format((k * r.xmax) / 10, "#.#E#"), xk - 18, 1.05 * p.yB);
        c.g.DrawLine(xk, p.yB, xk, p.yB + kTickLength);
    }
    c.g.SetTextSize(16);
    c.g.DrawString("Wavelength [nm]", p.xR / 2.25, 1.1 * p.yB);

    c.g.SetTextSize(14);
    for (int k = 0; k <= 10; ++k) {
        const double yk = std::trunc(p.yB - (k * (p.yB - p.yT)) / 10);
        c.g.DrawString(Format((k * r.ymax) / 10, "#.#E#"), p.xL - kLabelGap - kLinearYLabelWidth,
                       yk + kTickLength);
        c.g.DrawLine(p.xL, yk, p.xL - kTickLength, yk);
        if (k == 0) c.g.DrawLine(p.xL, yk, p.xR, yk);
    }
    DrawUprightText(c.g, c.text, "Radiation Intensity [W/m^2/nm]", 0.2 * p.xL, (p.yT + p.yB) / 2);
}

/** The rectangle the bands fill on either scale: from one point inside the plot frame's left and top edges
 *  to its right and bottom edges. */
PlotArea BandArea(const PlotArea& p) {
    return PlotArea{p.xL + 1, p.xR, p.yT + 1, p.yB};
}

/** Fills the bands the x range shows, left to right; the band that reaches the end of the axis is cut at
 *  xR. Each whole band but the first reaches one point past its upper edge, under the next band. */
void DrawLinearBands(Chart& c, const LinearRanges& r) {
    const PlotArea& p = c.plot;
    const auto& colour = *c.in.bandColours;
    const double top = p.yT + 1;
    const double height = (p.yB - p.yT) - 1;

    c.g.SetForeColor(colour[1]);
    c.g.FillRect(p.xL + 1, top, c.Edge(1) * r.xs, height);
    int k = 1;
    while (r.xmax > c.Edge(k + 1) && k < 12) {
        c.g.SetForeColor(colour[k + 1]);
        const double x0 = c.Edge(k) * r.xs;
        c.g.FillRect(p.xL + x0, top, c.Edge(k + 1) * r.xs - x0 + 1, height);
        ++k;
    }
    const int cut = (k == 12 && r.xmax > c.Edge(12)) ? 13 : k + 1;
    const double x0 = p.xL + c.Edge(cut - 1) * r.xs;
    c.g.SetForeColor(colour[cut]);
    c.g.FillRect(x0, top, p.xR - x0, height);
}

/** A label over a band range: its name, the bands whose shares it shows, and the band edges it stands
 *  between (indexes of the band-edge table; kAxisEnd for the end of the linear axis). */
struct BandLabel {
    std::string_view name;
    int firstBand;
    int lastBand;
    int lowEdge;
    int highEdge;
    std::string_view currentFormat;
    std::string_view comparisonFormat;  ///< empty: the style's LinearCompareUvFormat
};
constexpr int kAxisEnd = -1;

constexpr BandLabel kUvC{"UV-C", 2, 2, 1, 2, "##.00", {}};
constexpr BandLabel kUvB{"UV-B", 3, 3, 2, 3, "##.00", {}};
constexpr BandLabel kUvA{"UV-A", 4, 4, 3, 4, "##.00", {}};
constexpr BandLabel kVisible{"Visible", 5, 10, 4, 10, "##.00", "##.0"};
constexpr BandLabel kVisibleWide{"Visible", 5, 10, 4, 10, "##.0", "##.0"};
constexpr BandLabel kNirToAxisEnd{"NIR", 11, 11, 10, kAxisEnd, "##.00", "##.#"};
constexpr BandLabel kNir{"NIR", 11, 11, 10, 11, "##.00", "##.#"};
constexpr BandLabel kMirToAxisEnd{"MIR", 12, 12, 11, kAxisEnd, "##.00", "##.0"};
constexpr BandLabel kMir{"MIR", 12, 12, 11, 12, "##.00", "##.0"};
constexpr BandLabel kFirToAxisEnd{"FIR", 13, 13, 12, kAxisEnd, "##.00", "##.0"};

constexpr BandLabel kLabelSet1[] = {kUvC, kUvB, kUvA, kVisible, kNirToAxisEnd};
constexpr BandLabel kLabelSet2[] = {kUvC, kUvB, kUvA, kVisible, kNir, kMirToAxisEnd};
constexpr BandLabel kLabelSet3[] = {kVisibleWide, kNir, kMirToAxisEnd};
constexpr BandLabel kLabelSet4[] = {kNir, kMir, kFirToAxisEnd};

std::span<const BandLabel> LinearLabels(double xmax) {
    switch (LinearLabelSetOf(xmax)) {
        case 1:
            return kLabelSet1;
        case 2:
            return kLabelSet2;
        case 3:
            return kLabelSet3;
        default:
            return kLabelSet4;
    }
}

void DrawLinearBandLabels(Chart& c, const LinearRanges& r) {
    std::vector<PlacedBandLabel> placed;
    for (const BandLabel& l : LinearLabels(r.xmax)) {
        const double high = l.highEdge == kAxisEnd ? r.xmax : c.Edge(l.highEdge);
        const double x = c.plot.xL + (c.Edge(l.lowEdge) + high) * r.xs / 2 + 6;
        const std::string_view comparisonFormat =
            l.comparisonFormat.empty() ? c.style.LinearCompareUvFormat : l.comparisonFormat;
        placed.push_back({l.name, l.firstBand, l.lastBand, x, l.currentFormat, comparisonFormat});
    }
    DrawBandLabels(c, placed);
}

/** Straight segments between the samples first, first + step, ..., each segment starting at a wavelength
 *  k <= last [nm]. */
void DrawLinearRun(Chart& c, std::span<const double> s, const LinearRanges& r, int first, int step,
                   double last) {
    const double xL = c.plot.xL;
    const double yB = c.plot.yB;
    double x1 = first * r.xs + xL;
    double y1 = yB - s[first] * r.ys;
    for (int k = first; k <= last; k += step) {
        const double x2 = (k + step) * r.xs + xL;
        const double y2 = yB - s[k + step] * r.ys;
        c.g.DrawLine(x1, y1, x2, y2);
        x1 = x2;
        y1 = y2;
    }
}

/** The spectrum as straight segments between its samples: every 2 nm over the odd wavelengths up to the
 *  axis end (or 9999 nm), then every 10 nm from 10000 nm while the axis reaches past 10000 nm. */
void DrawLinearCurve(Chart& c, std::span<const double> s, const LinearRanges& r) {
    const int kmax = r.xmax <= kTenNanometreStart ? static_cast<int>(std::trunc(r.xmax)) : kTenNanometreStart;
    DrawLinearRun(c, s, r, 1, 2, kmax - 2);
    if (r.xmax > kTenNanometreStart) DrawLinearRun(c, s, r, kTenNanometreStart, 10, r.xmax - 10);
}

void DrawLinearCurves(Chart& c, const LinearRanges& r) {
    c.g.SetPenWidth(kCurvePen);
    c.g.SetForeColor(kBlue);
    DrawLinearCurve(c, c.in.current.samples, r);
    if (c.in.comparison) {
        c.g.SetForeColor(kBlack);
        DrawLinearCurve(c, c.in.comparison->spectrum.samples, r);
    }
}

void DrawLinearChart(Chart& c) {
    const LinearRanges r = LinearRangesOf(c.in, c.plot);
    DrawLinearAxes(c, r);
    if (c.in.bands) {
        DrawLinearBands(c, r);
        DrawLinearBandLabels(c, r);
    }
    DrawLinearCurves(c, r);
}

// ---- Logarithmic scale ----------------------------------------------------------------------------------

/** The logarithmic axes: five decades of wavelength from 1 nm, LogDecades decades of intensity from
 *  LogFloor. */
struct LogScale {
    double xd;     ///< points per decade of wavelength
    double yd;     ///< points per decade of intensity
    double floor;  ///< LogFloor [W/m^2 per nm]
    double q;      ///< 1 / LogFloor
    double ln10;   ///< Log(10), taken once for the curves' many logarithms

    double X(const PlotArea& p, double wavelength) const { return p.xL + xd * (fw::Log(wavelength) / ln10); }
    double Y(const PlotArea& p, double value) const { return p.yB - yd * (fw::Log(value * q) / ln10); }
};

struct LogTick {
    double wavelength;
    double labelShift;  ///< of the label left of its tick [points]
};
constexpr LogTick kLogTicks[] = {{1, 3}, {10, 8}, {100, 13}, {1000, 20}, {10000, 20}, {100000, 20}};

std::string LogTickLabel(int k) {
    // 1 and 10 as whole numbers, the larger decades in exponent form.
    if (k < 2) return fw::Str(static_cast<std::int64_t>(kLogTicks[k].wavelength));
    return Format(kLogTicks[k].wavelength, "#E#");
}

void DrawLogAxisTitle(Chart& c) {
    DrawUprightText(c.g, c.text, "Radiation Intensity [W/m^2/nm]", 0.25 * c.plot.xL,
                    (c.plot.yT + c.plot.yB) / 2);
}

void DrawLogAxes(Chart& c, const LogScale& s) {
    const PlotArea& p = c.plot;
    c.g.SetTextSize(14);
    for (int k = 0; k <= 5; ++k) {
        const double xk = std::trunc(p.xL + k * s.xd);
        c.g.DrawString(LogTickLabel(k), xk - kLogTicks[k].labelShift, 1.05 * p.yB);
        c.g.DrawLine(xk, p.yB, xk, p.yB + kTickLength);
    }
    c.g.SetTextSize(16);
    c.g.DrawString("Wavelength [nm]", p.xR / 2.25, 1.1 * p.yB);

    c.g.SetTextSize(14);
    const double floorExponent = std::round(Log10(c.style.LogFloor));
    for (int k = 0; k <= c.style.LogDecades; ++k) {
        const double yk = std::trunc(p.yB - k * s.yd);
        c.g.DrawString(Format(fw::Pow(10, k + floorExponent), "#E#"), p.xL - kLabelGap - kLogYLabelWidth,
                       yk + kTickLength);
        c.g.DrawLine(p.xL, yk, p.xL - kTickLength, yk);
        if (k == 0) c.g.DrawLine(p.xL, yk, p.xR, yk);
    }
}

/** Fills all thirteen bands; each of bands 1 to 12 reaches one point past its upper edge, under the next
 *  band, and band 13 ends on xR. */
void DrawLogBands(Chart& c, const LogScale& s) {
    const PlotArea& p = c.plot;
    const auto& colour = *c.in.bandColours;
    const double top = p.yT + 1;
    const double height = p.yB - p.yT - 1;
    auto offset = [&](int band) { return s.xd * Log10(c.Edge(band)); };

    c.g.SetForeColor(colour[1]);
    c.g.FillRect(p.xL + 1, top, offset(1), height);
    for (int k = 2; k <= 12; ++k) {
        c.g.SetForeColor(colour[k]);
        c.g.FillRect(p.xL + offset(k - 1), top, offset(k) - offset(k - 1) + 1, height);
    }
    c.g.SetForeColor(colour[13]);
    c.g.FillRect(p.xL + offset(12), top, p.xR - (p.xL + offset(12)), height);
}

/** A logarithmic band label: its name, the bands it sums, the edges it stands between (edge 0 is 1 nm)
 *  and how far right of the range's middle it stands [points]. */
struct LogBandLabel {
    std::string_view name;
    int firstBand;
    int lastBand;
    int lowEdge;
    int highEdge;
    double shift;
    std::string_view comparisonFormat;
};
constexpr LogBandLabel kLogLabels[] = {
    {"X-Ray", 1, 1, 0, 1, 6, "##.0"},     {"UV-C", 2, 2, 1, 2, 6, "##.0"},
    {"UV-B", 3, 3, 2, 3, 6, "##.0"},      {"UV-A", 4, 4, 3, 4, 6, "##.0"},
    {"Visible", 5, 10, 4, 10, 9, "##.0"}, {"NIR", 11, 11, 10, 11, 6, "##.#"},
    {"MIR", 12, 12, 11, 12, 6, "##.0"},   {"FIR", 13, 13, 12, 13, 6, "##.0"},
};

void DrawLogBandLabels(Chart& c, const LogScale& s) {
    auto edgeLog = [&](int edge) { return edge == 0 ? 0.0 : Log10(c.Edge(edge)); };
    std::vector<PlacedBandLabel> placed;
    for (std::size_t i = 0; i < std::size(kLogLabels); ++i) {
        const LogBandLabel& l = kLogLabels[i];
        const double x = c.plot.xL + s.xd * (edgeLog(l.lowEdge) + edgeLog(l.highEdge)) / 2 + l.shift;
        placed.push_back(
            {l.name, l.firstBand, l.lastBand, x, c.style.LogCurrentFormats[i], l.comparisonFormat});
    }
    DrawBandLabels(c, placed);
}

/** The spectrum where it reaches the floor: on the 2-nm part a segment climbs from the floor to the first
 *  sample at or above it; on the 10-nm part only segments with both ends at or above it are drawn. Each
 *  sample's point is computed once and carried to the next segment. */
void DrawLogCurve(Chart& c, const LogScale& s, std::span<const double> v) {
    const PlotArea& p = c.plot;
    const double yFloor = s.Y(p, s.floor);
    double x1 = s.X(p, 1);
    double y1 = s.Y(p, fw::Max(v[1], s.floor));
    for (int i = 1; i <= kTenNanometreStart - 3; i += 2) {
        const double x2 = s.X(p, i + 2);
        if (v[i + 2] >= s.floor) {
            const double y2 = s.Y(p, v[i + 2]);
            c.g.DrawLine(x1, y1, x2, y2);
            y1 = y2;
        } else {
            y1 = yFloor;  // the next segment starts raised to the floor
        }
        x1 = x2;
    }
    x1 = s.X(p, kTenNanometreStart);
    bool reached = v[kTenNanometreStart] >= s.floor;
    y1 = reached ? s.Y(p, v[kTenNanometreStart]) : 0;
    for (int i = kTenNanometreStart; i <= kLastWavelength - 10; i += 10) {
        const double x2 = s.X(p, i + 10);
        const bool next = v[i + 10] >= s.floor;
        const double y2 = next ? s.Y(p, v[i + 10]) : 0;
        if (reached && next) c.g.DrawLine(x1, y1, x2, y2);
        x1 = x2;
        y1 = y2;
        reached = next;
    }
}

void DrawLogCurves(Chart& c, const LogScale& s) {
    c.g.SetPenWidth(kCurvePen);
    c.g.SetForeColor(kBlue);
    DrawLogCurve(c, s, c.in.current.samples);
    if (c.in.comparison) {
        c.g.SetForeColor(kBlack);
        DrawLogCurve(c, s, c.in.comparison->spectrum.samples);
    }
}

void DrawLogChart(Chart& c) {
    const PlotArea& p = c.plot;
    const LogScale s{(p.xR - p.xL) / 5, (p.yB - p.yT) / c.style.LogDecades, c.style.LogFloor,
                     1 / c.style.LogFloor, fw::Log(10)};
    DrawLogAxes(c, s);
    const bool titleAlways = c.style.LogAxisTitleRule == LogAxisTitle::EveryLogChart;
    if (titleAlways) DrawLogAxisTitle(c);
    if (c.in.bands) {
        if (!titleAlways) DrawLogAxisTitle(c);
        DrawLogBands(c, s);
        DrawLogBandLabels(c, s);
    }
    DrawLogCurves(c, s);
}

// ---- Details and legend ---------------------------------------------------------------------------------

void DrawDetails(Chart& c) {
    const PlotArea& p = c.plot;
    const ChartInput& in = c.in;
    c.g.SetForeColor(kBlue);
    c.g.SetTextSize(16);
    const double x0 = c.Linear() ? p.xR - 360 : p.xL + 10;
    if (in.timeLine) c.g.DrawString(in.timeLine->text, in.timeLine->x, in.timeLine->y);
    c.g.DrawString("Temperature:         " + in.temperature.text + " K", x0, p.yT + 50);
    c.g.DrawString("Peak Wavelength: " + Format(in.current.peakWavelength, "#.###E#") + " nm", x0, p.yT + 70);
    c.g.DrawString("Total Radiation:     " + Format(in.current.totalEnergy, "#.#E#") + " W/m^2", x0,
                   p.yT + 90);

    if (in.comparison) {
        const ComparisonView& o = *in.comparison;
        const double x = p.xR - 110;
        c.g.SetForeColor(kBlack);
        c.g.DrawString(o.header, x, p.yT + 30);
        c.g.DrawString(fw::Str(o.temperatureK) + " K", x, p.yT + 50);
        c.g.DrawString(Format(o.spectrum.peakWavelength, "#.###E#") + " nm", x, p.yT + 70);
        c.g.DrawString(Format(o.spectrum.totalEnergy, "#.#E#") + " W/m^2", x, p.yT + 90);
    }

    c.g.SetTextSize(16);
    c.g.SetForeColor(kBlue);
    const model::BandRow& e = *in.current.shares;
    const double xray = e[1];
    const double uv = Share(e, 2, 4);
    const double visible = Share(e, 5, 10);
    const double ir = 100 - xray - uv - visible;  // bands 11 to 13: the remainder
    c.g.DrawString("Distribution of Radiation:  X-Ray " + Format(xray, "##") + "%   UV " + Format(uv, "##") +
                       "%   Visible " + Format(visible, "##") + "%   IR " + Format(ir, "##") + "%",
                   c.g.Width() / 2.0 - 200, c.g.Height() - 15);
}

void DrawLegend(Chart& c) {
    c.g.SetForeColor(kBlack);
    c.g.SetTextSize(16);
    if (!c.in.comparison) return;
    const ChartLegend& legend = c.in.legend;
    c.g.DrawString(legend.comparisonLine, legend.x, 110);
    if (legend.currentLine) {
        c.g.SetForeColor(kBlue);
        c.g.DrawString(*legend.currentLine, legend.x, 140);
    }
}

}  // namespace

PlotArea PlotAreaOf(int width, int height) {
    const double w = width;
    const double h = height;
    return PlotArea{0.1 * w, 0.95 * w, 0.1 * h, 0.85 * h};
}

LinearRanges LinearRangesOf(const ChartInput& in, const PlotArea& plot) {
    const SpectrumChartStyle& style = *in.style;
    const double t = in.temperature.kelvin;
    const double tx = in.comparison ? fw::Min(in.comparison->temperatureK, t) : t;
    LinearRanges r;
    r.xmax = fw::Max(style.XRangeFloor, style.XRangeBase - style.XRangeSlope * (tx - style.XRangeOffset));
    r.xs = (plot.xR - plot.xL) / r.xmax;
    r.ymax = in.comparison ? fw::Max(in.current.emax, in.comparison->spectrum.emax) : in.current.emax;
    r.ys = (plot.yB - plot.yT) / r.ymax;
    return r;
}

int LinearLabelSetOf(double xmax) {
    if (xmax <= 2500) return 1;
    if (xmax <= 5000) return 2;
    if (xmax <= 10000) return 3;
    return 4;
}

void DrawSpectrumChart(fw::Graphics& g, const ChartInput& in) {
    Chart c{g, in, *in.style, PlotAreaOf(g.Width(), g.Height()), fw::StringShape{}};
    const bool bandsDrawn = in.bands && (in.scaleRow == 0 || in.scaleRow == 1);
    charts::FillWhite(g, bandsDrawn ? std::optional(BandArea(c.plot)) : std::nullopt);
    charts::DrawPlotFrame(g, c.plot);
    DrawTitle(c);
    if (in.scaleRow == 0) {
        DrawLinearChart(c);
    } else if (in.scaleRow == 1) {
        DrawLogChart(c);
    }
    if (in.details) {
        DrawDetails(c);
    } else {
        DrawLegend(c);
    }
}

}  // namespace explore
