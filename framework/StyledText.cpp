#include "framework/StyledText.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/QtSupport.h"

namespace fw {

namespace {

// Positions are counted in characters; the document counts UTF-16 units, which differ past the Basic
// Multilingual Plane. The document's plain text has one unit per paragraph break, as the document does.
int DocumentPosition(const QTextDocument& document, std::int64_t characters) {
    const QString text = document.toPlainText();
    int units = 0;
    for (std::int64_t c = 0; c < characters && units < text.size(); ++c) {
        units += (text[units].isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    }
    return units;
}

QTextCursor Range(QTextEdit& edit, std::int64_t start, std::int64_t length) {
    QTextDocument& document = *edit.document();
    QTextCursor cursor(&document);
    cursor.setPosition(DocumentPosition(document, start));
    cursor.setPosition(DocumentPosition(document, start + length), QTextCursor::KeepAnchor);
    return cursor;
}

// The character format at a position, with what it leaves open taken from the document's default font.
QFont ResolvedFontAt(const QTextEdit& edit, std::int64_t position) {
    const QTextDocument& document = *edit.document();
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(DocumentPosition(document, position + 1));
    return cursor.charFormat().font().resolve(document.defaultFont());
}

// Styles a range as part of the program's text. The program's writing is no step of the user's editing:
// Undo goes back through the user's own edits down to the program's text and no further, so the
// document's history starts afresh from the styled text.
void StyleAsTheProgramsText(QTextEdit& edit, std::int64_t start, std::int64_t length,
                            const QTextCharFormat& format) {
    Range(edit, start, length).mergeCharFormat(format);
    edit.document()->clearUndoRedoStacks();
}

}  // namespace

std::string StyledText::Text() const {
    return ToStdString(edit_.document()->toPlainText().replace(QChar('\n'), QChar('\r')));
}

void StyledText::SetText(std::string_view text) {
    QString plain = ToQString(text);
    plain.replace("\r\n", "\n").replace(QChar('\r'), QChar('\n'));
    // A new plain text takes the cursor's character format: without this reset, a click into bold text
    // would make the whole new text, and every later one, bold.
    edit_.setCurrentCharFormat(QTextCharFormat());
    edit_.setPlainText(plain);
}

void StyledText::Bold(std::int64_t start, std::int64_t length, bool bold) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    StyleAsTheProgramsText(edit_, start, length, format);
}

void StyledText::Font(std::int64_t start, std::int64_t length, std::string_view family) {
    QTextCharFormat format;
    format.setFontFamilies({FontFamily(family)});
    StyleAsTheProgramsText(edit_, start, length, format);
}

void StyledText::Size(std::int64_t start, std::int64_t length, double points) {
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontPixelSize, PixelSize(points));
    StyleAsTheProgramsText(edit_, start, length, format);
}

bool StyledText::IsBold(std::int64_t position) const {
    return ResolvedFontAt(edit_, position).bold();
}

std::string StyledText::FontAt(std::int64_t position) const {
    return ToStdString(ResolvedFontAt(edit_, position).family());
}

double StyledText::SizeAt(std::int64_t position) const {
    const QFont font = ResolvedFontAt(edit_, position);
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

}  // namespace fw
