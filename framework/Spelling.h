#pragma once
// Spelling of the text areas: the dictionary is looked up in the system's folders, loaded once on first
// use, and misspelt words get the spelling underline on screen.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;
class QString;
class QSyntaxHighlighter;
class QTextDocument;

namespace fw {

struct Dictionary {
    std::filesystem::path affixes;  ///< the ".aff" file
    std::filesystem::path words;    ///< the ".dic" file
};

/// The first of the folders that holds both files of the language's dictionary (e.g. "en_US.aff" and
/// "en_US.dic"); nothing when none does.
std::optional<Dictionary> FindDictionary(const std::vector<std::filesystem::path>& folders,
                                         std::string_view language);

class Speller {
  public:
    /// Without a dictionary no word is misspelt.
    explicit Speller(const std::optional<Dictionary>& dictionary);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;
    bool IsMisspelt(const QString& word) const;
    /// Takes the word as right from now on, as written (a word in lower case also when capitalised).
    void Accept(const std::string& word);

  private:
    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;  // the dictionary's words are UTF-8, else Latin-1
};

/// The program's one speller: American English from the system's dictionary folders, loaded on first use,
/// with the words given to AcceptSpellings.
const Speller& SharedSpeller();

/// Words the shared speller takes as right besides its dictionary's, such as the program's own names.
void AcceptSpellings(const std::vector<std::string>& words);

/// Underlines the misspelt words of the document wherever it shows; the document owns the result.
QSyntaxHighlighter* NewSpellingHighlighter(QTextDocument& document);

}  // namespace fw
