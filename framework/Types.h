#pragma once
// Basic values of the platform layer: colours and the exceptions the layer raises.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fw {

/// An RGB colour with 8-bit channels.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

/// Colour from its channels; the fourth argument (alpha) is always 0 in this program and is ignored.
constexpr Color RGB(int r, int g, int b, int /*alpha*/ = 0) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

/// Colour from a design-list colour value: its three low bytes are red, green, blue from the highest down
/// (0x00FFFFF0 is RGB 255, 255, 240).
constexpr Color ColorFromValue(std::uint32_t value) {
    return RGB(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
               static_cast<int>(value & 0xFF));
}
constexpr std::uint32_t ColorValue(Color c) {
    return (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | std::uint32_t{c.blue};
}

/// Base of every error the layer raises.
class RuntimeException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
/// A window, control, picture or other object that was needed is not there.
class NilObjectException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};
/// An index outside an array's or a list's bounds.
class OutOfBoundsException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};

}  // namespace fw
