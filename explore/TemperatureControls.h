#pragma once
// The Explore page's temperature controls: the step buttons' rule and the arrow buttons' drawing.

#include <optional>
#include <string>
#include <string_view>

#include "framework/Controls.h"
#include "framework/Graphics.h"

namespace explore {

/// The four step buttons beside the temperature scroll bar.
enum class Step { Down1, Up1, Down100, Up100 };

/// The value a step button assigns to the scroll bar, or none. The 1-K buttons stop at the ends; the 100-K
/// buttons step while a whole step fits inside the bounds and otherwise assign the end itself.
std::optional<int> SteppedValue(Step step, int value, int minimum, int maximum);

/// Moves the scroll bar as a step button does; the scroll bar's ValueChanged does the rest.
void StepScrollBar(fw::ScrollBar& bar, Step step);

/// The temperature label's text: the kelvin grouped by thousands, "5,000 K".
std::string TemperatureLabelText(int kelvin);

/// An arrow button's figure: an arrow-head outline in grey and a sign in black.
struct ArrowButton {
    bool pointsLeft;        ///< decrease buttons point left, increase buttons right
    double textSize;        ///< of the sign [points]
    std::string_view sign;  ///< "-" or "+"
    double signDx, signDy;  ///< the sign's start and baseline relative to the canvas's middle [points]
};
inline constexpr ArrowButton kDecrease1Arrow{true, 14, "-", -1, 5};
inline constexpr ArrowButton kIncrease1Arrow{false, 14, "+", -6, 5};
inline constexpr ArrowButton kDecrease100Arrow{true, 18, "-", -2, 6};
inline constexpr ArrowButton kIncrease100Arrow{false, 18, "+", -8, 6};

/// Draws the arrow scaled to g's width and height.
void DrawArrowButton(fw::Graphics& g, const ArrowButton& arrow);

}  // namespace explore
