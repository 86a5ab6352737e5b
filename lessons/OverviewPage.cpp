/*
 * Draws the two canvases of the Overview page: the fixed text of kOverviewLines, and a photograph
 * or, when it is missing, a one-line message naming its file. Both text paths clear the area to
 * white first and hand PageLine records to DrawPageLines, whose last argument chooses between each
 * line's compact and spaced vertical position.
 */
#include "lessons/OverviewPage.h"

#include <string>

#include "charts/ChartFrame.h"

namespace lessons {

// The introduction runs over lines 2 to 7, the Past/Future Sun block over lines 11 to 13. The compact
// layout steps 30 points throughout; the spaced one adds 10 points before each page name.
const std::array<PageLine, 15> kOverviewLines = {{
    {40, 30, 30, true, "Sableform Radiation"},
    {40, 60, 60, false,
     "Black-body radiation is the electromagnetic energy released by objects with a temperature"},
    {40, 90, 90, false,
     "above absolute zero (0 K = -273.15 °C = -459.67 °F). This broad spectrum of wavelengths"},
    {40, 120, 120, false,
     "plays a critical role in many of the Earth's surface processes by transferring energy to solids,"},
    {40, 150, 150, false,
     "liquids and gases. Challenges are available in the lower right corner of each tab, and"},
    {40, 180, 180, false,
     "a click on the Brightnook logo shows a summary of 'Big Ideas' and answers. A PDF of Key"},
    {40, 210, 210, false, "Terms is in the File Menu, and support materials are at www.brightnook.example."},
    {40, 240, 250, true, "Explore"},
    {60, 270, 280, false,
     "- Compare the spectrum emitted by objects of changing temperature to that of common objects."},
    {40, 300, 320, true, "Past/Future Sun"},
    {60, 330, 350, false,
     "- See how the black-body radiation emitted by our Sun has changed since it formed and how it"},
    {60, 360, 380, false,
     "will change in the future. The energy of our Sun drives Earth's surface processes, ultimately"},
    {60, 390, 410, false, "supporting complex life. Explore how our world will change as our Sun changes."},
    {40, 420, 450, true, "Radiation Budgets"},
    {60, 450, 480, false,
     "- See how surface properties affect the temperature of objects that absorb light over time."},
}};

void DrawOverviewText(fw::Graphics& g, int canvasHeight) {
    charts::FillWhite(g);
    // Heights at or above kOverviewSpacedFromHeight get the spaced layout, which moves the last
    // line from 450 to 480.
    DrawPageLines(g, kOverviewLines, canvasHeight >= kOverviewSpacedFromHeight);
}

void DrawOverviewPhotograph(fw::Graphics& g, const fw::Picture* photograph, std::string_view file) {
    if (photograph) {
        // The whole picture is stretched over the whole graphics area, so its proportions follow
        // the canvas, not the file.
        g.DrawPicture(*photograph, 0, 0, g.Width(), g.Height(), 0, 0, photograph->Width(),
                      photograph->Height());
        return;
    }
    charts::FillWhite(g);
    const std::string message = "The picture " + std::string(file) + " could not be opened.";
    // The message takes the title's position (40, 30) with the false flag the body lines use, and
    // is passed as a one-element span over this local record.
    const PageLine line{40, 30, 30, false, message};
    DrawPageLines(g, {&line, 1}, false);
}

}  // namespace lessons
