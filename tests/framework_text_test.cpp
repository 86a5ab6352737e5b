// The layer's text forms (Format, Str, Len, Chr) and the design property lists.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Globals.h"
#include "framework/PropertyList.h"

namespace fw {
namespace {

// One row of the Format table: the number, the pattern it is written with, and the exact text
// Format must give for them.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Each row runs as its own test, and the failure message names the value and the pattern so the
// failing row can be found in the table.
TEST_P(FormatTest, GivesTheTextForm) {
    const auto& c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTest,
                         ::testing::Values(
                             // thousands grouped
                             FormatCase{5000, "##,###", "5,000"}, FormatCase{10000, "##,###", "10,000"},
                             FormatCase{273, "##,###", "273"}, FormatCase{1234567, "##,###", "1,234,567"},
                             FormatCase{0, "##,###", "0"}, FormatCase{-5000, "##,###", "-5,000"},
                             // digits after the point: exactly the placeholders, at least one before it
                             FormatCase{42, "##.#", "42.0"}, FormatCase{3.817624, "##.00", "3.82"},
                             FormatCase{0.13, "##.00", "0.13"}, FormatCase{7, "##.0", "7.0"},
                             FormatCase{0.3, "##", "0"}, FormatCase{1234, "###", "1234"},
                             FormatCase{99.96, "##.0", "100.0"}, FormatCase{-3.14159, "##.00", "-3.14"},
                             // half away from zero, also where the Double lies just below the half
                             FormatCase{2.5, "##", "3"}, FormatCase{-2.5, "##", "-3"},
                             FormatCase{0.5, "##", "1"}, FormatCase{1.25, "##.0", "1.3"},
                             FormatCase{-1.25, "##.0", "-1.3"}, FormatCase{2.675, "##.00", "2.68"},
                             FormatCase{1.005, "##.00", "1.01"}, FormatCase{-0.04, "##.0", "0.0"},
                             // scientific: mantissa in [1, 10), bare exponent
                             FormatCase{1000, "#.#E#", "1.0E3"}, FormatCase{0.001, "#E#", "1E-3"},
                             FormatCase{0, "#.#E#", "0.0E0"}, FormatCase{9.96, "#.#E#", "1.0E1"},
                             FormatCase{12345, "#.###E#", "1.235E4"},
                             FormatCase{5.67e-8, "#.##E#", "5.67E-8"},
                             FormatCase{-0.00025, "#.#E#", "-2.5E-4"}, FormatCase{6.02e23, "#E#", "6E23"}));

// One row of the Str table: a Double and the text Str must give for it.
struct StrCase {
    double value;
    const char* expected;
};

class StrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrTest, GivesAtMostSevenSignificantDigits) {
    EXPECT_EQ(Str(GetParam().value), GetParam().expected) << GetParam().value;
}

// 46 / 10.0 - 4.5 is computed in binary floating point and is not exactly 0.1, so seven
// significant digits must hide its error; 12345678.0 has eight digits, so it turns to exponent
// form with the eighth rounded in, 1.234568e7; -0.0 gives no sign.
INSTANTIATE_TEST_SUITE_P(Cases, StrTest,
                         ::testing::Values(StrCase{46 / 10.0 - 4.5, "0.1"}, StrCase{44 / 10.0 - 4.5, "-0.1"},
                                           StrCase{-4.5, "-4.5"}, StrCase{5700.0, "5700"}, StrCase{0.0, "0"},
                                           StrCase{-0.0, "0"}, StrCase{1 / 3.0, "0.3333333"},
                                           StrCase{5338.1374, "5338.137"}, StrCase{12345678.0, "1.234568e7"},
                                           StrCase{0.0000125, "1.25e-5"}));

// The integer overload must keep every digit: 9007199254740993 is 2^53 + 1, which a Double cannot
// hold, so a pass through Double would end in ...992.
TEST(StrTest, WholeNumbersGiveTheirDigits) {
    EXPECT_EQ(Str(5000), "5000");
    EXPECT_EQ(Str(std::int64_t{-9007199254740993}), "-9007199254740993");
}

// The toolkit gives the process the desktop's locale; the text forms must not take its decimal mark.
TEST(TextFormsTest, WriteAPointUnderALocaleWithADecimalComma) {
    // The text setlocale returns may be overwritten by its next call, so the name is copied into a
    // string before the locale changes.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    // Locale names differ between systems, so several spellings are tried and the first one
    // setlocale accepts is kept; that successful call has already switched LC_NUMERIC.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de-DE"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // The texts are made while the comma locale is in force; the saved locale comes back before
    // the comparison so later tests run under it whatever the outcome.
    const std::vector<std::string> texts = {Str(-4.5), Str(46 / 10.0 - 4.5), Str(12345678.0),
                                            Format(3.817624, "##.00"), Format(0.00025, "#.#E#")};
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(texts, (std::vector<std::string>{"-4.5", "0.1", "1.234568e7", "3.82", "2.5E-4"})) << comma;
}

// Len counts the characters of UTF-8 text, not its bytes; Chr writes a code point as UTF-8 in one
// to four bytes, as 13, 0xE9, 0x2019 and 0x1F600 show.
TEST(TextTest, LenCountsCharactersAndChrEncodesThem) {
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("Sun\xE2\x80\x99s"), 5);  // the typographic apostrophe is one character of three bytes
    EXPECT_EQ(Chr(13), "\r");
    EXPECT_EQ(Chr(0x2019), "\xE2\x80\x99");
    EXPECT_EQ(Chr(0xE9), "\xC3\xA9");
    EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
    // One four-byte character plus one ASCII letter: five bytes, two characters.
    EXPECT_EQ(Len(Chr(0x1F600) + "a"), 2);
}

