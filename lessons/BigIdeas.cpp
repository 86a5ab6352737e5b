/*
 * Builds and writes the Big Ideas text of a page: an optional block answering one challenge row,
 * followed by that page's summary. BigIdeasText joins the two: AnswerBlock picks the answer table
 * of a challenge set, writes a numbered heading with Question's text and adds the answer's
 * paragraphs, and SummaryBlock heads the page's summary with Big Ideas. Paragraphs are joined with
 * the caller's cr written twice, so blocks and paragraphs stand apart. WriteBigIdeasText then puts
 * the finished text into a text area and styles it; the tables here are only read.
 */
#include "lessons/BigIdeas.h"

#include <string_view>
#include <vector>

#include "framework/Globals.h"
#include "framework/StandardControls.h"
#include "framework/StyledText.h"

namespace lessons {

namespace {

using Paragraphs = std::vector<std::string_view>;

/// One answer: its label (the popup row's text without its number) and its paragraphs.
struct Answer {
    // Empty for the black-fabric set, whose heading then goes straight from the number to the
    // question.
    std::string_view label;
    // Each element is one paragraph; Joined puts two cr between them.
    Paragraphs paragraphs;
};

// Indexed by popup row minus one: row 1 is Peak Wavelength. Rows 4 and 5 share the label Power
// Spectrum, so rows are told apart by position, never by label.
const std::vector<Answer> kExploreAnswers = {
    {"Peak Wavelength",
     {"At 5000 K the peak wavelength is 579.6 nm, and at 5100 K it is 568.2 nm: a decrease of 11.4 nm over "
      "100 K. At 5200 K it is 557.3 nm, a decrease of 10.9 nm from 5100 K. So the peak wavelength decreases "
      "at a slower rate as the temperature increases.",
      "Carried further, the relationship between peak wavelength (nm) and temperature (K) is: peak "
      "wavelength = 2,900,000 / T. (The three wavelengths above are those the chart's details show: "
      "2897769 / T nm, to 0.1 nm.)"}},
    {"Total Energy",
     {"An object at 5000 K emits 3.5 × 10^7 W/m², and one at 6000 K emits 7.3 × 10^7 W/m²: an increase of "
      "3.8 × 10^7 W/m². Between 6000 K and 7000 K the total energy emitted grows by 6.7 × 10^7 W/m².",
      "Carried further, the relationship between the total energy emitted (W/m²) and the temperature (K) "
      "is: total energy = 5.67 × 10^-8 W/m² × T^4."}},
    {"Energy Per Wavelength",
     {"1000 nm is shown on the chart as 1.0E3 nm. At 5000 K the energy emitted there is 2.4 × 10^4 W/m²/nm, "
      "and at 6000 K 3.8 × 10^4 W/m²/nm: an increase of 1.4 × 10^4 W/m²/nm. Between 6000 K and 7000 K it "
      "increases by 1.6 × 10^4 W/m²/nm.",
      "Carried further, the energy emitted at a given wavelength increases exponentially as the temperature "
      "increases."}},
    {"Power Spectrum",
     {"The percentage of UV rises from 5% to 12% to 20% as the temperature goes from 5000 K to 6000 K to "
      "7000 K in 1000 K steps. Carried further, the percentage of UV increases at increasing rates as the "
      "temperature increases."}},
    {"Power Spectrum",
     {"Only 12% of the radiation emitted by a 3045 K incandescent light bulb is visible light; 88% is at "
      "wavelengths we cannot see. This is why new lighting technologies are so much more energy efficient "
      "than lighting that relies on thermal radiation."}},
    {"Humans", {"Humans do not emit even near infrared: we are not hot enough to emit visible light."}},
    {"Ice Cube",
     {"Yes. Although an ice cube is cold to us, its temperature is above absolute zero, so it emits thermal "
      "radiation that may interact with its surroundings."}},
};

// Answers of the Sun set in popup-row order; the UV answer has three paragraphs, so its block
// holds two double breaks.
const std::vector<Answer> kSunAnswers = {
    {"Peak Wavelength",
     {"Since it formed 4.5 billion years ago, the Sun has warmed from 5338 K to 5700 K, and its peak "
      "wavelength has decreased from 543 nm (yellowish green) to 508 nm (blue-green or cyan)."}},
    {"Total Energy",
     {"The Sun's radiation has increased from 4.6 × 10^7 to 6.0 × 10^7 W/m², so the Sun was 23% dimmer "
      "(77% as bright as now). The Earth has not overheated because land plants helped make it more "
      "reflective, and marine and land plants have removed greenhouse gases from the atmosphere since each "
      "evolved."}},
    {"UV",
     {"The share of UV in the Sun's emission has risen from 7% to 9% over the past 4.5 billion years.",
      "In more detail, since UV affects the stratosphere and life: UV-C rose from 0.07% to 0.13% and UV-B "
      "from 2.66% to 3.82%. Multiplied by the matching total radiation (4.6 × 10^7 and 6.0 × 10^7 W/m²), "
      "UV-C rose from 32,200 W/m² (0.07% of 4.6 × 10^7) to 78,000 W/m² (0.13% of 6.0 × 10^7), more than "
      "doubling, and UV-B from 1,223,600 W/m² (2.66% of 4.6 × 10^7) to 2,292,000 W/m² (3.82% of "
      "6.0 × 10^7), almost doubling.",
      "UV-C creates the stratosphere by breaking diatomic oxygen apart to form ozone, which absorbs UV-B. "
      "More UV-C and UV-B make a warmer and lower stratosphere, which caps the troposphere, where the "
      "weather occurs."}},
    {"Visible Light",
     {"4.5 billion years ago the Sun emitted 41.99% of 4.6 × 10^7 W/m² as visible light, 1.9 × 10^7 W/m²; "
      "today it emits 44.32% of 6.0 × 10^7 W/m², 2.7 × 10^7 W/m². Visible light may warm the Earth's "
      "surface or drive photosynthesis. Photosynthesis turns solar radiation (mostly red and blue visible "
      "light) into chemical energy rather than thermal energy, and plants reflect most other wavelengths, "
      "so plants help keep the Earth cooler."}},
    {"Sun\u2019s Temperature",
     {"Since it formed roughly 4.5 billion years ago, the Sun has warmed from 5338 K to 5700 K."}},
    {"Future Sun",
     {"In 4.5 billion years the Sun will be 829 K warmer and emit 67% more black-body radiation. Its peak "
      "wavelength will be 444 nm (violet), and it will emit 2.77 times as much UV as today (15.73% of "
      "1.0 × 10^8 W/m² against 9.47% of 6 × 10^7 W/m²). That much UV would be deadly to life: conditions "
      "on Earth will be deadly, harsh and hot."}},
};

// Answers of the night/day set in popup-row order; the Range answer has four paragraphs.
const std::vector<Answer> kNightDayAnswers = {
    {"Coldest",
     {"If no clouds reflect far infrared back to the surface at night, sunrise is the coldest time of day: "
      "the surface has been emitting thermal radiation all night, with only some radiation emitted back to "
      "it by the greenhouse gases of the atmosphere."}},
    {"Warmest",
     {"A highly absorbent surface with a low specific heat is warmest near local noon, when the Sun is "
      "highest. A highly reflective surface, or one with a high specific heat, is warmest hours after local "
      "noon, and its maximum temperature is lower than that of absorbent surfaces with a low specific heat.",
      "In all cases the maximum surface temperature comes after local noon, when the rate of absorbed "
      "radiation equals the rate of emitted radiation."}},
    {"Range",
     {"First, how much sunlight shines on the surface, which depends on the Sun's angle above the horizon: "
      "the radiation is most concentrated with the Sun directly overhead (at zenith) and spreads over a "
      "larger area as the angle decreases.",
      "Second, how long the Sun is above the horizon: the Poles have 6 months of continual darkness followed "
      "by 6 months of continual sunlight, while the Equator always has 12 hours of sunlight a day.",
      "Third, the reflectivity or albedo of the surface material: a highly reflective surface absorbs little "
      "sunlight, so less energy is converted to heat and diurnal heating is smaller; a highly absorbent one "
      "converts more energy to heat.",
      "Finally, the specific heat of the surface material sets how much radiation is needed to raise the "
      "surface temperature by 1 K. Water is highly absorbent but shows very little diurnal heating, since "
      "it has the second highest specific heat of all naturally occurring liquids and solids. Materials with "
      "a high specific heat heat and cool more slowly under the same night/day conditions, so their diurnal "
      "temperature change is smaller."}},
    {"Seasons",
     {"Earth's large bodies of water decrease the seasonal temperature change, just as water reduces the "
      "diurnal temperature change near it. They also create a time lag between the most intense radiation "
      "a hemisphere receives (its summer solstice: June 21 for the Northern Hemisphere, Dec 21 for the "
      "Southern Hemisphere) and its actual warmest time: for the Boston area, the statistically warmest "
      "week of the year is at the end of July."}},
    {"Diurnal Heating",
     {"Very close to the Poles the Sun stays at the same angle above the horizon all day, so a constant "
      "amount of solar radiation falls on the surface, which would make a day of constant temperature. "
      "Elsewhere the Sun's angle changes considerably while it is above the horizon, which makes the "
      "temperature change nearly constantly while the Sun is up; at night the temperature falls under most "
      "conditions."}},
    {"Poles",
     {"Because of the highly reflective snow and ice at the Poles, the Arctic and Antarctic stay cool or "
      "cold even in the period of high solar radiation. If the snow and ice melted and highly absorbing "
      "surfaces took their place, the Poles would warm considerably at those times of the year."}},
};

// The black-fabric answers have no label: their headings are "Answer n) " and the question.
const std::vector<Answer> kFabricAnswers = {
    {"",
     {"Albedo, but with respect to the spectrum the light bulb emits. It is an incandescent bulb, so more "
      "than 80% of its black-body radiation is in the near infrared. The fabrics are black in visible "
      "light, so what matters is how well they reflect near infrared: the fabric that warms most (#1) is "
      "highly absorbent, and the one that warms least (#3) is the most reflective to NIR.",
      "This matters for winter and summer clothing, since 45% of the Sun's radiation is NIR: to wear black "
      "in summer, choose a fabric that reflects NIR."}},
    {"",
     {"All three fabrics are highly absorbent in visible light. Fabric #1 became the hottest under the "
      "incandescent light, so it must absorb more than the others in the part of the spectrum the bulb "
      "emits most: NIR, as the Explore tab shows. Fabric #1 is A in the photographs: very dark in NIR, "
      "meaning highly absorbent.",
      "Fabric #3's temperature changed least, so it absorbed very little NIR: it is fabric B in the "
      "photographs.",
      "Fabric #2 had a moderate temperature change: it is fabric C in the photographs, moderately absorbent "
      "in NIR compared with the others."}},
    {"",
     {"The rates of absorbed and emitted radiation balance. While a fabric absorbs NIR and visible radiation "
      "it also emits far infrared, and when the two rates are equal its temperature does not change."}},
    {"",
     {"With the light on and much NIR shining on the fabrics, #1 absorbed nearly all of it and had a large "
      "surplus of incoming radiation. At the start all three fabrics emitted the same amount, having "
      "started at the same temperature, so this large surplus caused the rapid rise in temperature.",
      "With the light off, the hottest fabric emitted the most energy, so Fabric #1 had the greatest deficit "
      "(more emitted than absorbed) and cooled rapidly."}},
    {"",
     {"During the day the Sun's angle above the horizon changes nearly all the time (very little close to "
      "local noon), so the intensity of the sunlight on the ground changes throughout the day, unlike that "
      "of a stationary light bulb turned on for 5 minutes and then off."}},
};

// Summary of the overview page; its last three entries are a heading line and two questions, each
// written as a paragraph of its own.
const Paragraphs kOverviewSummary = {
    "We see visible light that travels into our eyes. Light can be emitted from, reflected off or "
    "transmitted through objects, but we do not see the light that objects absorb. So if a rainbow of "
    "colors shines on an object and only blue is reflected, the object looks blue.",
    "An object that is black in visible light absorbs all colors of light shining on it.",
    "Visible light is a small fraction of the electromagnetic spectrum. We cannot see the other photons, so "
    "we have no colors for them.",
    "A photon is a massless packet of radiation energy that moves by its magnetic and electric fields, "
    "which is why this is called electromagnetic (EM) radiation.",
    "Energy is the ability to move \"stuff\" (atoms and molecules). It comes in many forms: sound, "
    "electromagnetic, thermal, chemical, electrical, kinetic, nuclear, gravitational and mechanical energy.",
    "Energy is conserved: it cannot be created or destroyed, only transformed from one form into another or "
    "into several. Clapping your hands, for example, transforms kinetic energy into sound and heat (clap "
    "long enough and your hands get quite warm).",
    "The color of visible light belongs to the wavelength of its photons, since photons travel as a wave. "
    "The wavelength is the distance between two successive peaks or troughs of the wave; it ranges from "
    "less than the size of an atom to hundreds of kilometers.",
    "Near infrared (NIR) is EM radiation of wavelengths just longer than those of visible red light. The "
    "photo of the landscape in near infrared shows how NIR is reflected from a typical landscape. For solid "
    "objects, the darker, the more absorbent, and the lighter, the more reflective. Looking through the "
    "atmosphere, darker means less reflective (the NIR goes straight through the gas and is not reflected "
    "to your eyes), and lighter means that the atmospheric gases and suspended solid particles reflect "
    "(scatter) more of it to your eyes.",
    "Challenges for the following images:",
    "Which color(s) of light do leaves reflect, and which do they absorb?",
    "Which color(s) of light do the gases and suspended solids in the sky scatter most?",
};

// Summary of the Explore page, one idea to a paragraph.
const Paragraphs kExploreSummary = {
    "Thermal radiation is the broad spectrum (range of wavelengths) of electromagnetic energy emitted "
    "(given off) by all objects with a temperature above absolute zero (0 K or -273.15 °C).",
    "Black-body radiation is the thermal radiation of perfect emitters, which do not occur in nature. It "
    "gives the upper limit of what an object of that temperature could emit.",
    "The hotter an object, the greater the total energy it emits.",
    "The hotter an object, the shorter the wavelength of its peak radiation.",
    "The hotter an object, the greater the energy it emits at each wavelength. This is how non-contact "
    "thermal infrared thermometers work: they measure the intensity of one wavelength of radiation, which "
    "is proportional to the object's temperature.",
    "When an object emits (gives off) a photon, its energy level decreases.",
    "When an object absorbs (captures) a photon, its energy increases.",
    "When a photon bounces off the surface of an object (reflection), the object's energy does not change.",
    "When a photon passes through an object (transmission), the material's energy does not change.",
};

// Summary of the Sun page.
const Paragraphs kPastFutureSunSummary = {
    "The Sun changes over time, getting roughly 10% brighter every billion years, and it will go on doing "
    "so for quite a while (before it ultimately turns into a red giant and then compacts to a white dwarf).",
    "The Sun's thermal radiation is the primary source of the energy that drives the Earth's surface "
    "processes, so the Earth's energy budget has changed over time as well.",
    "The distribution between UV, visible and infrared changes as the Sun's temperature changes, and this "
    "affects the Earth, as the total energy does. Ultraviolet light, UV-C in particular, creates the "
    "Earth's stratosphere once the air holds free oxygen; yet too much UV at sufficient intensity can be "
    "lethal to many life forms.",
    "Visible light drives the photosynthesis of plants, which created and sustains the oxygen of the "
    "atmosphere.",
    "Near infrared (NIR), invisible to humans, helps warm the Earth's surface, as do the visible light and "
    "UV that reach it.",
    "The Earth's future will change as the Sun gets brighter: the larger amounts of UV, visible light and "
    "NIR will warm the surface, which in turn will emit more thermal infrared (also known as far infrared "
    "or FIR). Greenhouse gases absorb it and warm the atmosphere. In the end it will be too hot for complex "
    "life on Earth.",
    "Which raises the question: how did the Earth stay warm enough for life to evolve when the Sun was much "
    "dimmer? The key is a much higher greenhouse gas concentration. The same concentration today, with a "
    "brighter Sun, would put life under great stress from the higher temperatures.",
};

// Summary of the radiation-budgets page, which SummaryOf also returns for every page it does not
// name.
const Paragraphs kRadiationBudgetsSummary = {
    "Albedo is the total reflectance of the light that reaches an object's surface, so it depends on the "
    "spectrum of the radiation reaching the surface: each wavelength interacts with matter in its own way. "
    "The albedos of the common surfaces of the \"Night/Day Cycle\" are therefore those for the incoming "
    "thermal radiation of today's Sun.",
    "An object with a high albedo (close to 1) reflects most of the incoming radiation, so its energy "
    "changes little. One with a low albedo absorbs much of it, and its energy level rises. The absorbed "
    "radiation is either photosynthesized into chemical energy (in a plant) or converted to heat (in most "
    "other objects).",
    "Heat and temperature are different. Energy can be converted to heat, but how much the temperature "
    "changes depends on the material's specific heat: the amount of energy per unit mass that a given "
    "temperature change takes. With a low specific heat less energy is needed to raise the temperature; "
    "objects with a high specific heat need more energy for the same temperature change.",
    "Water has the second highest specific heat of all common solids and liquids.",
    "The location and the time of year control the amount and timing of the sunlight reaching the Earth's "
    "surface. The Sun's angle above the horizon and the hours of daylight control how much of the Sun's "
    "radiation reaches the ground each day, and the albedo and the specific heat of the surface decide how "
    "much of the Sun's energy becomes a temperature change. For more on the Sun's position, see "
    "Brightnook's companion software and article at www.brightnook.example.",
    "The radiation budget is the rate of radiation added to the system (absorbed) compared with the rate of "
    "radiation lost (emitted).",
    "If more radiation is added than lost (a surplus), the object gains energy. Unless photosynthesis takes "
    "place, the radiation is turned into heat and the material warms, quickly or slowly depending on its "
    "specific heat.",
    "If the rates of energy gained and lost balance, the temperature stays constant.",
    "If the rate of absorbed radiation is below the rate of emitted radiation (deficit conditions), the "
    "object's energy decreases and it will most likely cool.",
};

// Fabric breaks out of the switch to the shared return, as does any value outside the four named,
// so the result is always one of the four tables and never a dangling reference.
const std::vector<Answer>& AnswersOf(ChallengeSet set) {
    switch (set) {
        case ChallengeSet::Explore:
            return kExploreAnswers;
        case ChallengeSet::Sun:
            return kSunAnswers;
        case ChallengeSet::NightDay:
            return kNightDayAnswers;
        case ChallengeSet::Fabric:
            break;
    }
    return kFabricAnswers;
}

/// The summary of one of the four pages that carry a logo button.
const Paragraphs& SummaryOf(Page page) {
    // Budgets and About fall out of the switch, as would any value not named, and both get the
    // radiation-budgets summary.
    switch (page) {
        case kOverviewPage:
            return kOverviewSummary;
        case kExplorePage:
            return kExploreSummary;
        case kSunPage:
            return kPastFutureSunSummary;
        case kBudgetsPage:
        case kAboutPage:  // no logo button
            break;
    }
    return kRadiationBudgetsSummary;
}

/// The paragraphs separated by `cr` `cr`, nothing before the first or after the last.
std::string Joined(const Paragraphs& paragraphs, const std::string& cr) {
    // Starts empty, so an empty list gives an empty string.
    std::string text;
    for (std::string_view paragraph : paragraphs) {
        // The separator goes before every paragraph but the first: paragraphs A and B give A, cr,
        // cr, B; a single paragraph comes back unchanged.
        if (!text.empty()) text += cr + cr;
        text += paragraph;
    }
    return text;
}

}  // namespace

// Only these two experiments have challenge answers; any other value of the enum gives nullopt,
// and BigIdeasText then writes the summary alone.
std::optional<ChallengeSet> BudgetAnswerSet(budget::Experiment experiment) {
    switch (experiment) {
        case budget::Experiment::NightDayCycle:
            return ChallengeSet::NightDay;
        case budget::Experiment::BlackFabric:
            return ChallengeSet::Fabric;
    }
    return std::nullopt;
}

std::string AnswerBlock(ChallengeSet set, int row, const std::string& cr) {
    const std::vector<Answer>& answers = AnswersOf(set);
    // Rows are 1-based, as in the popup; row 0, a negative row or one past the table gives an
    // empty block, which BigIdeasText turns into a summary-only text.
    if (row < 1 || row > static_cast<int>(answers.size())) return {};
    // Row 4 of Explore reads element 3.
    const Answer& answer = answers[row - 1];
    // Example: Explore row 4 gives Answer 4) Power Spectrum: followed by Question's text for that
    // row, while fabric row 2 gives Answer 2) followed by its question.
    std::string heading = "Answer " + std::to_string(row) + ") ";
    if (!answer.label.empty()) heading += std::string(answer.label) + ": ";
    heading += Question(set, row);
    // The heading is set apart from the paragraphs, and the trailing two cr keep the following
    // summary apart from the last answer paragraph; when cr is one of the separators SetText
    // accepts, each pair leaves an empty paragraph between.
    return heading + cr + cr + Joined(answer.paragraphs, cr) + cr + cr;
}

std::string SummaryBlock(Page page, const std::string& cr) {
    // The heading Big Ideas is nine characters, the span WriteBigIdeasText makes bold.
    return "Big Ideas" + cr + cr + Joined(SummaryOf(page), cr);
}

std::string BigIdeasText(Page page, std::optional<ChallengeSet> answers, int row, const std::string& cr) {
    // The answer block, when there is one, comes first, so the summary always ends the text.
    const std::string answer = answers ? AnswerBlock(*answers, row, cr) : std::string();
    return answer + SummaryBlock(page, cr);
}

void WriteBigIdeasText(fw::TextArea& area, const std::string& text) {
    fw::StyledText& styled = area.StyledText();
    // SetText gives the whole text the area's default style, so all styling must follow it; being
    // written by the program, the text is no step Undo goes back through.
    styled.SetText(text);
    // The first nine characters are made bold: Big Ideas when there is no answer, otherwise Answer
    // n) for the one-digit rows these tables have.
    styled.Bold(0, 9, true);
    // Size and font cover the whole text, from 0 for Len(text), at 20 points.
    styled.Size(0, fw::Len(text), 20);
    styled.Font(0, fw::Len(text), "Helvetica");
}

}  // namespace lessons
