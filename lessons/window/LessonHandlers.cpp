// The lessons on the main window: the challenge popups write their texts into the areas below them, and the
// logo buttons fill and show the "Big Ideas" window.
#include <optional>
#include <string>

#include "app/BigIdeasWindow.h"
#include "app/EmitraWindow.h"
#include "lessons/BigIdeas.h"
#include "lessons/Challenges.h"
#include "lessons/Pages.h"

// ---- The challenge popups' handlers ----------------------------------------------------------------------

void EmitraWindow::ChallengePopupMenuA_Change(fw::PopupMenu&) {
    using namespace lessons;
    WriteChallengeText(ChallengeTextAreaA(),
                       ChallengeText(ChallengeSet::Explore, ChallengePopupMenuA().ListIndex(), CR));
}

void EmitraWindow::ChallengePopupMenuB_Change(fw::PopupMenu&) {
    using namespace lessons;
    WriteChallengeText(ChallengeTextAreaB(),
                       ChallengeText(ChallengeSet::Sun, ChallengePopupMenuB().ListIndex(), CR));
}

void EmitraWindow::ChallengePopupMenuC_Change(fw::PopupMenu&) {
    // The set follows the experiment chosen at this moment.
    using namespace lessons;
    const ChallengeSet set = BudgetChallengeSet(BudgetExperiment());
    WriteChallengeText(ChallengeTextAreaC(), ChallengeText(set, ChallengePopupMenuC().ListIndex(), CR));
}

// ---- The logo buttons' handlers --------------------------------------------------------------------------

namespace {

/// Puts the text into the one "Big Ideas" window and shows it without blocking the main window.
void ShowBigIdeas(const std::string& text) {
    lessons::WriteBigIdeasText(BigIdeasWindow::ImplicitInstance().BigIdeasTextArea(), text);
    BigIdeasWindow::ImplicitInstance().Show();
}

}  // namespace

bool EmitraWindow::BrightnookCanvas0_MouseDown(fw::Canvas&, int, int) {
    ShowBigIdeas(lessons::BigIdeasText(kOverviewPage, std::nullopt, 0, CR));
    return false;
}

bool EmitraWindow::BrightnookCanvasA_MouseDown(fw::Canvas&, int, int) {
    using namespace lessons;
    ShowBigIdeas(BigIdeasText(kExplorePage, ChallengeSet::Explore, ChallengePopupMenuA().ListIndex(), CR));
    return false;
}

bool EmitraWindow::BrightnookCanvasB_MouseDown(fw::Canvas&, int, int) {
    using namespace lessons;
    ShowBigIdeas(BigIdeasText(kSunPage, ChallengeSet::Sun, ChallengePopupMenuB().ListIndex(), CR));
    return false;
}

bool EmitraWindow::BrightnookCanvasC_MouseDown(fw::Canvas&, int, int) {
    using namespace lessons;
    const std::optional<ChallengeSet> answers = BudgetAnswerSet(BudgetExperiment());
    ShowBigIdeas(BigIdeasText(kBudgetsPage, answers, ChallengePopupMenuC().ListIndex(), CR));
    return false;
}