// ---- Design property lists ---------------------------------------------------------------------------

const PropertySchema kSchema = {{"Left", PropertyType::Integer},    {"Visible", PropertyType::Boolean},
                                {"Title", PropertyType::String},    {"BackColor", PropertyType::Color},
                                {"TextSize", PropertyType::Single}, {"LineSpacing", PropertyType::Double}};

// Six entries, one of each value type, so the decoder meets every value width the builder writes.
TEST(PropertyListTest, DecodesWhatTheBuilderWrites) {
    const std::string bytes = PropertyListBuilder()
                                  .Integer("Left", -810)
                                  .Boolean("Visible", true)
                                  .String("Title", "Sun\xE2\x80\x99s")
                                  .Color("BackColor", 0x00FFFFF0)
                                  .Single("TextSize", 16.5f)
                                  .Double("LineSpacing", 1.25)
                                  .Bytes();
    // The byte form itself: name, blank, little-endian value.
    EXPECT_EQ(bytes.substr(0, 13), std::string("Left \xD6\xFC\xFF\xFF\xFF\xFF\xFF\xFF", 13));
    // The Boolean entry starts at 13 and takes nine bytes: the eight of "Visible " and one value
    // byte.
    EXPECT_EQ(bytes.substr(13, 9), std::string("Visible \x01", 9));
    // A String entry carries a four-byte length before its text; 7 is the byte count of the title,
    // where the apostrophe alone takes three, not its five characters.
    EXPECT_EQ(bytes.substr(22, 6 + 4), std::string("Title \x07\x00\x00\x00", 10));

    const auto properties = DecodePropertyList(bytes, kSchema);
    ASSERT_EQ(properties.size(), 6u);
    EXPECT_EQ(properties[0].Integer(), -810);
    EXPECT_TRUE(properties[1].Boolean());
    EXPECT_EQ(properties[2].String(), "Sun\xE2\x80\x99s");
    // The Color value 0x00FFFFF0 reads as red FF, green FF, blue F0, that is 255, 255, 240.
    EXPECT_EQ(properties[3].Color(), RGB(255, 255, 240));
    EXPECT_EQ(properties[4].Single(), 16.5f);
    EXPECT_EQ(properties[5].Double(), 1.25);
    // Number gives the Single widened to Double; 16.5 is exact in both, so the comparison is
    // exact.
    EXPECT_EQ(properties[4].Number(), 16.5);
    // Each offset is where the entry's name starts: Title at 22 takes 6 + 4 + 7 = 17 bytes to 39,
    // BackColor 10 + 4 to 53, TextSize 9 + 4 to 66, so Color and Single values are four bytes
    // wide.
    const std::vector<std::size_t> offsets{0, 13, 22, 39, 53, 66};
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(properties[i].offset, offsets[i]) << i;
}

