#pragma once
// The text of the "Big Ideas" window: a page's summary headed "Big Ideas", led on a graph page by the
// answer to the challenge selected there. The window shows it in 20-point Helvetica with the first nine
// characters bold: "Answer n)" when an answer leads, "Big Ideas" when none does.

#include <optional>
#include <string>

#include "lessons/Challenges.h"
#include "lessons/Pages.h"

namespace fw {
class TextArea;
}  // namespace fw

namespace lessons {

/// The Radiation Budgets page's answers for its experiment: the night/day set, the black-fabric set, no
/// set for any other row of the cycle popup.
std::optional<ChallengeSet> BudgetAnswerSet(budget::Experiment experiment);

/// The answer to question `row` of a set: its heading ("Answer n) label: question"; the black-fabric set has
/// no label), `cr` `cr`, its paragraphs separated by `cr` `cr`, and a final `cr` `cr`. Empty when the row
/// has no question.
std::string AnswerBlock(ChallengeSet set, int row, const std::string& cr);

/// "Big Ideas", `cr` `cr`, then the page's paragraphs separated by `cr` `cr`; nothing after the last one.
std::string SummaryBlock(Page page, const std::string& cr);

/// The whole text: the answer to the selected row of the answer set (none without a set), then the page's
/// summary.
std::string BigIdeasText(Page page, std::optional<ChallengeSet> answers, int row, const std::string& cr);

/// Replaces the whole text of the "Big Ideas" text area: 20-point Helvetica, the first nine characters bold.
void WriteBigIdeasText(fw::TextArea& area, const std::string& text);

}  // namespace lessons
