#pragma once
// Design property lists: every design-time property of a window or control handed over in one byte
// string. Each entry is the property's name in ASCII, one blank (0x20), then the value in its type's form:
//   Integer  8 bytes, signed, little-endian      Boolean 1 byte (1 True, 0 False)
//   String   4-byte little-endian length, then that many UTF-8 bytes
//   Color    4 bytes little-endian (a colour value, 0x00RRGGBB)
//   Single   4 bytes (IEEE float, little-endian) Double  8 bytes (IEEE double, little-endian)
// The name fixes the type, through the schema of the receiving class.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/Types.h"

namespace fw {

enum class PropertyType { Integer, Boolean, String, Color, Single, Double };

/// Names and types of the properties one class accepts.
using PropertySchema = std::map<std::string, PropertyType, std::less<>>;

/// Integer, Boolean, String, Color (as its colour value), Single, Double.
using PropertyValue = std::variant<std::int64_t, bool, std::string, std::uint32_t, float, double>;

struct Property {
    std::string name;
    PropertyValue value;
    std::size_t offset = 0;  ///< where the entry starts in the list

    std::int64_t Integer() const { return std::get<std::int64_t>(value); }
    bool Boolean() const { return std::get<bool>(value); }
    const std::string& String() const { return std::get<std::string>(value); }
    fw::Color Color() const { return ColorFromValue(std::get<std::uint32_t>(value)); }
    float Single() const { return std::get<float>(value); }
    double Double() const { return std::get<double>(value); }
    /// Integer, Single or Double as a Double.
    double Number() const;
};

/// A list that does not decode: names the property (or the text where a name was expected) and the byte
/// offset where the fault lies.
class PropertyListError : public RuntimeException {
  public:
    PropertyListError(std::string property, std::size_t offset, const std::string& what);
    const std::string& PropertyName() const { return property_; }
    std::size_t Offset() const { return offset_; }

  private:
    std::string property_;
    std::size_t offset_;
};

/// Writes lists so that design tables read as data: .Integer("Left", 810).String("Caption", "Details")...
class PropertyListBuilder {
  public:
    PropertyListBuilder& Integer(std::string_view name, std::int64_t value);
    PropertyListBuilder& Boolean(std::string_view name, bool value);
    PropertyListBuilder& String(std::string_view name, std::string_view utf8);
    PropertyListBuilder& Color(std::string_view name, std::uint32_t colorValue);
    PropertyListBuilder& Single(std::string_view name, float value);
    PropertyListBuilder& Double(std::string_view name, double value);
    const std::string& Bytes() const { return bytes_; }

  private:
    void Name(std::string_view name);
    std::string bytes_;
};

/// Decodes a whole list against a schema; throws PropertyListError on a truncated value, an unknown
/// property, a missing blank, a Boolean other than 0 or 1, bad UTF-8, a length past the end, or a position
/// or size (Left, Top, Width, Height and the window's Min/Max sizes) beyond a million points either way.
std::vector<Property> DecodePropertyList(std::string_view bytes, const PropertySchema& schema);

/// Something design properties can be applied to (windows and controls).
class PropertyTarget {
  public:
    virtual ~PropertyTarget() = default;
    virtual const PropertySchema& Schema() const = 0;
    virtual void ApplyProperty(const Property& property) = 0;
};

/// Decodes the list first and applies it only when all of it decodes: a malformed list applies nothing.
void _SetProperties(PropertyTarget& target, std::string_view bytes);

}  // namespace fw
