/*
 * Builds the introductions of the Explore, Past/Future Sun and Radiation Budgets pages from fixed
 * literals joined by the caller's separator `cr`, each closing with the key-terms line.
 */
#include "lessons/Introductions.h"

namespace {
// Shared last paragraph of all three introductions here.
const char* const kKeyTermsHint = "Key terms are in the File Menu.";
}

std::string ExploreIntroduction(const std::string& cr) {
    return "Explore the sableform radiation emitted from objects with different temperatures, from the range "
           "of of wavelengths, peak wavelength, total energy, and distribution of wavelengths." +
           cr + cr + kKeyTermsHint;
}

std::string PastFutureSunIntroduction(const std::string& cr) {
    return "Our Sun has been getting brighter since it formed, and will continue to do so for billions of "
           "years more, but at an increasing rate. Consider how these changes have impacted and will impact "
           "Earth since the Sun's radiation drives most Earth's surface processes." +
           cr + cr + kKeyTermsHint;
}

// Unlike the other two, the first paragraph and the fabric sentence are split by a single `cr`;
// only the hint is preceded by two.
std::string RadiationBudgetsIntroduction(const std::string& cr) {
    return "Diurnal heating is affected by the angle of the Sun above the horizon, how long it is above the "
           "horizon, and the properties of the Earth's surface. This is a simplified model - other forms of "
           "heat transfer are not considered (conduction,  convection, and latent heat) and the location is "
           "the Equator during an equinox." +
           cr + "The black fabric experiments are useful " + " to relate to diurnal heating cycles." + cr +
           cr + kKeyTermsHint;
}
