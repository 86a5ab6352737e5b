#include "charts/ChartFrame.h"

#include <cmath>
#include <utility>

#include "charts/Colours.h"

namespace charts {

namespace {

/// The rectangle on whole points that lies one point or more inside `a`.
PlotArea WholePointsInside(const PlotArea& a) {
    return PlotArea{std::ceil(a.xL) + 1, std::floor(a.xR) - 1, std::ceil(a.yT) + 1, std::floor(a.yB) - 1};
}

}  // namespace

void FillWhite(fw::Graphics& g, const std::optional<PlotArea>& paintedLater) {
    g.SetForeColor(kWhite);
    const double width = g.Width();
    const double height = g.Height();
    const PlotArea hole = paintedLater ? WholePointsInside(*paintedLater) : PlotArea{};
    if (hole.xL >= hole.xR || hole.yT >= hole.yB) {
        g.FillRect(0, 0, width, height);
        return;
    }
    // The strips beside the hole run the full height: white meets white only where one covers the other, as
    // two antialiased edges meeting in a pixel would not cover it in full.
    g.FillRect(0, 0, width, hole.yT);
    g.FillRect(0, hole.yB, width, height - hole.yB);
    g.FillRect(0, 0, hole.xL, height);
    g.FillRect(hole.xR, 0, width - hole.xR, height);
}

void DrawPlotFrame(fw::Graphics& g, const PlotArea& plot) {
    const PlotArea& p = plot;
    g.SetTextFont("Helvetica");
    g.SetPenWidth(1);
    g.SetForeColor(kBlack);
    g.DrawLine(p.xL, p.yB, p.xR, p.yB);
    g.DrawLine(p.xL, p.yT, p.xL, p.yB);
    g.DrawLine(p.xL, p.yT, p.xR, p.yT);
    g.DrawLine(p.xR, p.yT, p.xR, p.yB);
}

void DrawUprightText(fw::Graphics& g, fw::StringShape& shape, std::string text, double x, double y) {
    shape.SetFillColor(g.ForeColor());
    shape.SetTextFont(g.TextFont());
    shape.SetTextSize(g.TextSize());
    shape.SetText(std::move(text));
    shape.SetRotation(kUpright);
    g.DrawObject(shape, x, y);
}

}  // namespace charts
