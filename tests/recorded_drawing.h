#pragma once
// A chart drawn into the recording backend and the queries the chart suites read it back with: lines,
// filled rectangles, texts by size, band labels, texts by content, and whole drawings compared operation by
// operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Framework.h"

/// A recording of a given size; a suite's drawing draws into G() and queries what was recorded.
class RecordedDrawing {
  public:
    using DrawOp = fw::DrawOp;
    using Kind = fw::DrawOp::Kind;

    RecordedDrawing(int width, int height) : rec_(width, height) {}
    RecordedDrawing(const RecordedDrawing&) = delete;
    RecordedDrawing& operator=(const RecordedDrawing&) = delete;

    const std::vector<DrawOp>& Ops() const { return rec_.backend.Ops(); }
    std::vector<DrawOp> Where(auto keep) const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : Ops())
            if (keep(op)) found.push_back(op);
        return found;
    }
    /// Lines drawn with pen width 2 in a colour: the curves.
    std::vector<DrawOp> Curve(fw::Color colour) const {
        return Where([&](const DrawOp& op) {
            return op.kind == Kind::Line && op.state.penWidth == 2 && op.state.foreColor == colour;
        });
    }
    /// Everything filled after the white background (one rectangle, or four around the bands): the band
    /// colours.
    std::vector<DrawOp> Rects() const {
        std::vector<DrawOp> rects = Where([](const DrawOp& op) { return op.kind == Kind::FillRect; });
        const auto background = std::find_if(rects.begin(), rects.end(), [](const DrawOp& op) {
            return op.state.foreColor != fw::RGB(255, 255, 255, 0);
        });
        rects.erase(rects.begin(), background);
        return rects;
    }
    std::vector<DrawOp> Strings(double size) const {
        return Where([&](const DrawOp& op) { return op.kind == Kind::String && op.state.textSize == size; });
    }
    /// Texts drawn with the text object at size 20: the band labels.
    std::vector<DrawOp> BandLabels() const {
        return Where([](const DrawOp& op) { return op.kind == Kind::Object && op.textSize == 20; });
    }
    const DrawOp& Text(std::string_view text) const {
        const DrawOp* op = rec_.backend.FindText(text);
        if (!op) throw std::runtime_error("no text \"" + std::string(text) + "\"");
        return *op;
    }
    bool HasText(std::string_view text) const { return rec_.backend.FindText(text) != nullptr; }

  protected:
    fw::Graphics& G() { return rec_.g; }
    const fw::Graphics& G() const { return rec_.g; }

  private:
    fw::RecordingGraphics rec_;
};

/// The texts of the operations, in order.
inline std::vector<std::string> Texts(const std::vector<fw::DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const fw::DrawOp& op : ops) texts.push_back(op.text);
    return texts;
}

/// Two drawings are the same operation by operation: kind, state, coordinates and texts.
inline void ExpectSameDrawing(const std::vector<fw::DrawOp>& actual,
                              const std::vector<fw::DrawOp>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const fw::DrawOp& a = actual[i];
        const fw::DrawOp& e = expected[i];
        ASSERT_TRUE(a.kind == e.kind && a.state == e.state && a.x1 == e.x1 && a.y1 == e.y1 && a.x2 == e.x2 &&
                    a.y2 == e.y2 && a.text == e.text && a.rotation == e.rotation &&
                    a.fillColor == e.fillColor && a.textSize == e.textSize && a.textFont == e.textFont)
            << "operation " << i << ": \"" << a.text << "\" against \"" << e.text << "\"";
    }
}
