#include "lessons/PageText.h"

#include "framework/Types.h"

namespace lessons {

void FillWhite(fw::Graphics& g) {
    g.SetForeColor(fw::RGB(255, 255, 255, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
}

void DrawPageLines(fw::Graphics& g, std::span<const PageLine> lines, bool spaced) {
    g.SetTextSize(20);
    g.SetTextFont("Helvetica");
    g.SetForeColor(fw::RGB(0, 0, 0, 0));
    for (const PageLine& line : lines) {
        g.SetBold(line.bold);
        g.DrawString(line.text, line.x, spaced ? line.ySpaced : line.yCompact, 0, false);
    }
}

}  // namespace lessons
