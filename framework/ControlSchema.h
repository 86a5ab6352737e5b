#pragma once
// The design properties every control shares, for the sources of the control families: the type
// shorthands their schema tables are written with, the builder that joins the shared entries to a
// control's own, and the conversion of design integers.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "framework/PropertyList.h"

namespace fw {

inline constexpr auto kI = PropertyType::Integer;
inline constexpr auto kB = PropertyType::Boolean;
inline constexpr auto kS = PropertyType::String;
inline constexpr auto kC = PropertyType::Color;
inline constexpr auto kF = PropertyType::Single;
inline constexpr auto kD = PropertyType::Double;

using Entries = std::initializer_list<std::pair<const char*, PropertyType>>;

/// The properties every control has, then the font group if withFont, then the control's own.
PropertySchema MakeSchema(bool withFont, Entries own);

/// A design integer as an int, clamped to int's range.
int ToInt(std::int64_t v);

}  // namespace fw
