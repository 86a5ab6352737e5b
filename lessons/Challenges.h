#pragma once
// The challenges of the three graph pages: what each row of a page's challenge popup writes into the
// text area below it. Row 0 is the page's introduction, row n the n-th question; the answers to the
// questions are in the "Big Ideas" window (BigIdeas.h), numbered as the questions are.

#include <string>
#include <string_view>

#include "budget/Experiment.h"

namespace fw {
class TextArea;
}  // namespace fw

namespace lessons {

/// The four question sets: Explore, Past/Future Sun, and the two experiments of Radiation Budgets.
enum class ChallengeSet { Explore, Sun, NightDay, Fabric };

/// The Radiation Budgets page's set for its experiment: the night/day set for the night/day cycle, the
/// black-fabric set for any other row of the cycle popup.
ChallengeSet BudgetChallengeSet(budget::Experiment experiment);

/// Number of questions of a set: 7, 6, 6 and 5.
int QuestionCount(ChallengeSet set);

/// Question n (1..QuestionCount) of a set, one paragraph; empty for any other n.
std::string_view Question(ChallengeSet set, int n);

/// The set's introduction, its paragraphs separated by `cr` `cr` (the night/day one has a single `cr` before
/// its line on the black fabrics), ending with `cr` `cr` "Key terms are in the File Menu.".
std::string Introduction(ChallengeSet set, const std::string& cr);

/// What a popup row shows: row 0 the introduction, rows 1..QuestionCount that question, any other row
/// (none selected, or a row without a question) the empty text.
std::string ChallengeText(ChallengeSet set, int row, const std::string& cr);

/// Replaces the whole text of a challenge text area, all of it in 16-point Helvetica, nothing bold.
void WriteChallengeText(fw::TextArea& area, const std::string& text);

}  // namespace lessons
