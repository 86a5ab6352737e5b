// The main window's Open and Close events: fitting and centring the window on the screen, the band and
// comparison-object tables, the comparison spectra and the first challenge texts.
#include "app/BigIdeasWindow.h"
#include "app/EmitraWindow.h"
#include "framework/Spelling.h"
#include "lessons/Challenges.h"
#include "lessons/Introductions.h"
#include "lessons/Vocabulary.h"
#include "sun/SunTemperature.h"

namespace {

/// Band colours of bands 1..13, in the order of kBandEdges.
constexpr fw::Color kBandColours[] = {
    fw::RGB(200, 200, 200, 0), fw::RGB(160, 190, 255, 0), fw::RGB(190, 190, 255, 0),
    fw::RGB(220, 190, 255, 0), fw::RGB(139, 0, 255, 0),   fw::RGB(0, 0, 255, 0),
    fw::RGB(0, 255, 0, 0),     fw::RGB(255, 255, 0, 0),   fw::RGB(255, 127, 0, 0),
    fw::RGB(255, 0, 0, 0),     fw::RGB(255, 200, 220, 0), fw::RGB(255, 200, 160, 0),
    fw::RGB(255, 200, 100, 0)};

/// The comparison objects: names (stored from index 1) and temperatures [K] (stored from index 0).
const char* const kObjectNames[] = {"Sun", "Light Bulb", "Hot Oven", "Boiling Water", "Human", "Ice Cube"};
constexpr double kObjectTemperatures[] = {5700, 3045, 705, 373, 310, 273};

/// The window's height on a screen lower than its minimum height plus 20 points.
void FitToScreenHeight(EmitraWindow& window, int screenHeight) {
    if (screenHeight < window.MinHeight() + 20) {
        window.SetHeight(window.MinHeight());
        BigIdeasWindow::ImplicitInstance().SetHeight(window.MinHeight());
    }
}

/// Vertically centred 20 points low, horizontally centred; halves truncated toward zero.
void Centre(EmitraWindow& window, const fw::ScreenSize& screen) {
    window.SetTop(static_cast<int>(20 + (screen.Height() - window.Height()) * 0.5));
    window.SetLeft(static_cast<int>((screen.Width() - window.Width()) * 0.5));
}

}  // namespace

void EmitraWindow::Event_Open() {
    CR = fw::Chr(13);
    Tab = fw::Chr(9);
    fw::AcceptSpellings(lessons::kLessonWords);

    EmitraWindow& window = ImplicitInstance();
    const fw::ScreenSize screen = fw::Screen(0);
    FitToScreenHeight(window, screen.Height());
    Centre(window, screen);

    BigIdeasWindow& bigIdeas = BigIdeasWindow::ImplicitInstance();
    bigIdeas.SetHeight(window.Height());
    bigIdeas.Hide();

    TimeFromNowScrollBar().SetValue(sun::kPresentTimePosition);

    const model::BandRow bandEdges = model::DefaultBandEdges();
    for (int band = 1; band <= model::kBandCount; ++band) SpectrumF[band] = bandEdges[band];
    for (int band = 1; band <= model::kBandCount; ++band) cSpectrumF[band] = kBandColours[band - 1];
    for (int k = 1; k <= 6; ++k) CommonObject[k] = kObjectNames[k - 1];
    for (int k = 0; k <= 5; ++k) Tcommon[k] = kObjectTemperatures[k];
    CalculateCommonSpectrum();

    lessons::WriteChallengeText(ChallengeTextAreaA(), ExploreIntroduction(CR));
    lessons::WriteChallengeText(ChallengeTextAreaB(), PastFutureSunIntroduction(CR));
    lessons::WriteChallengeText(ChallengeTextAreaC(), RadiationBudgetsIntroduction(CR));
}

void EmitraWindow::Event_Close() {
    fw::Quit(0);
}
