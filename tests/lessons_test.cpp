// The lessons' texts: the challenge popups' introductions and questions, and the "Big Ideas" window's
// answers and summaries, built from their pieces and written, styled, into the real text areas.
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BigIdeasWindow.h"
#include "app_fixture.h"
#include "framework/Spelling.h"
#include "lessons/BigIdeas.h"
#include "lessons/Challenges.h"
#include "lessons/Introductions.h"
#include "lessons/Vocabulary.h"

namespace lessons {
namespace {

// Every text builder below is handed this separator, so the expected texts are built with it too:
// two in a row end a paragraph, and one alone ends a line within it.
const std::string CR = "\r";
// Every introduction must end with this sentence after a blank line, i.e. the introduction text
// followed by CR CR and then this sentence, as the first challenge test checks for each set.
const std::string kKeyTerms = "Key terms are in the File Menu.";

// Only the iteration order of the set loops comes from here. NameOf and the Big Ideas labels table
// instead index by the set's integer value, taking Explore as 0 through Fabric as 3.
constexpr ChallengeSet kSets[] = {ChallengeSet::Explore, ChallengeSet::Sun, ChallengeSet::NightDay,
                                  ChallengeSet::Fabric};
// The four pages whose summary blocks the tests build, compare with BigIdeasText and spell-check.
constexpr Page kPages[] = {kOverviewPage, kExplorePage, kSunPage, kBudgetsPage};

// Used only to label SCOPED_TRACE and failure messages. The array is indexed by the set's integer
// value with no range check, so it takes only values 0 to 3.
std::string NameOf(ChallengeSet set) {
    constexpr const char* names[] = {"Explore", "Sun", "night/day", "fabric"};
    return names[static_cast<int>(set)];
}

/// The text cut at every `separator`.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    // Example: Split("a\r\rb\r\r", "\r\r") gives {"a", "b", ""}, and an empty text gives one empty
    // piece.
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each pass finds the next separator from `start`, keeps the piece before it, and then resumes
    // just past the separator.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    // The piece after the last separator is always kept, even when it is empty. A text ending in
    // the separator therefore yields a trailing "", which the paragraph counts of answer blocks
    // rely on.
    parts.push_back(text.substr(start));
    return parts;
}

bool StartsWith(std::string_view text, std::string_view start) {
    // substr clamps to the text's length, so a text shorter than `start` simply compares unequal.
    return text.substr(0, start.size()) == start;
}
bool EndsWith(std::string_view text, std::string_view end) {
    // The size check comes first so that the subtraction cannot wrap around and substr is never
    // given a position past the end, where it would throw std::out_of_range.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void ExpectMentions(std::string_view text, const std::vector<std::string_view>& terms) {
    // Every term is checked, not just until the first miss, so one failure message lists all
    // absent terms. Matching is by exact substring, so case, spacing and punctuation must agree.
    for (std::string_view term : terms)
        EXPECT_NE(text.find(term), std::string_view::npos) << "missing: " << term;
}

// ---- Challenges -----------------------------------------------------------------------------------------

TEST(Challenges, RowZeroIsTheIntroductionRowsOneToNTheQuestionsAndEveryOtherRowNothing) {
    struct Case {
        ChallengeSet set;
        // The number of questions the set must have, which also fixes which rows hold questions (1
        // to this count).
        int questions;
    };
    // For example, Explore has rows 1–7 as questions, so rows 8 and 100 must be empty; Fabric has
    // five, so row 6 must be empty.
    for (const Case& c : {Case{ChallengeSet::Explore, 7}, Case{ChallengeSet::Sun, 6},
                          Case{ChallengeSet::NightDay, 6}, Case{ChallengeSet::Fabric, 5}}) {
        SCOPED_TRACE(NameOf(c.set));
        EXPECT_EQ(QuestionCount(c.set), c.questions);
        // Row 0 of every set is its introduction, produced with the same separator.
        EXPECT_EQ(ChallengeText(c.set, 0, CR), Introduction(c.set, CR));
        // The introduction must close with a blank line and then the key-terms sentence.
        EXPECT_TRUE(EndsWith(Introduction(c.set, CR), CR + CR + kKeyTerms));
        for (int n = 1; n <= c.questions; ++n) {
            EXPECT_EQ(ChallengeText(c.set, n, CR), Question(c.set, n)) << n;
            EXPECT_FALSE(Question(c.set, n).empty()) << n;
            // Questions take no separator argument, so they must fit in one paragraph without any
            // CR.
            EXPECT_EQ(Question(c.set, n).find('\r'), std::string_view::npos) << n;  // one paragraph
        }
        // No row selected, the row after the last question (the fabric set's row 6, an empty eighth row).
        for (int row : {-1, c.questions + 1, 8, 100}) EXPECT_EQ(ChallengeText(c.set, row, CR), "") << row;
    }
}

TEST(Challenges, IntroductionsOfTheGraphPagesAreTheOnesTheWindowOpensWith) {
    // The three graph pages' own introduction functions must return the same strings as
    // Introduction for their sets, so both paths show identical text.
    EXPECT_EQ(Introduction(ChallengeSet::Explore, CR), ExploreIntroduction(CR));
    EXPECT_EQ(Introduction(ChallengeSet::Sun, CR), PastFutureSunIntroduction(CR));
    EXPECT_EQ(Introduction(ChallengeSet::NightDay, CR), RadiationBudgetsIntroduction(CR));
    // The night/day introduction: one CR before its line on the black fabrics, two before the key terms.
    const std::vector<std::string> lines = Split(Introduction(ChallengeSet::NightDay, CR), CR);
    // Four pieces at single CRs prove the layout: the first line, the fabric line after one CR, an
    // empty piece from the CR CR, and then the key terms.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(EndsWith(lines[0], "the Equator during an equinox."));
    // Compared verbatim, including the double space, so any change to the source text's spacing
    // fails here.
    EXPECT_EQ(lines[1], "The black fabric experiments are useful  to relate to diurnal heating cycles.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], kKeyTerms);
}

TEST(Challenges, FabricIntroductionHasTwoParagraphsOnTheLampExperiment) {
    // Splitting at CR CR must give exactly the two paragraphs and the key-terms line.
    const std::vector<std::string> parts = Split(Introduction(ChallengeSet::Fabric, CR), CR + CR);
    ASSERT_EQ(parts.size(), 3u);
    ExpectMentions(parts[0], {"Black fabrics absorb visible light", "electromagnetic spectrum"});
    ExpectMentions(parts[1], {"Three different black fabrics", "100 Watt light bulb", "surface temperature",
                              "10 minutes", "first 5 minutes with the light on", "light off", "visible light",
                              "near infrared", "Overview page", "popup menu"});
    EXPECT_EQ(parts[2], kKeyTerms);
    // Joining the two paragraphs and splitting at single CRs leaves one piece only if neither
    // paragraph holds a lone CR inside it.
    EXPECT_EQ(Split(parts[0] + parts[1], CR).size(), 1u);
}

/// The terms question or answer n of a set must mention.
struct NumberedTerms {
    // The set whose question or answer is looked up.
    ChallengeSet set;
    // The question number, counted from 1 as the popup rows are.
    int n;
    // Substrings that must all appear, checked with ExpectMentions.
    std::vector<std::string_view> terms;
};

TEST(Challenges, QuestionsStateTheirNumbersAndTerms) {
    // Numbers and units are matched character for character, so "5000 K" must keep its space and
    // "nanometers (nm" its opening parenthesis.
    const NumberedTerms cases[] = {
        {ChallengeSet::Explore,
         1,
         {"peak wavelength", "5000 K", "5100 K", "5200 K", "nanometers (nm", "one billionth of a meter"}},
        {ChallengeSet::Explore,
         2,
         {"total energy", "5000 K", "6000 K", "7000 K", "trend", "peak wavelength"}},
        {ChallengeSet::Explore, 3, {"energy", "1000 nm", "5000 K", "6000 K", "7000 K", "1000 K step"}},
        {ChallengeSet::Explore, 4, {"percentage", "UV", "5000 K", "6000 K", "7000 K", "1000 K step"}},
        {ChallengeSet::Explore,
         5,
         {"black-body radiation", "incandescent light bulb", "visible light", "wire", "glass bulb"}},
        {ChallengeSet::Explore, 6, {"human emit visible light", "peak wavelength"}},
        {ChallengeSet::Explore, 7, {"ice cube", "energy", "surroundings"}},
        {ChallengeSet::Sun, 1, {"peak wavelength", "4.5 billion years ago", "today"}},
        {ChallengeSet::Sun, 2, {"total energy", "4.5 billion years ago", "overheated"}},
        {ChallengeSet::Sun, 3, {"percentage of UV", "4.5 billion years ago", "affect Earth"}},
        {ChallengeSet::Sun, 4, {"visible light", "4.5 billion years ago", "today", "affect Earth"}},
        {ChallengeSet::Sun, 5, {"temperature of the Sun", "4.5 billion years"}},
        {ChallengeSet::Sun, 6, {"4.5 billion years from now", "affect Earth"}},
        {ChallengeSet::NightDay, 1, {"coldest time of day", "Why?"}},
        {ChallengeSet::NightDay, 2, {"warmest time of day", "coldest time of day"}},
        {ChallengeSet::NightDay, 3, {"range of diurnal heating", "(maximum - minimum temperature)"}},
        {ChallengeSet::NightDay, 4, {"water", "diurnal temperature change", "seasons", "71%"}},
        {ChallengeSet::NightDay,
         5,
         {"constant during the day", "Could they?", "Brightnook", "Sun's position"}},
        {ChallengeSet::NightDay,
         6,
         {"Poles receive the greatest daily total radiation", "warmest temperatures"}},
        {ChallengeSet::Fabric, 1, {"ranges of temperature", "black fabrics", "intense light bulb"}},
        {ChallengeSet::Fabric,
         2,
         {"three black fabrics", "visible light", "NIR", "Overview tab", "popup menu", "#1, #2 and #3"}},
        {ChallengeSet::Fabric, 3, {"all three samples", "stop changing", "turned on or off"}},
        {ChallengeSet::Fabric, 4, {"Fabric #1", "heat up and cool down"}},
        {ChallengeSet::Fabric, 5, {"daytime surface conditions", "long-term balance"}},
    };
    for (const NumberedTerms& c : cases) {
        SCOPED_TRACE(NameOf(c.set) + " " + std::to_string(c.n));
        ExpectMentions(Question(c.set, c.n), c.terms);
    }
}

TEST(Challenges, TheBudgetPageFollowsTheExperimentForQuestionsAndAnswers) {
    struct Case {
        // The budget page's experiment popup row that is passed to budget::ExperimentOfRow.
        int experimentRow;
        ChallengeSet questions;
        // nullopt means the experiment has no answers for the Big Ideas window.
        std::optional<ChallengeSet> answers;
    };
    // Rows 0 and 1 give matching question and answer sets. Any other row still gets the fabric
    // questions but no answers, as the row -1 and row 2 cases show.
    const Case cases[] = {
        {0, ChallengeSet::NightDay, ChallengeSet::NightDay},
        {1, ChallengeSet::Fabric, ChallengeSet::Fabric},
        {-1, ChallengeSet::Fabric, std::nullopt},  // questions: any row but 0; answers: rows 0 and 1 only
        {2, ChallengeSet::Fabric, std::nullopt},
    };
    for (const Case& c : cases) {
        const budget::Experiment experiment = budget::ExperimentOfRow(c.experimentRow);
        EXPECT_EQ(BudgetChallengeSet(experiment), c.questions) << c.experimentRow;
        EXPECT_EQ(BudgetAnswerSet(experiment), c.answers) << c.experimentRow;
    }
}

// ---- Big Ideas texts ------------------------------------------------------------------------------------

TEST(BigIdeas, AnswerBlockIsHeadingQuestionParagraphsAndTwoBreaks) {
    // One label per question, indexed by the set's integer value and then by n - 1. In the heading
    // a non-empty label sits between the number and the question, followed by ": ".
    const std::vector<std::vector<std::string_view>> labels = {
        {"Peak Wavelength", "Total Energy", "Energy Per Wavelength", "Power Spectrum", "Power Spectrum",
         "Humans", "Ice Cube"},
        {"Peak Wavelength", "Total Energy", "UV", "Visible Light", "Sun\u2019s Temperature", "Future Sun"},
        {"Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"},
        {"", "", "", "", ""},  // the fabric answers have no label
    };
    for (ChallengeSet set : kSets) {
        const auto& setLabels = labels[static_cast<int>(set)];
        // Guards the n - 1 indexing below: the table must hold exactly one label per question.
        ASSERT_EQ(static_cast<int>(setLabels.size()), QuestionCount(set));
        for (int n = 1; n <= QuestionCount(set); ++n) {
            SCOPED_TRACE(NameOf(set) + " " + std::to_string(n));
            // An empty label adds nothing, so a fabric heading reads "Answer 5) " followed
            // straight by the question.
            const std::string label = setLabels[n - 1].empty() ? "" : std::string(setLabels[n - 1]) + ": ";
            const std::string heading =
                "Answer " + std::to_string(n) + ") " + label + std::string(Question(set, n));
            const std::string block = AnswerBlock(set, n, CR);
            // The heading must be followed by a blank line (CR CR) before the first paragraph;
            // ASSERT stops this row here because the substr below relies on it.
            ASSERT_TRUE(StartsWith(block, heading + CR + CR));
            EXPECT_TRUE(EndsWith(block, CR + CR));
            // Drops the heading and its two CRs from the front and the closing two CRs from the
            // back, four CRs in total. For a 10-character heading in a 30-character block this is
            // substr(12, 16).
            const std::string paragraphs =
                block.substr(heading.size() + 2, block.size() - heading.size() - 4);
            EXPECT_FALSE(paragraphs.empty());
            EXPECT_FALSE(StartsWith(paragraphs, CR) || EndsWith(paragraphs, CR));
            // Together with the check above and the one below, this makes the body paragraphs
            // separated by exactly one blank line, each written on a single line.
            EXPECT_EQ(paragraphs.find(CR + CR + CR), std::string::npos);
            for (const std::string& p : Split(paragraphs, CR + CR)) EXPECT_EQ(p.find(CR), std::string::npos);
        }
        // Unlike ChallengeText, row 0 has no answer, so rows outside 1..count, including 0, give
        // an empty block.
        for (int row : {-1, 0, QuestionCount(set) + 1}) EXPECT_EQ(AnswerBlock(set, row, CR), "") << row;
    }
}

TEST(BigIdeas, ParagraphCountsOfTheAnswersWithMoreThanOne) {
    struct Case {
        ChallengeSet set;
        int n;
        std::size_t paragraphs;
    };
    // Expected numbers of body paragraphs for these answers.
    const Case cases[] = {{ChallengeSet::Explore, 1, 2},  {ChallengeSet::Explore, 2, 2},
                          {ChallengeSet::Explore, 3, 2},  {ChallengeSet::Explore, 4, 1},
                          {ChallengeSet::Sun, 3, 3},      {ChallengeSet::NightDay, 2, 2},
                          {ChallengeSet::NightDay, 3, 4}, {ChallengeSet::Fabric, 1, 2},
                          {ChallengeSet::Fabric, 2, 3},   {ChallengeSet::Fabric, 4, 2}};
    for (const Case& c : cases) {
        const std::string block = AnswerBlock(c.set, c.n, CR);
        // heading, the paragraphs, and the empty piece after the final CR CR
        EXPECT_EQ(Split(block, CR + CR).size(), c.paragraphs + 2) << NameOf(c.set) << " " << c.n;
    }
}

TEST(BigIdeas, AnswersStateTheirNumbersUnitsAndTerms) {
    // Values are checked as written in the texts, with the × and ² characters, thousands commas
    // and rounding, so reformatting any figure fails this test.
    const NumberedTerms cases[] = {
        {ChallengeSet::Explore,
         1,
         {"579.6 nm", "5000 K", "568.2 nm", "5100 K", "decrease of 11.4 nm", "100 K", "557.3 nm", "5200 K",
          "10.9 nm", "slower rate", "2,900,000 / T", "(nm)", "(K)", "2897769 / T nm", "0.1 nm"}},
        {ChallengeSet::Explore,
         2,
         {"3.5 × 10^7 W/m²", "5000 K", "7.3 × 10^7 W/m²", "6000 K", "3.8 × 10^7 W/m²", "7000 K",
          "6.7 × 10^7 W/m²", "5.67 × 10^-8 W/m² × T^4"}},
        {ChallengeSet::Explore,
         3,
         {"1000 nm", "1.0E3 nm", "2.4 × 10^4 W/m²", "3.8 × 10^4 W/m²", "1.4 × 10^4 W/m²", "1.6 × 10^4 W/m²",
          "5000 K", "6000 K", "7000 K", "exponentially"}},
        {ChallengeSet::Explore,
         4,
         {"UV", "5%", "12%", "20%", "5000 K", "7000 K", "1000 K steps", "increasing rates"}},
        {ChallengeSet::Explore,
         5,
         {"12%", "3045 K", "incandescent light bulb", "visible light", "88%", "energy efficient",
          "thermal radiation"}},
        {ChallengeSet::Explore, 6, {"near infrared", "visible light"}},
        {ChallengeSet::Explore, 7, {"Yes", "absolute zero", "thermal radiation", "surroundings"}},
        {ChallengeSet::Sun,
         1,
         {"4.5 billion years ago", "5338 K", "5700 K", "543 nm (yellowish green)",
          "508 nm (blue-green or cyan)"}},
        {ChallengeSet::Sun,
         2,
         {"4.6 × 10^7", "6.0 × 10^7 W/m²", "23% dimmer", "77% as bright", "land plants", "more reflective",
          "marine and land plants", "greenhouse gases"}},
        {ChallengeSet::Sun,
         3,
         {"7%",
          "9%",
          "4.5 billion years",
          "UV-C",
          "0.07%",
          "0.13%",
          "UV-B",
          "2.66%",
          "3.82%",
          "32,200 W/m²",
          "78,000 W/m²",
          "1,223,600 W/m²",
          "2,292,000 W/m²",
          "4.6 × 10^7",
          "6.0 × 10^7",
          "more than doubling",
          "almost doubling",
          "diatomic oxygen",
          "ozone",
          "stratosphere",
          "troposphere",
          "weather"}},
        {ChallengeSet::Sun,
         4,
         {"41.99%", "4.6 × 10^7 W/m²", "1.9 × 10^7 W/m²", "44.32%", "6.0 × 10^7 W/m²", "2.7 × 10^7 W/m²",
          "photosynthesis", "red and blue", "chemical energy", "thermal energy", "cooler"}},
        {ChallengeSet::Sun, 5, {"4.5 billion years", "5338 K", "5700 K"}},
        {ChallengeSet::Sun,
         6,
         {"4.5 billion years", "829 K warmer", "67% more black-body radiation", "444 nm (violet)",
          "2.77 times", "UV", "15.73% of 1.0 × 10^8 W/m²", "9.47% of 6 × 10^7 W/m²",
          "deadly, harsh and hot"}},
        {ChallengeSet::NightDay,
         1,
         {"clouds", "far infrared", "sunrise", "thermal radiation", "greenhouse gases"}},
        {ChallengeSet::NightDay,
         2,
         {"highly absorbent", "low specific heat", "local noon", "highly reflective", "high specific heat",
          "hours after local noon", "absorbed radiation equals the rate of emitted radiation"}},
        {ChallengeSet::NightDay,
         3,
         {"angle above the horizon", "(at zenith)", "6 months of continual darkness",
          "6 months of continual sunlight", "Equator", "12 hours of sunlight", "albedo", "specific heat",
          "1 K", "second highest specific heat"}},
        {ChallengeSet::NightDay,
         4,
         {"bodies of water", "seasonal temperature change", "time lag", "summer solstice", "June 21",
          "Northern Hemisphere", "Dec 21", "Southern Hemisphere", "Boston", "end of July"}},
        {ChallengeSet::NightDay, 5, {"Poles", "same angle", "constant temperature", "at night"}},
        {ChallengeSet::NightDay, 6, {"snow and ice", "Arctic and Antarctic", "highly absorbing surfaces"}},
        {ChallengeSet::Fabric,
         1,
         {"Albedo", "incandescent", "80%", "near infrared", "(#1)", "(#3)", "45%", "NIR",
          "winter and summer clothing"}},
        {ChallengeSet::Fabric,
         2,
         {"Fabric #1 is A", "Fabric #3", "fabric B", "Fabric #2", "fabric C", "NIR", "Explore tab"}},
        {ChallengeSet::Fabric, 3, {"absorbed and emitted radiation balance", "far infrared"}},
        {ChallengeSet::Fabric, 4, {"surplus", "same temperature", "Fabric #1", "deficit", "cooled rapidly"}},
        {ChallengeSet::Fabric, 5, {"angle above the horizon", "local noon", "5 minutes"}},
    };
    for (const NumberedTerms& c : cases) {
        SCOPED_TRACE(NameOf(c.set) + " " + std::to_string(c.n));
        ExpectMentions(AnswerBlock(c.set, c.n, CR), c.terms);
    }
}

TEST(BigIdeas, SummaryBlockIsTheHeadingAndThePagesParagraphs) {
    struct Case {
        // The page whose summary block is built.
        Page page;
        // The number of body paragraphs after the "Big Ideas" heading.
        std::size_t paragraphs;
        std::vector<std::string_view> terms;
    };
    const Case cases[] = {
        {kOverviewPage,
         11,
         {"visible light",
          "emitted from, reflected off or transmitted through",
          "absorb",
          "blue",
          "black in visible light",
          "electromagnetic spectrum",
          "photon",
          "massless",
          "electromagnetic (EM) radiation",
          "\"stuff\" (atoms and molecules)",
          "sound, electromagnetic, thermal, chemical, electrical, kinetic, nuclear, gravitational and "
          "mechanical",
          "conserved",
          "kinetic energy into sound and heat",
          "wavelength",
          "peaks or troughs",
          "size of an atom",
          "hundreds of kilometers",
          "Near infrared (NIR)",
          "red light",
          "scatter"}},
        {kExplorePage,
         9,
         {"Thermal radiation", "broad spectrum (range of wavelengths)", "emitted (given off)",
          "absolute zero (0 K or -273.15 °C)", "Black-body radiation", "perfect emitters", "upper limit",
          "total energy", "shorter the wavelength", "thermal infrared thermometers",
          "emits (gives off) a photon", "absorbs (captures) a photon", "(reflection)", "(transmission)"}},
        {kSunPage,
         7,
         {"10% brighter every billion years", "red giant", "white dwarf", "energy budget",
          "UV, visible and infrared", "UV-C", "stratosphere", "free oxygen", "lethal", "photosynthesis",
          "Near infrared (NIR)", "far infrared or FIR", "Greenhouse gases", "complex life", "much dimmer",
          "greenhouse gas concentration"}},
        {kBudgetsPage,
         9,
         {"Albedo", "total reflectance", "\"Night/Day Cycle\"", "today's Sun", "high albedo (close to 1)",
          "low albedo", "photosynthesized into chemical energy", "specific heat", "per unit mass",
          "second highest specific heat", "location and the time of year", "hours of daylight",
          "Brightnook's companion software and article", "radiation budget", "(absorbed)", "(emitted)",
          "surplus", "constant", "deficit conditions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        const std::string block = SummaryBlock(c.page, CR);
        const std::vector<std::string> parts = Split(block, CR + CR);
        // The heading plus the paragraphs, with no trailing empty piece. Unlike an answer block,
        // the summary does not end in CR CR, while an answer's closing CR CR lets a summary
        // appended to it start on its own paragraph.
        ASSERT_EQ(parts.size(), c.paragraphs + 1);
        EXPECT_EQ(parts[0], "Big Ideas");
        for (const std::string& p : parts) {
            // No piece may be empty, so the block never starts or ends with CR CR and never has
            // four CRs in a row.
            EXPECT_FALSE(p.empty());
            EXPECT_EQ(p.find(CR), std::string::npos);
        }
        ExpectMentions(block, c.terms);
    }
    // Index 0 is the heading, so the overview's eleven paragraphs sit at indices 1 to 11, and the
    // last three are the challenge line and its two questions.
    const std::vector<std::string> overview = Split(SummaryBlock(kOverviewPage, CR), CR + CR);
    EXPECT_EQ(overview[9], "Challenges for the following images:");
    ExpectMentions(overview[10], {"leaves reflect", "absorb", "?"});
    ExpectMentions(overview[11], {"gases and suspended solids in the sky scatter", "?"});
    EXPECT_TRUE(EndsWith(overview[11], "?"));  // nothing after the last question
}

/// The words of `text` that a spell-checking text area underlines.
std::vector<std::string> UnderlinedWords(const std::string& text) {
    // A fresh area for each text, so underlines left over from one text never count for the next.
    fw::TextArea area;
    // Switches on spell checking through the area's property list before the text is set, so that
    // setting the text checks it.
    fw::_SetProperties(area, fw::PropertyListBuilder().Boolean("AutomaticallyCheckSpelling", true).Bytes());
    area.SetText(text);
    std::vector<std::string> words;
    // Assumes the area's widget is a QTextEdit; the underlines are read from the formats in its
    // document's block layouts.
    const QTextDocument& document = *static_cast<QTextEdit*>(area.Widget())->document();
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            // Format ranges are offsets within the block, so the underlined word is cut from the
            // block's own text.
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words.push_back(block.text().mid(range.start, range.length).toStdString());
        }
    }
    return words;
}

TEST(Lessons, EveryTextIsSpeltRightWithTheLessonsOwnWords) {
    // Needs the en_US hunspell dictionary under /usr/share/hunspell; without it the test stops
    // here with the setup hint.
    ASSERT_TRUE(fw::FindDictionary({"/usr/share/hunspell"}, "en_US")) << "scripts/setup.sh installs it";
    // The lessons' own terms are accepted first, so they are not underlined as misspellings.
    fw::AcceptSpellings(kLessonWords);
    // The standalone introductions are included as well as the per-set ones, since the graph pages
    // open with them.
    std::vector<std::string> texts = {ExploreIntroduction(CR), PastFutureSunIntroduction(CR),
                                      RadiationBudgetsIntroduction(CR)};
    for (ChallengeSet set : kSets) {
        texts.push_back(Introduction(set, CR));
        for (int n = 1; n <= QuestionCount(set); ++n) {
            texts.emplace_back(Question(set, n));
            texts.push_back(AnswerBlock(set, n, CR));
        }
    }
    for (Page page : kPages) texts.push_back(SummaryBlock(page, CR));
    for (const std::string& text : texts) {
        // The first 60 characters identify the failing text; the message lists the words that were
        // underlined.
        EXPECT_EQ(UnderlinedWords(text), std::vector<std::string>{}) << text.substr(0, 60);
    }
}

TEST(BigIdeas, TextIsTheAnswerWhereOneAppliesThenTheSummary) {
    for (Page page : kPages) {
        // With no set, only the summary is shown, and the row argument (3 here) plays no part.
        EXPECT_EQ(BigIdeasText(page, std::nullopt, 3, CR), SummaryBlock(page, CR));
        for (ChallengeSet set : kSets) {
            // Rows -1, 0 and count + 1 give an empty answer, leaving the summary alone; rows 1 and
            // count put the answer before the summary.
            for (int row : {-1, 0, 1, QuestionCount(set), QuestionCount(set) + 1}) {
                EXPECT_EQ(BigIdeasText(page, set, row, CR),
                          AnswerBlock(set, row, CR) + SummaryBlock(page, CR));
            }
        }
    }
}

// ---- Through the window ---------------------------------------------------------------------------------

class LessonsWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The main window's implicit instance, created by the fixture's setup; every test below
        // reaches its popups, areas and logos through it.
        w = &EmitraWindow::ImplicitInstance();
    }
    // Looked up on each call; the logo test checks that it stays the same instance as the one
    // registered under BigIdeasWindow::kClassName.
    BigIdeasWindow& Big() { return BigIdeasWindow::ImplicitInstance(); }

