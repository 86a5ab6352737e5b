// The main window's Open and Close events: fitting and centring the window on the screen, the band and
// comparison-object tables, the comparison spectra and the first challenge texts.
#include "app/BigIdeasWindow.h"
#include "app/EmitraWindow.h"
#include "charts/Colours.h"
#include "framework/Spelling.h"
#include "lessons/Challenges.h"
#include "lessons/Introductions.h"
#include "lessons/Vocabulary.h"
#include "model/ComparisonObjects.h"
#include "model/Emission.h"
#include "sun/SunTemperature.h"

namespace {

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
    for (int band = 1; band <= model::kBandCount; ++band) cSpectrumF[band] = charts::kBandColours[band];
    // The objects' names are kept from index 1, their temperatures from index 0.
    for (std::size_t k = 0; k < model::kComparisonObjects.size(); ++k) {
        CommonObject[k + 1] = model::kComparisonObjects[k].name;
        Tcommon[k] = model::kComparisonObjects[k].temperatureK;
    }
    CalculateCommonSpectrum();

    lessons::WriteChallengeText(ChallengeTextAreaA(), ExploreIntroduction(CR));
    lessons::WriteChallengeText(ChallengeTextAreaB(), PastFutureSunIntroduction(CR));
    lessons::WriteChallengeText(ChallengeTextAreaC(), RadiationBudgetsIntroduction(CR));
}

void EmitraWindow::Event_Close() {
    fw::Quit(0);
}
