/*
 * Draws the About page: a white background, the fixed text lines in the compact or spaced layout
 * the canvas height picks, and the logo placed to match that layout.
 */
#include "lessons/AboutPage.h"

#include "charts/ChartFrame.h"

namespace lessons {

// Two paragraphs of 30-point steps (lines 1 to 5 and 6 to 10), then single lines. The compact layout leaves
// 40 points before lines 6, 11, 12, 14 and 16, the spaced one 60.
const std::array<PageLine, 16> kAboutLines = {{
    {20, 30, 30, false,
     "Sableform Radiation supports Brightnook's Earth Science and Environmental Science courses,"},
    {20, 60, 60, false,
     "since this form of energy travels from the Sun through space to create the stratosphere and"},
    {20, 90, 90, false,
     "heat the land, oceans and atmosphere. The heated Earth gives off this type of energy, which interacts"},
    {20, 120, 120, false,
     "with greenhouse gases to warm the climate so that it supports complex life. It is also used to create "
     "a"},
    {20, 150, 150, false,
     "wealth of technologies in medicine, communication, energy production, the arts and even sports."},
    {20, 190, 210, false,
     "Brightnook, the maker of this software, provides educational experiences with the depth"},
    {20, 220, 240, false,
     "of a semester-long course, in which learners choose their own path: what they want and need"},
    {20, 250, 270, false,
     "to explore, how deeply and when, alone or in teams, through a variety of activities:"},
    {20, 280, 300, false,
     "reading, inexpensive experiments, data analysis, challenges, software simulations, games and"},
    {20, 310, 330, false, "self-graded assessments, letting the learner's questions drive the learning."},
    {20, 350, 390, false,
     "Please send your suggestions for improving this software to feedback@brightnook.example."},
    {20, 390, 450, false,
     "This software may be used freely for teaching and learning, and copied and shared for"},
    {20, 420, 480, false, "non-commercial purposes, provided that it is not changed or sold."},
    {20, 460, 540, false, "Happy exploring,"},
    {20, 490, 570, false, "Elin Marsh"},
    {20, 530, 630, false, "Copyright © 2026 Brightnook"},
}};

void DrawAboutPage(fw::Graphics& g, int canvasHeight, const fw::Picture* logo) {
    // Heights from kAboutSpacedFromHeight up take the spaced layout: a canvas 683 high gives the
    // compact one, 684 the spaced one.
    const bool spaced = canvasHeight >= kAboutSpacedFromHeight;
    // The page is filled white first, so nothing drawn earlier shows through the text.
    charts::FillWhite(g);
    // One flag chooses both the line positions and the logo's top, which keeps text and logo in
    // step.
    DrawPageLines(g, kAboutLines, spaced);
    // With no logo only the text is drawn and its rectangle stays white.
    if (!logo) return;
    // The whole picture, from 0, 0 to its own width and height, is scaled into 150 x 55 points at
    // x 250; its top is 440 in the compact layout and 520 in the spaced one.
    g.DrawPicture(*logo, kAboutLogoX, spaced ? kAboutLogoTopSpaced : kAboutLogoTopCompact, kAboutLogoWidth,
                  kAboutLogoHeight, 0, 0, logo->Width(), logo->Height());
}

}  // namespace lessons
