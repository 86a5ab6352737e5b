/*
 * Finds a Hunspell dictionary's two files, wraps Hunspell to check and accept words in the
 * dictionary's own encoding, and underlines misspelt words in a text document. One process-wide
 * speller is built lazily and shared by the highlighter and AcceptSpellings. The highlighter
 * splits each block at word boundaries, skips pieces that hold digits or no letter, or that are
 * part of an address, and asks the shared speller about the rest.
 */
#include "framework/Spelling.h"

#include <hunspell.hxx>
#include <string>
#include <system_error>

#include <QSyntaxHighlighter>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextDocument>

namespace fw {

std::optional<Dictionary> FindDictionary(const std::vector<std::filesystem::path>& folders,
                                         std::string_view language) {
    for (const std::filesystem::path& folder : folders) {
        Dictionary dictionary{folder / (std::string(language) + ".aff"),
                              folder / (std::string(language) + ".dic")};
        std::error_code error;
        // A check that fails sets the error and returns false, so an unreadable folder is passed
        // over rather than thrown on.
        if (std::filesystem::is_regular_file(dictionary.affixes, error) &&
            std::filesystem::is_regular_file(dictionary.words, error)) {
            return dictionary;
        }
    }
    return std::nullopt;
}

Speller::Speller(const std::optional<Dictionary>& dictionary) {
    if (!dictionary) return;
    hunspell_ = std::make_unique<Hunspell>(dictionary->affixes.c_str(), dictionary->words.c_str());
    // Any encoding other than exactly "UTF-8" is taken as Latin-1.
    utf8_ = hunspell_->get_dict_encoding() == "UTF-8";
}

Speller::~Speller() = default;

bool Speller::IsMisspelt(const QString& word) const {
    if (!hunspell_) return false;
    const QByteArray bytes = utf8_ ? word.toUtf8() : word.toLatin1();
    return !hunspell_->spell(bytes.toStdString());
}

void Speller::Accept(const std::string& word) {
    if (!hunspell_) return;
    const QString text = QString::fromStdString(word);
    hunspell_->add((utf8_ ? text.toUtf8() : text.toLatin1()).toStdString());
}

namespace {

Speller& LoadedSpeller() {
    // Being a function-local static, the folders are searched only on the first call; a missing
    // dictionary leaves a speller that accepts everything.
    static Speller speller(
        FindDictionary({"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"}, "en_US"));
    return speller;
}

}  // namespace

const Speller& SharedSpeller() {
    return LoadedSpeller();
}

void AcceptSpellings(const std::vector<std::string>& words) {
    // Goes through LoadedSpeller because SharedSpeller hands the speller out as const and Accept
    // changes it.
    for (const std::string& word : words) LoadedSpeller().Accept(word);
}

namespace {

// A word worth checking has a letter and no digit: numbers, units with digits and punctuation are left alone.
bool IsCheckedWord(const QString& word) {
    bool letter = false;
    for (const QChar c : word) {
        if (c.isNumber()) return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

// Part of a web or mail address: joined to the next or the previous word by a dot or an at sign.
bool InAddress(const QString& text, qsizetype start, qsizetype end) {
    const auto joins = [&](qsizetype mark, qsizetype next) {
        return mark >= 0 && next >= 0 && mark < text.size() && next < text.size() &&
               (text[mark] == u'.' || text[mark] == u'@') && text[next].isLetterOrNumber();
    };
    // After the word, mark is end and next is end + 1; before it, start - 1 and start - 2. In
    // "a.example.org", "example" spans 2..9 and joins at the dot at 9.
    return joins(end, end + 1) || joins(start - 1, start - 2);
}

class SpellingHighlighter : public QSyntaxHighlighter {
  public:
    explicit SpellingHighlighter(QTextDocument& document) : QSyntaxHighlighter(&document) {
        underline_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        underline_.setUnderlineColor(Qt::red);
    }

  protected:
    void highlightBlock(const QString& text) override {
        const Speller& speller = SharedSpeller();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        // A finder returns -1 after the last boundary; gaps such as spaces come through as pieces
        // too and fail IsCheckedWord.
        for (qsizetype start = 0, end = words.toNextBoundary(); end != -1;
             start = end, end = words.toNextBoundary()) {
            const QString word = text.mid(start, end - start);
            if (IsCheckedWord(word) && !InAddress(text, start, end) && speller.IsMisspelt(word)) {
                setFormat(static_cast<int>(start), static_cast<int>(end - start), underline_);
            }
        }
    }

  private:
    QTextCharFormat underline_;
};

}  // namespace

QSyntaxHighlighter* NewSpellingHighlighter(QTextDocument& document) {
    return new SpellingHighlighter(document);
}

}  // namespace fw
