#pragma once
// The styled text of a text area. Ranges are a 0-based start and a length, in characters. What the program
// writes and styles here is no step of the user's editing: Undo stops at it.

#include <cstdint>
#include <string>
#include <string_view>

class QTextEdit;

namespace fw {

class StyledText {
  public:
    explicit StyledText(QTextEdit& edit) : edit_(edit) {}
    /// The whole text, its paragraphs separated by Chr(13).
    std::string Text() const;
    /// Replaces the whole text (with the area's default style); Chr(13), Chr(10) or the two together
    /// separate paragraphs.
    void SetText(std::string_view text);
    void Bold(std::int64_t start, std::int64_t length, bool bold);
    void Font(std::int64_t start, std::int64_t length, std::string_view family);
    void Size(std::int64_t start, std::int64_t length, double points);
    /// Style of the character at a position, for tests.
    bool IsBold(std::int64_t position) const;
    std::string FontAt(std::int64_t position) const;
    double SizeAt(std::int64_t position) const;

  private:
    QTextEdit& edit_;
};

}  // namespace fw
