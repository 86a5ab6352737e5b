// The Explore page's temperature controls: the step buttons' rule, the label's text and the arrows' drawing.
#include "explore/TemperatureControls.h"

#include "charts/Colours.h"
#include "framework/Globals.h"

namespace explore {

// The 100-K buttons never return none: with minimum 0, value 150 steps down to 50, while value 80
// (no whole step fits) gets 0. The 1-K buttons return none at the end they move towards.
std::optional<int> SteppedValue(Step step, int value, int minimum, int maximum) {
    switch (step) {
        case Step::Down1:
            if (minimum < value) return value - 1;
            return std::nullopt;
        case Step::Up1:
            if (value < maximum) return value + 1;
            return std::nullopt;
        case Step::Down100:
            if (minimum + 100 < value) return value - 100;
            return minimum;
        case Step::Up100:
            if (value < maximum - 100) return value + 100;
            return maximum;
    }
    // Reached only for a step value outside the four enumerators; callers then leave the bar as it
    // is.
    return std::nullopt;
}

std::string TemperatureLabelText(int kelvin) {
    // The pattern groups the digits by thousands, so 5000 gives "5,000 K".
    return fw::Format(kelvin, "##,###") + " K";
}

void DrawArrowButton(fw::Graphics& g, const ArrowButton& arrow) {
    const int w = g.Width();
    const int h = g.Height();
    const double midX = w / 2.0;
    const double midY = h / 2.0;
    g.SetForeColor(fw::RGB(100, 100, 100, 0));
    g.SetPenWidth(2);
    // Left-pointing arrows run two lines from the left middle to the right corners and close with
    // a vertical edge at w - 2; right-pointing ones mirror this, with the tip at the right middle
    // and the edge at x 0.
    if (arrow.pointsLeft) {
        g.DrawLine(0, midY, w - 2, 0);
        g.DrawLine(0, midY, w - 1, h);
        g.DrawLine(w - 2, 0, w - 2, h);
    } else {
        g.DrawLine(0, h - 1, w - 2, midY);
        g.DrawLine(0, 0, w - 2, midY);
        g.DrawLine(0, 0, 0, h);
    }
    g.SetTextFont("Helvetica");
    g.SetTextSize(arrow.textSize);
    g.SetForeColor(charts::kBlack);
    // The sign is placed relative to the canvas's middle, so each figure's signDx and signDy
    // centre its glyph.
    g.DrawString(arrow.sign, midX + arrow.signDx, midY + arrow.signDy);
}

void StepScrollBar(fw::ScrollBar& bar, Step step) {
    // When the step gives none, nothing is assigned, so the bar and whatever follows its change
    // stay as they are.
    if (const std::optional<int> v = SteppedValue(step, bar.Value(), bar.Minimum(), bar.Maximum())) {
        bar.SetValue(*v);
    }
}

}  // namespace explore