// A Label's schema accepts Left and Height at a million points either way, both ends included;
// TabIndex is no position, so the largest 32-bit value passes, while a malformed case below shows
// Top failing at that value.
TEST(PropertyListTest, PositionsAndSizesReachAMillionPointsEitherWay) {
    Label label;
    const auto properties = DecodePropertyList(PropertyListBuilder()
                                                   .Integer("Left", -1'000'000)
                                                   .Integer("Height", 1'000'000)
                                                   .Integer("TabIndex", 2147483647)  // no position: unbounded
                                                   .Bytes(),
                                               label.Schema());
    ASSERT_EQ(properties.size(), 3u);
    EXPECT_EQ(properties[0].Integer(), -1'000'000);
    EXPECT_EQ(properties[1].Integer(), 1'000'000);
    EXPECT_EQ(properties[2].Integer(), 2147483647);
}

// One broken tail: a label for messages, the bytes appended after a valid prefix, the property
// name the error must give, and the offset of the fault counted from the start of the tail.
struct MalformedCase {
    const char* what;
    std::string list;  // follows a good entry "Left " + 8 bytes (13 bytes)
    const char* property;
    std::size_t offset;
};

// Turns small integers into a byte string so bytes such as 0xC3 or a zero can be written inline;
// each value is narrowed to char.
std::string Raw(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

class MalformedListTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedListTest, NamesThePropertyAndOffsetAndAppliesNothing) {
    const auto& c = GetParam();
    // Two valid entries come first so the test shows that entries decoded before the fault are not
    // applied either.
    const std::string good = PropertyListBuilder().Integer("Left", 42).String("Text", "applied?").Bytes();
    const std::string bytes = good + c.list;
    Label label;
    try {
        _SetProperties(label, bytes);
        FAIL() << c.what << ": no error";
    } catch (const PropertyListError& e) {
        EXPECT_EQ(e.PropertyName(), c.property) << c.what;
        // The error's offset counts from the start of the whole list, so the prefix's length is
        // added.
        EXPECT_EQ(e.Offset(), good.size() + c.offset) << c.what;
        EXPECT_NE(std::string(e.what()).find(c.property), std::string::npos) << e.what();
    }
    // Nothing from the list was applied: Left and Text keep their defaults, 0 and empty.
    EXPECT_EQ(label.Left(), 0) << c.what;
    EXPECT_EQ(label.Text(), "") << c.what;
}

// Offsets point at the fault: 4, after "Top ", is the truncated value; an unknown or foreign name
// gives 0, the entry's start; a missing blank gives 3 and the name in angle brackets; after "Text
// " and the length the text starts at 9, so the stray 0xC3 lies at 10 and the overlong 0xC0 at 9;
// a length past the end gives 5, the length field.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedListTest,
    ::testing::Values(
        MalformedCase{"truncated Integer", "Top " + Raw({1, 0, 0}), "Top", 4},
        MalformedCase{"truncated String length", "Text " + Raw({3, 0}), "Text", 5},
        MalformedCase{"unknown property", PropertyListBuilder().Integer("Colour", 1).Bytes(), "Colour", 0},
        MalformedCase{"property of another class", PropertyListBuilder().Integer("Maximum", 1).Bytes(),
                      "Maximum", 0},
        MalformedCase{"missing blank", "Top" + Raw({1, 0, 0, 0, 0, 0, 0, 0}), "<Top>", 3},
        MalformedCase{"no name before the blank", " " + Raw({1}), "<>", 0},
        MalformedCase{"bad UTF-8", "Text " + Raw({3, 0, 0, 0, 'a', 0xC3, 'b'}), "Text", 10},
        MalformedCase{"overlong UTF-8", "Text " + Raw({2, 0, 0, 0, 0xC0, 0xAF}), "Text", 9},
        MalformedCase{"length past the end", "Text " + Raw({100, 0, 0, 0, 'a', 'b'}), "Text", 5},
        MalformedCase{"Boolean neither 0 nor 1", "Visible " + Raw({2}), "Visible", 8},
        MalformedCase{"position past a million points",
                      PropertyListBuilder().Integer("Top", 2147483647).Bytes(), "Top", 4},
        MalformedCase{"size below minus a million points",
                      PropertyListBuilder().Integer("Width", -1'000'001).Bytes(), "Width", 6}));

}  // namespace
}  // namespace fw