    /// The area holds the text, all of it 16-point Helvetica and nothing bold.
    static void ExpectChallengeText(fw::TextArea& area, const std::string& text) {
        fw::StyledText& styled = area.StyledText();
        EXPECT_EQ(styled.Text(), text);
        const std::int64_t length = fw::Len(text);
        // Only the first, middle and last characters are sampled, not every character.
        for (std::int64_t at : {std::int64_t{0}, length / 2, length - 1}) {
            // An empty text has no character to sample, and length - 1 would be -1.
            if (length == 0) break;
            EXPECT_EQ(styled.SizeAt(at), 16) << at;
            EXPECT_EQ(styled.FontAt(at), "Helvetica") << at;
            EXPECT_FALSE(styled.IsBold(at)) << at;
        }
    }

    /// Presses a logo; the "Big Ideas" window then shows the text in 20-point Helvetica with exactly the
    /// first nine characters bold, and the summary's heading is bold only when no answer leads.
    void ExpectBigIdeasAfterPressing(fw::Canvas& logo, const std::string& text, std::int64_t summaryAt) {
        // Presses the logo at (75, 27) and expects _MouseDown to return false; the window must
        // then be visible.
        EXPECT_FALSE(logo._MouseDown(75, 27));
        EXPECT_TRUE(Big().Visible());
        fw::StyledText& styled = Big().BigIdeasTextArea().StyledText();
        EXPECT_EQ(styled.Text(), text);
        const std::int64_t length = fw::Len(text);
        // Positions 0 and 8 lie inside the first nine characters and 9 just after them. summaryAt
        // and summaryAt + 8 span the summary's heading, and the middle and last characters cover
        // the rest.
        for (std::int64_t at : {std::int64_t{0}, std::int64_t{8}, std::int64_t{9}, summaryAt, summaryAt + 8,
                                length / 2, length - 1}) {
            // Both "Answer 3)" and "Big Ideas" are nine characters, so only the leading heading is
            // bold. When an answer leads, summaryAt is at least 9 and the summary's heading stays
            // plain.
            EXPECT_EQ(styled.IsBold(at), at < 9) << at;
            EXPECT_EQ(styled.SizeAt(at), 20) << at;
            EXPECT_EQ(styled.FontAt(at), "Helvetica") << at;
        }
    }

