#include "framework/Graphics.h"

#include <numbers>

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QVector>

#include "framework/Picture.h"
#include "framework/QtSupport.h"

namespace fw {

// ---- Graphics ----------------------------------------------------------------------------------------

Graphics::Graphics(GraphicsBackend& backend, int width, int height)
    : backend_(backend), width_(width), height_(height) {}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    backend_.DrawLine(state_, x1, y1, x2, y2);
}

void Graphics::FillRect(double x, double y, double width, double height) {
    backend_.FillRect(state_, x, y, width, height);
}

void Graphics::DrawString(std::string_view text, double x, double y, double /*wrapWidth*/,
                          bool /*condense*/) {
    backend_.DrawString(state_, text, x, y);
}

void Graphics::DrawObject(const StringShape& shape, double x, double y) {
    backend_.DrawObject(state_, shape, x, y);
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double width, double height,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight) {
    backend_.DrawPicture(state_, picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// ---- RecordingBackend --------------------------------------------------------------------------------

namespace {
DrawOp MakeOp(DrawOp::Kind kind, const GraphicsState& s, double x1, double y1, double x2 = 0, double y2 = 0) {
    DrawOp op{};
    op.kind = kind;
    op.state = s;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}
}  // namespace

void RecordingBackend::DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) {
    ops_.push_back(MakeOp(DrawOp::Kind::Line, s, x1, y1, x2, y2));
}

void RecordingBackend::FillRect(const GraphicsState& s, double x, double y, double width, double height) {
    ops_.push_back(MakeOp(DrawOp::Kind::FillRect, s, x, y, width, height));
}

void RecordingBackend::DrawString(const GraphicsState& s, std::string_view text, double x, double y) {
    DrawOp op = MakeOp(DrawOp::Kind::String, s, x, y);
    op.text = std::string(text);
    ops_.push_back(std::move(op));
}

void RecordingBackend::DrawObject(const GraphicsState& s, const StringShape& shape, double x, double y) {
    DrawOp op = MakeOp(DrawOp::Kind::Object, s, x, y);
    op.text = shape.Text();
    op.rotation = shape.Rotation();
    op.fillColor = shape.FillColor();
    op.textSize = shape.TextSize();
    op.textFont = shape.TextFont();
    ops_.push_back(std::move(op));
}

void RecordingBackend::DrawPicture(const GraphicsState& s, const Picture& /*picture*/, double x, double y,
                                   double width, double height, double /*sourceX*/, double /*sourceY*/,
                                   double /*sourceWidth*/, double /*sourceHeight*/) {
    ops_.push_back(MakeOp(DrawOp::Kind::Picture, s, x, y, width, height));
}

std::vector<DrawOp> RecordingBackend::OpsOfKind(DrawOp::Kind kind) const {
    std::vector<DrawOp> found;
    for (const auto& op : ops_) {
        if (op.kind == kind) found.push_back(op);
    }
    return found;
}

const DrawOp* RecordingBackend::FindText(std::string_view text) const {
    for (const auto& op : ops_) {
        if ((op.kind == DrawOp::Kind::String || op.kind == DrawOp::Kind::Object) && op.text == text)
            return &op;
    }
    return nullptr;
}

// ---- QPainterBackend ---------------------------------------------------------------------------------

// The painter's pen and font are changed only when the state asks for different ones, and consecutive lines
// drawn in one colour and width go to the painter in one drawLines call from a reused buffer.
struct QPainterBackend::Impl {
    explicit Impl(QPainter& p) : painter(p) { lines.reserve(1024); }

    QPainter& painter;
    QVector<QLineF> lines;
    Color lineColor{};
    double lineWidth = 0;

    bool havePen = false;
    Color penColor{};
    double penWidth = 0;

    bool haveFont = false;
    std::string fontFamily;
    double fontSize = 0;
    bool fontBold = false;

    void UsePen(Color color, double width) {
        if (havePen && color == penColor && width == penWidth) return;
        QPen pen(ToQColor(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        havePen = true;
        penColor = color;
        penWidth = width;
    }

    void UseFont(const std::string& family, double size, bool bold) {
        if (haveFont && family == fontFamily && size == fontSize && bold == fontBold) return;
        painter.setFont(MakeFont(family, size, bold));
        haveFont = true;
        fontFamily = family;
        fontSize = size;
        fontBold = bold;
    }

    void FlushLines() {
        if (lines.isEmpty()) return;
        UsePen(lineColor, lineWidth);
        painter.drawLines(lines);
        lines.clear();
    }
};

QPainterBackend::QPainterBackend(QPainter& painter) : impl_(std::make_unique<Impl>(painter)) {}

QPainterBackend::~QPainterBackend() {
    impl_->FlushLines();
}

void QPainterBackend::DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) {
    if (!impl_->lines.isEmpty() && (s.foreColor != impl_->lineColor || s.penWidth != impl_->lineWidth)) {
        impl_->FlushLines();
    }
    impl_->lineColor = s.foreColor;
    impl_->lineWidth = s.penWidth;
    impl_->lines.append(QLineF(x1, y1, x2, y2));
}

void QPainterBackend::FillRect(const GraphicsState& s, double x, double y, double width, double height) {
    impl_->FlushLines();
    impl_->painter.fillRect(QRectF(x, y, width, height), ToQColor(s.foreColor));
}

void QPainterBackend::DrawString(const GraphicsState& s, std::string_view text, double x, double y) {
    impl_->FlushLines();
    impl_->UseFont(s.textFont, s.textSize, s.bold);
    impl_->UsePen(s.foreColor, s.penWidth);
    impl_->painter.drawText(QPointF(x, y), ToQString(text));
}

void QPainterBackend::DrawObject(const GraphicsState& /*s*/, const StringShape& shape, double x, double y) {
    impl_->FlushLines();
    impl_->UseFont(shape.TextFont(), shape.TextSize(), shape.Bold());
    impl_->UsePen(shape.FillColor(), impl_->havePen ? impl_->penWidth : 1);
    const QString text = ToQString(shape.Text());
    const double width = QFontMetricsF(impl_->painter.font()).horizontalAdvance(text);
    QPainter& p = impl_->painter;
    const QTransform saved = p.worldTransform();
    p.translate(x, y);
    // A positive angle turns clockwise on screen (y grows downwards), as Qt's rotate does.
    p.rotate(shape.Rotation() * 180.0 / std::numbers::pi);
    p.drawText(QPointF(-width / 2, 0), text);
    p.setWorldTransform(saved);
}

void QPainterBackend::DrawPicture(const GraphicsState& /*s*/, const Picture& picture, double x, double y,
                                  double width, double height, double sourceX, double sourceY,
                                  double sourceWidth, double sourceHeight) {
    impl_->FlushLines();
    impl_->painter.drawImage(QRectF(x, y, width, height), picture.Image(),
                             QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
}

void QPainterBackend::Flush() {
    impl_->FlushLines();
}

}  // namespace fw
