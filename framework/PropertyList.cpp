/*
 * Writes and reads design property lists. PropertyListBuilder appends each entry as the name, a
 * blank, then the value's little-endian bytes. Decoder walks the same layout with one cursor,
 * looking each name up in the caller's schema to learn how many bytes follow and how to read them.
 * At the first fault, decoding throws PropertyListError with the property name and byte offset, so
 * _SetProperties reaches a target only after the whole list has decoded.
 */
#include "framework/PropertyList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace fw {

// Widens whichever numeric alternative is held; a Boolean, String or Color value makes
// std::get<double> throw std::bad_variant_access.
double Property::Number() const {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* f = std::get_if<float>(&value)) return *f;
    return std::get<double>(value);
}

PropertyListError::PropertyListError(std::string property, std::size_t offset, const std::string& what)
    : RuntimeException("design property list: " + what + " (property \"" + property + "\", byte " +
                       std::to_string(offset) + ")"),
      property_(std::move(property)),
      offset_(offset) {}

// ---- Writing -----------------------------------------------------------------------------------------

namespace {

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
    // Copies the value's object bytes and reverses them on big-endian hosts, so the written bytes
    // are the same on either; the assertion rejects mixed-endian platforms.
    static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    bytes.append(raw, sizeof(T));
}

template <class T>
T ReadLittleEndian(std::string_view bytes, std::size_t at) {
    // Reads sizeof(T) bytes at 'at' without a bounds check; Decoder calls Need before every read,
    // so the bytes are there.
    char raw[sizeof(T)];
    std::memcpy(raw, bytes.data() + at, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

}  // namespace

void PropertyListBuilder::Name(std::string_view name) {
    bytes_.append(name);
    bytes_ += ' ';
}

PropertyListBuilder& PropertyListBuilder::Integer(std::string_view name, std::int64_t value) {
    Name(name);
    AppendLittleEndian(bytes_, value);
    return *this;
}

PropertyListBuilder& PropertyListBuilder::Boolean(std::string_view name, bool value) {
    Name(name);
    bytes_ += value ? '\1' : '\0';
    return *this;
}

PropertyListBuilder& PropertyListBuilder::String(std::string_view name, std::string_view utf8) {
    Name(name);
    // The text is prefixed with its byte count as four bytes, which Decoder reads before the text
    // itself.
    AppendLittleEndian(bytes_, static_cast<std::uint32_t>(utf8.size()));
    bytes_.append(utf8);
    return *this;
}

PropertyListBuilder& PropertyListBuilder::Color(std::string_view name, std::uint32_t colorValue) {
    Name(name);
    AppendLittleEndian(bytes_, colorValue);
    return *this;
}

PropertyListBuilder& PropertyListBuilder::Single(std::string_view name, float value) {
    Name(name);
    AppendLittleEndian(bytes_, value);
    return *this;
}

PropertyListBuilder& PropertyListBuilder::Double(std::string_view name, double value) {
    Name(name);
    AppendLittleEndian(bytes_, value);
    return *this;
}

// ---- Reading -----------------------------------------------------------------------------------------

namespace {

// Printable ASCII except the blank, so the blank that ends a name, or any control or high byte,
// stops the name scan.
bool IsNameCharacter(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

// The offset of the first byte that breaks UTF-8 in text, or npos when it is well formed.
std::size_t FirstBadUtf8(std::string_view text) {
    // Each step decodes one sequence: the lead byte gives the length and its payload bits, and
    // each continuation byte must be 10xxxxxx and adds six bits. For example, C0 80 builds code
    // point 0, which is below the 0x80 a two-byte form needs, so it is overlong and offset i is
    // returned.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            // Continuation bytes 80..BF and the bytes F8..FF cannot start a sequence.
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte.
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool overlong = codePoint < kSmallest[length];
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // Surrogate halves and values past U+10FFFF are rejected even when their bytes are well
        // formed.
        if (overlong || surrogate || codePoint > 0x10FFFF) return i;
        i += length;
    }
    return std::string_view::npos;
}

// The bytes fixed by the type; for a String this is only the length prefix, since the text's size
// is read from it.
std::size_t ValueSize(PropertyType type) {
    switch (type) {
        case PropertyType::Integer:
            return 8;
        case PropertyType::Boolean:
            return 1;
        case PropertyType::String:
            return 4;  // the length; the text follows
        case PropertyType::Color:
            return 4;
        case PropertyType::Single:
            return 4;
        case PropertyType::Double:
            return 8;
    }
    return 0;
}

// Positions and sizes of windows and controls. Anything beyond a million points either way is no design
// anyone made, and keeping them there leaves the placement arithmetic far inside int.
constexpr std::string_view kPlacementProperties[] = {"Left",     "Top",       "Width",    "Height",
                                                     "MinWidth", "MinHeight", "MaxWidth", "MaxHeight"};
// Checked only for Integer entries whose name is in kPlacementProperties; Single or Double values
// under those names are not range-checked.
constexpr std::int64_t kPlacementLimit = 1'000'000;

bool IsPlacement(std::string_view name) {
    return std::find(std::begin(kPlacementProperties), std::end(kPlacementProperties), name) !=
           std::end(kPlacementProperties);
}

// Keeps a cursor that only moves forward and never passes the list's end; each failed check
// throws, so no partly read list is returned.
class Decoder {
  public:
    Decoder(std::string_view bytes, const PropertySchema& schema) : bytes_(bytes), schema_(schema) {}

    std::vector<Property> All() {
        std::vector<Property> properties;
        while (at_ < bytes_.size()) properties.push_back(Entry());
        return properties;
    }

  private:
    Property Entry() {
        Property p;
        // The offset is taken before the name, so errors and Property::offset point at the entry's
        // first byte.
        p.offset = at_;
        p.name = Name();
        const auto found = schema_.find(p.name);
        if (found == schema_.end()) throw PropertyListError(p.name, p.offset, "unknown property");
        p.value = Value(p.name, found->second);
        return p;
    }

    std::string Name() {
        const std::size_t start = at_;
        while (at_ < bytes_.size() && IsNameCharacter(static_cast<unsigned char>(bytes_[at_]))) ++at_;
        std::string name(bytes_.substr(start, at_ - start));
        // The blank is checked before emptiness, so a list starting with a byte such as 0x00
        // reports a missing blank at offset 0, not a missing name.
        if (at_ >= bytes_.size() || bytes_[at_] != ' ') {
            throw PropertyListError("<" + name + ">", at_, "a blank must follow the property name");
        }
        if (name.empty()) throw PropertyListError("<>", start, "a property name is missing");
        ++at_;  // the blank
        return name;
    }

    void Need(const std::string& name, std::size_t size) const {
        // at_ never exceeds the list's size, so this subtraction cannot wrap.
        if (bytes_.size() - at_ < size) throw PropertyListError(name, at_, "the value is cut short");
    }

    PropertyValue Value(const std::string& name, PropertyType type) {
        Need(name, ValueSize(type));
        const std::size_t start = at_;
        // The fixed part is consumed before the switch, so for a String at_ already points at the
        // text's first byte.
        at_ += ValueSize(type);
        switch (type) {
            case PropertyType::Integer: {
                const auto value = ReadLittleEndian<std::int64_t>(bytes_, start);
                // For example, a Left of 2000000 throws at the value's offset, while a Height of
                // -1000000 is accepted.
                if (IsPlacement(name) && (value < -kPlacementLimit || value > kPlacementLimit)) {
                    const std::string limit = std::to_string(kPlacementLimit);
                    throw PropertyListError(name, start,
                                            "a position or size must lie within -" + limit + ".." + limit);
                }
                return value;
            }
            case PropertyType::Boolean: {
                const auto b = static_cast<unsigned char>(bytes_[start]);
                if (b > 1) throw PropertyListError(name, start, "a Boolean must be 0 or 1");
                return b == 1;
            }
            case PropertyType::Color:
                return ReadLittleEndian<std::uint32_t>(bytes_, start);
            case PropertyType::Single:
                return ReadLittleEndian<float>(bytes_, start);
            case PropertyType::Double:
                return ReadLittleEndian<double>(bytes_, start);
            case PropertyType::String:
                break;
        }
        // The prefix is unsigned, so a large value such as 0xFFFFFFFF is caught by comparing it
        // with what remains instead of adding it to at_.
        const auto length = ReadLittleEndian<std::uint32_t>(bytes_, start);
        if (bytes_.size() - at_ < length) {
            throw PropertyListError(name, start, "the text's length reaches past the end of the list");
        }
        const std::string_view text = bytes_.substr(at_, length);
        if (const auto bad = FirstBadUtf8(text); bad != std::string_view::npos) {
            // The offset names the offending byte inside the list, not the entry's start.
            throw PropertyListError(name, at_ + bad, "the text is not valid UTF-8");
        }
        at_ += length;
        return std::string(text);
    }

    std::string_view bytes_;
    const PropertySchema& schema_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<Property> DecodePropertyList(std::string_view bytes, const PropertySchema& schema) {
    return Decoder(bytes, schema).All();
}

void _SetProperties(PropertyTarget& target, std::string_view bytes) {
    // DecodePropertyList returns only after every entry has decoded, so any throw happens before
    // the first ApplyProperty call.
    for (const auto& property : DecodePropertyList(bytes, target.Schema())) target.ApplyProperty(property);
}

}  // namespace fw
