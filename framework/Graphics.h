#pragma once
// Drawing: Graphics keeps the drawing state and sends each operation to a backend.
// Coordinates are Doubles in points, origin top-left, y downwards.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Types.h"

class QPainter;

namespace fw {

class Picture;

/// The drawing state every operation is drawn in.
struct GraphicsState {
    Color foreColor{};
    double penWidth = 1;
    std::string textFont = "Helvetica";
    double textSize = 12;  ///< points
    bool bold = false;
    friend bool operator==(const GraphicsState&, const GraphicsState&) = default;
};

/// A text object that can be turned: drawn with Graphics::DrawObject.
class StringShape {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& TextFont() const { return textFont_; }
    void SetTextFont(std::string font) { textFont_ = std::move(font); }
    double TextSize() const { return textSize_; }
    void SetTextSize(double size) { textSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    /// Object2D.FillColor: the text's colour.
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color c) { fillColor_ = c; }
    /// Object2D.Rotation in radians; negative turns counter-clockwise on screen (-1.57 reads bottom-up).
    double Rotation() const { return rotation_; }
    void SetRotation(double radians) { rotation_ = radians; }

  private:
    std::string text_;
    std::string textFont_ = "Helvetica";
    double textSize_ = 12;
    bool bold_ = false;
    Color fillColor_{};
    double rotation_ = 0;
};

/// Where a Graphics sends its operations.
class GraphicsBackend {
  public:
    virtual ~GraphicsBackend() = default;
    virtual void DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) = 0;
    virtual void FillRect(const GraphicsState& s, double x, double y, double width, double height) = 0;
    /// y is the baseline of the text; x its left end.
    virtual void DrawString(const GraphicsState& s, std::string_view text, double x, double y) = 0;
    /// The shape's text turned by its rotation about (x, y), centred along its own direction on that
    /// point, its baseline through it.
    virtual void DrawObject(const GraphicsState& s, const StringShape& shape, double x, double y) = 0;
    virtual void DrawPicture(const GraphicsState& s, const Picture& picture, double x, double y, double width,
                             double height, double sourceX, double sourceY, double sourceWidth,
                             double sourceHeight) = 0;
    /// Draws anything still batched; called when a drawing ends.
    virtual void Flush() {}
};

/// The drawing context handed to Paint events and owned by pictures.
class Graphics {
  public:
    Graphics(GraphicsBackend& backend, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    Color ForeColor() const { return state_.foreColor; }
    void SetForeColor(Color c) { state_.foreColor = c; }
    double PenWidth() const { return state_.penWidth; }
    void SetPenWidth(double w) { state_.penWidth = w; }
    const std::string& TextFont() const { return state_.textFont; }
    void SetTextFont(std::string font) { state_.textFont = std::move(font); }
    double TextSize() const { return state_.textSize; }
    void SetTextSize(double size) { state_.textSize = size; }
    bool Bold() const { return state_.bold; }
    void SetBold(bool bold) { state_.bold = bold; }
    const GraphicsState& State() const { return state_; }

    void DrawLine(double x1, double y1, double x2, double y2);
    void FillRect(double x, double y, double width, double height);
    /// Text with its baseline at y, on one line.
    void DrawString(std::string_view text, double x, double y);
    void DrawObject(const StringShape& shape, double x, double y);
    /// The source rectangle of the picture stretched over the destination rectangle.
    void DrawPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
                     double sourceY, double sourceWidth, double sourceHeight);
    void Flush() { backend_.Flush(); }

  private:
    GraphicsBackend& backend_;
    int width_;
    int height_;
    GraphicsState state_;
};

/// One recorded operation with the state it was drawn in.
struct DrawOp {
    enum class Kind { Line, FillRect, String, Object, Picture };
    Kind kind;
    GraphicsState state;
    /// Line: x1, y1, x2, y2. FillRect and Picture: x, y, width, height of the destination. String and
    /// Object: x, y (x2, y2 unused).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;      ///< String and Object
    double rotation = 0;   ///< Object
    Color fillColor{};     ///< Object
    double textSize = 0;   ///< Object: the shape's size
    std::string textFont;  ///< Object: the shape's font
};

/// Keeps every operation, for tests that read a drawing back.
class RecordingBackend : public GraphicsBackend {
  public:
    void DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) override;
    void FillRect(const GraphicsState& s, double x, double y, double width, double height) override;
    void DrawString(const GraphicsState& s, std::string_view text, double x, double y) override;
    void DrawObject(const GraphicsState& s, const StringShape& shape, double x, double y) override;
    void DrawPicture(const GraphicsState& s, const Picture& picture, double x, double y, double width,
                     double height, double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;

    const std::vector<DrawOp>& Ops() const { return ops_; }
    std::vector<DrawOp> OpsOfKind(DrawOp::Kind kind) const;
    /// The first String or Object operation with exactly this text, or nullptr.
    const DrawOp* FindText(std::string_view text) const;
    void Clear() { ops_.clear(); }

  private:
    std::vector<DrawOp> ops_;
};

/// A Graphics of a given size that records into its own backend.
struct RecordingGraphics {
    RecordingGraphics(int width, int height) : g(backend, width, height) {}
    RecordingBackend backend;
    Graphics g;
};

/// Draws through a QPainter (canvases and pictures), antialiased. Consecutive lines in one state are
/// batched into one painter call.
class QPainterBackend : public GraphicsBackend {
  public:
    /// How long curves are stroked: in pieces of columns, or in one painter call; both give the same pixels.
    enum class Stroking { InPieces, OneCall };
    explicit QPainterBackend(QPainter& painter, Stroking stroking = Stroking::InPieces);
    ~QPainterBackend() override;
    void DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) override;
    void FillRect(const GraphicsState& s, double x, double y, double width, double height) override;
    void DrawString(const GraphicsState& s, std::string_view text, double x, double y) override;
    void DrawObject(const GraphicsState& s, const StringShape& shape, double x, double y) override;
    void DrawPicture(const GraphicsState& s, const Picture& picture, double x, double y, double width,
                     double height, double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;
    void Flush() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Clears the upper halves of the AVX registers that some Qt routines leave in use; the QPainter backend
/// calls it after each painter call, and the layer before each event it hands to the program.
void ClearUpperVectorState();

}  // namespace fw
