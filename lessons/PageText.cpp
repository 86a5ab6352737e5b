/*
 * Sets the shared font, size and colour once before the loop, then only toggles bold per line,
 * placing each line at its chosen layout's baseline.
 */
#include "lessons/PageText.h"

#include "charts/Colours.h"

namespace lessons {

void DrawPageLines(fw::Graphics& g, std::span<const PageLine> lines, bool spaced) {
    g.SetTextSize(20);
    g.SetTextFont("Helvetica");
    g.SetForeColor(charts::kBlack);
    for (const PageLine& line : lines) {
        g.SetBold(line.bold);
        g.DrawString(line.text, line.x, spaced ? line.ySpaced : line.yCompact);
    }
}

}  // namespace lessons