    // Set in SetUp and not owned here.
    EmitraWindow* w = nullptr;
};

TEST_F(LessonsWindowTest, ExploreAndSunPopupsWriteEachRowsTextIntoTheirAreas) {
    struct Case {
        fw::PopupMenu& popup;
        fw::TextArea& area;
        ChallengeSet set;
    };
    // Each page's popup drives only its own area: A with the Explore set, B with the Sun set.
    const Case cases[] = {{w->ChallengePopupMenuA(), w->ChallengeTextAreaA(), ChallengeSet::Explore},
                          {w->ChallengePopupMenuB(), w->ChallengeTextAreaB(), ChallengeSet::Sun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup.Name());
        // Before any selection, the area holds the introduction it was given when the window
        // opened.
        ExpectChallengeText(c.area, Introduction(c.set, CR));      // from the window's opening
        // Row 0 plus one row per question, for example 8 rows for Explore's 7 questions.
        ASSERT_EQ(c.popup.ListCount(), QuestionCount(c.set) + 1);  // no empty row after the last question
        for (int row = 1; row <= QuestionCount(c.set); ++row) {
            c.popup.SetListIndex(row);
            ExpectChallengeText(c.area, std::string(Question(c.set, row)));
        }
        // Returning to row 0 brings the introduction back after the questions.
        c.popup.SetListIndex(0);
        ExpectChallengeText(c.area, Introduction(c.set, CR));
        c.popup.SetListIndex(-1);  // no row selected
        // With no row selected the area is emptied, not left with the last question.
        ExpectChallengeText(c.area, "");
    }
}

