/*
 * Holds the question text of each challenge set and works out what a challenge popup row shows.
 * QuestionsOf maps a set to its constant array, and QuestionCount and Question read that array
 * with 1-based numbering, so the array order is the question numbering. Introduction hands three
 * sets to Introductions.cpp and builds the fabric one here. ChallengeText picks between the
 * introduction and a question by row, and WriteChallengeText puts the result into a text area. The
 * paragraph separator `cr` is passed in by the caller and never stored.
 */
#include "lessons/Challenges.h"

#include <span>

#include "framework/Globals.h"
#include "framework/StandardControls.h"
#include "framework/StyledText.h"
#include "lessons/Introductions.h"

namespace lessons {

namespace {

// Element n-1 is question n of the Explore set, so inserting or reordering entries renumbers the
// questions, and the array length is what QuestionCount reports.
constexpr std::string_view kExploreQuestions[] = {
    "What is the peak wavelength emitted by an object at 5000 K, and at 5100 K? By how many nanometers (nm, "
    "one billionth of a meter) did it change? How does that compare with the change in peak wavelength "
    "between 5100 K and 5200 K?",
    "What is the total energy emitted by an object at 5000 K, and at 6000 K? Compare the difference with the "
    "difference between objects at 6000 K and 7000 K. Is it a trend like the one of the peak wavelength?",
    "How much energy is emitted at 1000 nm by objects at 5000 K, 6000 K and 7000 K? How does it change with "
    "every 1000 K step?",
    "What percentage of the radiation is in the UV for objects at 5000 K, 6000 K and 7000 K? How does it "
    "change with every 1000 K step?",
    "How much of the black-body radiation emitted by an incandescent light bulb is visible light? Such a "
    "bulb uses a wire inside the glass bulb to heat the gases to very high temperatures.",
    "Does a human emit visible light? What is the peak wavelength emitted by a human?",
    "Does an ice cube release energy to its surroundings?",
};

constexpr std::string_view kSunQuestions[] = {
    "How has the peak wavelength emitted by the Sun changed from 4.5 billion years ago to today?",
    "How has the total energy emitted by the Sun changed from 4.5 billion years ago to today? Why has the "
    "Earth not overheated with these changes?",
    "How has the percentage of UV emitted by the Sun changed from 4.5 billion years ago to today? How does "
    "this affect Earth?",
    "How much visible light in total did the Sun emit 4.5 billion years ago, and how does that compare with "
    "today? How does this affect Earth?",
    "How has the temperature of the Sun changed over the past 4.5 billion years?",
    "What, and how much, will the Sun emit 4.5 billion years from now? How will this affect Earth?",
};

constexpr std::string_view kNightDayQuestions[] = {
    "When is the coldest time of day? Why?",
    "When is the warmest time of day? Is the reasoning as straightforward as for the coldest time of day?",
    "What affects the range of diurnal heating (maximum - minimum temperature)?",
    "Based on the effect of water on the diurnal temperature change, how does water affect Earth's seasons? "
    "Remember that 71% of the Earth's surface is covered with water.",
    "Why don't temperatures stay constant during the day? Could they? To answer this completely you will "
    "need Brightnook's companion software on how the Sun's position over the Earth changes.",
    "During their summer the Poles receive the greatest daily total radiation from the Sun. Why don't the "
    "Poles have the warmest temperatures found on Earth?",
};

constexpr std::string_view kFabricQuestions[] = {
    "What accounts for the ranges of temperature of black fabrics under an intense light bulb?",
    "Look at the photos of the three black fabrics in visible light and NIR on the Overview tab (choose them "
    "in its popup menu). Which fabric is #1, #2 and #3?",
    "For all three samples, why do the fabrics' temperatures stop changing a few minutes after the light is "
    "turned on or off?",
    "Why did Fabric #1 heat up and cool down so quickly compared with the other fabrics?",
    "Why do daytime surface conditions not reach a long-term balance as the black fabrics did?",
};

// Closes the fabric introduction as its own paragraph, the same closing line the three
// introductions from Introductions.cpp carry.
constexpr std::string_view kKeyTermsHint = "Key terms are in the File Menu.";

// Every enumerator has a case; the empty span after the switch is reached only by a value outside
// the enum, which then counts as a set with no questions.
std::span<const std::string_view> QuestionsOf(ChallengeSet set) {
    switch (set) {
        case ChallengeSet::Explore:
            return kExploreQuestions;
        case ChallengeSet::Sun:
            return kSunQuestions;
        case ChallengeSet::NightDay:
            return kNightDayQuestions;
        case ChallengeSet::Fabric:
            return kFabricQuestions;
    }
    return {};
}

// Three paragraphs joined by `cr` `cr`, with nothing after the hint.
std::string FabricIntroduction(const std::string& cr) {
    return "Black fabrics absorb visible light; that is why they look black. But what happens in the other "
           "parts of the electromagnetic spectrum?" +
           cr + cr +
           "Three different black fabrics were placed under a 100 Watt light bulb, and the surface "
           "temperature of each was measured for 10 minutes: the first 5 minutes with the light on and the "
           "rest with the light off. Photos of the black fabrics in visible light and near infrared are on "
           "the Overview page, through its popup menu." +
           cr + cr + std::string(kKeyTermsHint);
}

}  // namespace

// Only the night/day cycle selects the NightDay set; every other experiment value falls to Fabric.
ChallengeSet BudgetChallengeSet(budget::Experiment experiment) {
    return experiment == budget::Experiment::NightDayCycle ? ChallengeSet::NightDay : ChallengeSet::Fabric;
}

int QuestionCount(ChallengeSet set) {
    return static_cast<int>(QuestionsOf(set).size());
}

std::string_view Question(ChallengeSet set, int n) {
    const std::span<const std::string_view> questions = QuestionsOf(set);
    // Questions are numbered from 1: for Explore, n = 1 reads index 0 and n = 7 reads index 6,
    // while n = 0 or n = 8 returns the empty view.
    if (n < 1 || n > static_cast<int>(questions.size())) return {};
    return questions[n - 1];
}

std::string Introduction(ChallengeSet set, const std::string& cr) {
    switch (set) {
        case ChallengeSet::Explore:
            return ExploreIntroduction(cr);
        case ChallengeSet::Sun:
            return PastFutureSunIntroduction(cr);
        case ChallengeSet::NightDay:
            return RadiationBudgetsIntroduction(cr);
        case ChallengeSet::Fabric:
            return FabricIntroduction(cr);
    }
    return {};
}

std::string ChallengeText(ChallengeSet set, int row, const std::string& cr) {
    // Row 0 never reaches Question; any other row goes through its bounds check, so row -1 or row
    // 6 of the five-question Fabric set yields an empty string.
    if (row == 0) return Introduction(set, cr);
    return std::string(Question(set, row));
}

void WriteChallengeText(fw::TextArea& area, const std::string& text) {
    fw::StyledText& styled = area.StyledText();
    // The text is set before the styling, so the size and font ranges, 0 to fw::Len(text), cover
    // exactly the new text.
    styled.SetText(text);
    styled.Size(0, fw::Len(text), 16);
    styled.Font(0, fw::Len(text), "Helvetica");
}

}  // namespace lessons
