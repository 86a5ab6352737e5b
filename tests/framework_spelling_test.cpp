// Spelling of the text areas: finding a dictionary, checking words with it, and the underline on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "framework/Controls.h"
#include "framework/PropertyList.h"
#include "framework/Spelling.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    // The file is created or truncated, and it is closed when the temporary stream ends at the
    // semicolon.
    std::ofstream(path) << text;
}

// Three folders: an empty one, one with only the affix file, one with a whole three-word dictionary.
class DictionaryTest : public ::testing::Test {
  protected:
    // The loop creates the folders from the relative names first; only then are the members
    // rewritten as absolute paths under root.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const fs::path root = dir_.path().toStdString();
        for (const fs::path& folder : {empty_, halfDone_, whole_}) fs::create_directory(root / folder);
        empty_ = root / empty_;
        halfDone_ = root / halfDone_;
        whole_ = root / whole_;
        WriteFile(halfDone_ / "en_US.aff", "SET UTF-8\n");
        WriteFile(whole_ / "en_US.aff", "SET UTF-8\n");
        // The dictionary follows Hunspell's format: a first line with the word count, then one
        // word per line.
        WriteFile(whole_ / "en_US.dic", "3\nSun\nEarth\nradiation\n");
    }
    QTemporaryDir dir_;
    fs::path empty_ = "empty", halfDone_ = "half", whole_ = "whole";
};

TEST_F(DictionaryTest, IsTheFirstFolderHoldingBothFiles) {
    // Folders are tried in the order given: empty_ has neither file and halfDone_ lacks the .dic,
    // so whole_ is chosen.
    const auto found = FindDictionary({empty_, halfDone_, whole_}, "en_US");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->affixes, whole_ / "en_US.aff");
    EXPECT_EQ(found->words, whole_ / "en_US.dic");

    EXPECT_FALSE(FindDictionary({empty_, halfDone_}, "en_US"));
    EXPECT_FALSE(FindDictionary({whole_}, "de_DE"));
    EXPECT_FALSE(FindDictionary({}, "en_US"));
}

TEST_F(DictionaryTest, SpellerFindsMisspeltWordsOnlyWithADictionary) {
    const Speller speller(FindDictionary({whole_}, "en_US"));
    EXPECT_FALSE(speller.IsMisspelt("Sun"));
    EXPECT_FALSE(speller.IsMisspelt("radiation"));
    EXPECT_TRUE(speller.IsMisspelt("radiaton"));

    // Without a dictionary the speller flags nothing, even a misspelling.
    const Speller none(FindDictionary({empty_}, "en_US"));
    EXPECT_FALSE(none.IsMisspelt("radiaton"));
}

TEST_F(DictionaryTest, AcceptedWordsAreRightAsWrittenAndCapitalised) {
    Speller speller(FindDictionary({whole_}, "en_US"));
    // As the checks below show, a lower-case accepted word is also accepted when capitalised,
    // while an all-capitals word matches only as written.
    speller.Accept("sableform");
    speller.Accept("NIR");
    EXPECT_FALSE(speller.IsMisspelt("sableform"));
    EXPECT_FALSE(speller.IsMisspelt("Sableform"));
    EXPECT_FALSE(speller.IsMisspelt("NIR"));
    EXPECT_TRUE(speller.IsMisspelt("nir"));
}

// The ranges of the first line that carry the spelling underline, as start and length.
std::vector<std::pair<int, int>> UnderlinedRanges(TextArea& area) {
    // This assumes the area's widget is a QTextEdit. It reads only the first block's layout
    // formats, where the spelling underline is expected to appear.
    const QTextBlock block = static_cast<QTextEdit*>(area.Widget())->document()->firstBlock();
    std::vector<std::pair<int, int>> ranges;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
            ranges.emplace_back(range.start, range.length);
        }
    }
    return ranges;
}

TEST(SpellingUnderlineTest, MarksMisspeltWordsWhileTheAreaChecksSpelling) {
    // The test needs the system's en_US Hunspell dictionary.
    ASSERT_TRUE(FindDictionary({"/usr/share/hunspell"}, "en_US")) << "scripts/setup.sh installs it";
    TextArea area;
    _SetProperties(area, PropertyListBuilder().Boolean("AutomaticallyCheckSpelling", true).Bytes());
    area.SetText("The Sun emits radiaton at 5778 K, 10^7 W/m\xC2\xB2 and more.");
    // "The Sun emits " is 14 characters, so "radiaton" is marked at 14 for a length of 8. The
    // number, 10^7 and W/m² stay unmarked.
    EXPECT_EQ(UnderlinedRanges(area), (std::vector<std::pair<int, int>>{{14, 8}}));

    area.SetText("See www.radiaton.example or ask me@radiaton.example; radiaton. Radiaton.");
    EXPECT_EQ(UnderlinedRanges(area), (std::vector<std::pair<int, int>>{{53, 8}, {63, 8}}))
        << "web and mail addresses are left alone, words at a sentence's end are not";

    _SetProperties(area, PropertyListBuilder().Boolean("AutomaticallyCheckSpelling", false).Bytes());
    area.SetText("The Sun emits radiaton.");
    // Once the property is off, newly set text carries no underline.
    EXPECT_TRUE(UnderlinedRanges(area).empty());
}

}  // namespace
}  // namespace fw