TEST_F(LessonsWindowTest, BudgetPopupWritesTheQuestionsOfTheExperimentChosenNow) {
    fw::PopupMenu& popup = w->ChallengePopupMenuC();
    const std::vector<std::string> nightDayRows = {"Challenges", "Coldest",         "Warmest", "Range",
                                                   "Seasons",    "Diurnal Heating", "Poles"};
    // The night/day experiment is chosen when the window opens, so the popup starts with its seven
    // rows.
    ASSERT_EQ(popup.ListCount(), 7);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(popup.List(row), nightDayRows[row]);
    ExpectChallengeText(w->ChallengeTextAreaC(), Introduction(ChallengeSet::NightDay, CR));

    // Row 6 is the last question, labelled "Poles".
    popup.SetListIndex(6);
    ExpectChallengeText(w->ChallengeTextAreaC(), std::string(Question(ChallengeSet::NightDay, 6)));
    ExpectMentions(w->ChallengeTextAreaC().Text(), {"Poles"});
    popup.SetListIndex(1);
    ExpectChallengeText(w->ChallengeTextAreaC(), std::string(Question(ChallengeSet::NightDay, 1)));

    // Choosing "Black Fabric Experiment" rebuilds the rows and selects row 0, which shows the new set's
    // introduction.
    w->BudgetCyclePopupMenu().SetListIndex(1);
    // Rebuilding replaces all rows, so the count drops from 7 to 6.
    const std::vector<std::string> fabricRows = {"Challenges", "Range", "Reflectance",
                                                 "Balance",    "Rates", "Comparison"};
    ASSERT_EQ(popup.ListCount(), 6);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(popup.List(row), fabricRows[row]);
    // The introduction appears as soon as the experiment changes, without row 0 being selected
    // here.
    ExpectChallengeText(w->ChallengeTextAreaC(), Introduction(ChallengeSet::Fabric, CR));
    popup.SetListIndex(1);
    ExpectChallengeText(w->ChallengeTextAreaC(), std::string(Question(ChallengeSet::Fabric, 1)));
    popup.SetListIndex(0);
    ExpectChallengeText(w->ChallengeTextAreaC(), Introduction(ChallengeSet::Fabric, CR));
    popup.SetListIndex(-1);
    ExpectChallengeText(w->ChallengeTextAreaC(), "");
}

