#include "charts/ChartFrame.h"

#include <utility>

#include "charts/Colours.h"

namespace charts {

void FillWhite(fw::Graphics& g) {
    g.SetForeColor(kWhite);
    g.FillRect(0, 0, g.Width(), g.Height());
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