TEST_F(LessonsWindowTest, LogosShowTheAnswerToTheSelectedRowThenThePagesSummary) {
    struct Case {
        // Names the case in SCOPED_TRACE.
        const char* what;
        fw::Canvas& logo;
        // nullptr for the overview logo, which has no challenge popup.
        fw::PopupMenu* challenges;
        // Row of the budget experiment popup, set before the challenge row.
        int experiment;  // of the budget page
        int row;
        std::string start;  // the answer's heading, or the summary's when no answer leads
        Page page;
        std::optional<ChallengeSet> answers;
    };
    // The cases run in order against one window, so the overview case follows a shown answer and
    // proves that the answer does not carry over.
    const Case cases[] = {
        {"Explore, no challenge", w->BrightnookCanvasA(), &w->ChallengePopupMenuA(), 0, 0,
         "Big Ideas" + CR + CR, kExplorePage, ChallengeSet::Explore},
        {"Explore, row 3", w->BrightnookCanvasA(), &w->ChallengePopupMenuA(), 0, 3,
         "Answer 3) Energy Per Wavelength: " + std::string(Question(ChallengeSet::Explore, 3)) + CR + CR,
         kExplorePage, ChallengeSet::Explore},
        {"Sun, row 5", w->BrightnookCanvasB(), &w->ChallengePopupMenuB(), 0, 5,
         "Answer 5) Sun\u2019s Temperature: " + std::string(Question(ChallengeSet::Sun, 5)) + CR + CR,
         kSunPage, ChallengeSet::Sun},
        {"night/day, row 6", w->BrightnookCanvasC(), &w->ChallengePopupMenuC(), 0, 6,
         "Answer 6) Poles: " + std::string(Question(ChallengeSet::NightDay, 6)) + CR + CR, kBudgetsPage,
         ChallengeSet::NightDay},
        {"black fabric, row 5", w->BrightnookCanvasC(), &w->ChallengePopupMenuC(), 1, 5,
         "Answer 5) " + std::string(Question(ChallengeSet::Fabric, 5)) + CR + CR, kBudgetsPage,
         ChallengeSet::Fabric},
        {"Overview, after an answer", w->BrightnookCanvas0(), nullptr, 0, 0, "Big Ideas" + CR + CR,
         kOverviewPage, std::nullopt},
    };
    // The window must be hidden before the first press; each press below then shows it.
    EXPECT_FALSE(Big().Visible());  // hidden since the window opened
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Chosen before the challenge row, because changing the experiment rebuilds the budget
        // rows and selects row 0, which would undo a row set earlier.
        w->BudgetCyclePopupMenu().SetListIndex(c.experiment);
        if (c.challenges) c.challenges->SetListIndex(c.row);
        // With no answer set the answer is empty, so the summary's heading sits at offset 0 and is
        // the bold one.
        const std::string answer = c.answers ? AnswerBlock(*c.answers, c.row, CR) : std::string();
        const std::string text = answer + SummaryBlock(c.page, CR);
        EXPECT_TRUE(StartsWith(text, c.start));
        // The answer's length, as fw::Len counts it, is where the summary starts in the shown
        // text.
        ExpectBigIdeasAfterPressing(c.logo, text, fw::Len(answer));
        // Each press reuses the single registered Big Ideas window instead of opening another.
        EXPECT_EQ(&Big(), fw::_GetImplicitWindow(BigIdeasWindow::kClassName));  // one window throughout
    }
    // A later change of row leaves the text shown alone.
    const std::string shown = Big().BigIdeasTextArea().Text();
    // The Big Ideas area is not rewritten when a row changes; its text is replaced only by a logo
    // press.
    w->ChallengePopupMenuA().SetListIndex(1);
    EXPECT_EQ(Big().BigIdeasTextArea().Text(), shown);
}

}  // namespace
}  // namespace lessons
