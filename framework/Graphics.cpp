#include "framework/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#endif

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QVector>

#include "framework/Picture.h"
#include "framework/QtSupport.h"

namespace fw {

namespace {

/** Some of Qt's vector routines (image fills, span blending) return with the upper halves of the AVX
 *  registers in use; until they are cleared, every SSE instruction that follows (ours, the maths library's,
 *  Qt's own rasterizer) pays a transition penalty, which makes the spectrum computation tens of times
 *  slower. Clearing them after each painter call costs nothing. */
#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void ZeroUpperAvx() {
    _mm256_zeroupper();
}
const bool kHaveAvx = __builtin_cpu_supports("avx");
#endif

/** Largest distance [device pixels] of a dropped vertex from the merged segment that replaces it. */
constexpr double kMergeTolerance = 0.1;

/** Appends to `out` the vertices of the chain `in` that matter: a vertex is dropped while every vertex
 *  dropped since the last one kept lies within `tolerance` of the line from that kept vertex to the next
 *  one kept (the directions that pass all of them form a narrowing cone). */
void SimplifyChain(std::span<const QPointF> in, double tolerance, QPolygonF& out) {
    out.clear();
    out.append(in.front());
    QPointF anchor = in.front();
    QPointF last = anchor;
    bool haveCone = false;
    QPointF left, right;  // unit directions bounding the cone, counter-clockwise and clockwise
    auto cross = [](QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); };
    auto startCone = [&](QPointF v) {
        const double d2 = QPointF::dotProduct(v, v);
        if (d2 <= tolerance * tolerance) return false;
        const double d = std::sqrt(d2);
        const double s = tolerance / d;
        const double c = std::sqrt(1 - s * s);
        const QPointF u = v / d;
        left = QPointF(u.x() * c - u.y() * s, u.x() * s + u.y() * c);
        right = QPointF(u.x() * c + u.y() * s, -u.x() * s + u.y() * c);
        return true;
    };
    for (std::size_t i = 1; i < in.size(); ++i) {
        const QPointF q = in[i];
        const QPointF v = q - anchor;
        if (!haveCone) {
            haveCone = startCone(v);
            last = q;
            continue;
        }
        if (QPointF::dotProduct(v, v) > tolerance * tolerance &&
            (cross(right, v) < 0 || cross(v, left) < 0)) {
            out.append(last);
            anchor = last;
            haveCone = startCone(q - anchor);
            last = q;
            continue;
        }
        const QPointF oldLeft = left, oldRight = right;
        if (startCone(v)) {
            if (cross(left, oldLeft) <= 0) left = oldLeft;
            if (cross(oldRight, right) <= 0) right = oldRight;
        } else {
            left = oldLeft;
            right = oldRight;
        }
        last = q;
    }
    out.append(last);
}

/** Width [device pixels] of the pieces a long stroke is drawn in. */
constexpr double kPieceWidth = 512;
constexpr double kMostPieces = 64;

bool RunsLeftToRight(const QPolygonF& polyline) {
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        if (polyline[i].x() < polyline[i - 1].x()) return false;
    }
    return true;
}

/** The smallest of 1, 2, 4 and 8 drawing units that is a whole number of device pixels and starts on a
 *  pixel edge under the transform, or 0 when none is. */
double WholePixelStep(const QTransform& device) {
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.dx() != std::floor(device.dx()))
        return 0;
    for (double step : {1.0, 2.0, 4.0, 8.0}) {
        if (step * device.m11() == std::floor(step * device.m11())) return step;
    }
    return 0;
}

/** Strokes a polyline with the painter's pen as painter.drawPolyline does, pixel for pixel. Qt's
 *  antialiasing rasterizer works through a path in bands of rows, walking its whole outline for every band,
 *  so a long curve's time grows faster than its length. A curve that runs left to right is drawn instead
 *  in pieces of columns, each clipped to its columns and holding every vertex whose stroke reaches them:
 *  a row's coverage is added up from the left, and in a piece's columns its outline gives every pixel the
 *  whole curve's coverage. */
void StrokePolyline(QPainter& painter, const QPolygonF& polyline) {
    const QTransform device = painter.deviceTransform();
    const double step = WholePixelStep(device);
    const double x0 = polyline.first().x();
    const double x1 = polyline.last().x();
    const double widths = (x1 - x0) * device.m11() / kPieceWidth;
    if (step == 0 || !(widths >= 2) || painter.hasClipping() || !RunsLeftToRight(polyline)) {
        painter.drawPolyline(polyline);
        return;
    }
    const int pieces = static_cast<int>(std::min(widths, kMostPieces));
    // Caps and joins reach half the pen's width beyond the points, antialiased edges a pixel more.
    const double reach = painter.pen().widthF() + 2;
    const QRectF bounds = polyline.boundingRect().adjusted(-reach, -reach, reach, reach);
    qsizetype first = 0;
    double left = bounds.left();
    for (int k = 1; k <= pieces; ++k) {
        const double right =
            k == pieces ? bounds.right() : std::round((x0 + (x1 - x0) * k / pieces) / step) * step;
        qsizetype last = first;
        while (last + 1 < polyline.size() && polyline[last].x() < right + reach) ++last;
        painter.setClipRect(QRectF(left, bounds.top(), right - left, bounds.height()));
        painter.drawPolyline(polyline.constData() + first, static_cast<int>(last - first + 1));
        while (first + 1 < polyline.size() && polyline[first + 1].x() <= right - reach) ++first;
        left = right;
    }
    painter.setClipping(false);
}

}  // namespace

void ClearUpperVectorState() {
#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
    if (kHaveAvx) ZeroUpperAvx();
#endif
}

// ---- Graphics ----------------------------------------------------------------------------------------

Graphics::Graphics(GraphicsBackend& backend, int width, int height)
    : backend_(backend), width_(width), height_(height) {}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    backend_.DrawLine(state_, x1, y1, x2, y2);
}

void Graphics::FillRect(double x, double y, double width, double height) {
    backend_.FillRect(state_, x, y, width, height);
}

void Graphics::DrawString(std::string_view text, double x, double y) {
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

// The painter's pen and font are changed only when the state asks for different ones. Consecutive lines drawn
// in one colour and width are kept as chains of joined lines until something else is drawn.
struct QPainterBackend::Impl {
    using Stroking = QPainterBackend::Stroking;

    Impl(QPainter& p, Stroking s) : painter(p), stroking(s) {}

    QPainter& painter;
    Stroking stroking;
    std::vector<QPointF> points;           ///< the batched lines' chains, one after the other
    std::vector<std::size_t> chainStarts;  ///< where each chain starts in points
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

    QPolygonF merged;
    QVector<QLineF> single;

    /** Adds a line to the chain it continues, or starts a chain with it. */
    void AddLine(QPointF from, QPointF to) {
        if (points.empty() || points.back() != from) {
            chainStarts.push_back(points.size());
            points.push_back(from);
        }
        points.push_back(to);
    }

    /** Draws one chain: a single line joins the others drawn with the pen, longer chains are stroked. */
    void DrawChain(std::span<const QPointF> chain, double pixel) {
        if (chain.size() == 2) {
            single.append(QLineF(chain[0], chain[1]));
            return;
        }
        double length = 0;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QPointF d = chain[i] - chain[i - 1];
            length += std::sqrt(QPointF::dotProduct(d, d));  // hypot's care for overflow costs here
        }
        const bool dense = length < static_cast<double>(chain.size() - 1) * pixel;
        SimplifyChain(chain, kMergeTolerance * pixel, merged);
        painter.setPen(QPen(ToQColor(lineColor), dense ? lineWidth * 1.25 : lineWidth, Qt::SolidLine,
                            Qt::SquareCap, Qt::RoundJoin));
        havePen = false;
        if (stroking == Stroking::InPieces) {
            StrokePolyline(painter, merged);
        } else {
            painter.drawPolyline(merged);
        }
    }

    /** Lines that join end to start form chains; a chain is drawn as one polyline through the vertices
     *  that matter. Antialiased segments shorter than a pixel, drawn one by one, overlap and darken the
     *  stroke's edges; such a dense chain is drawn a quarter wider to keep that look. */
    void FlushLines() {
        if (points.empty()) return;
        const QTransform& device = painter.deviceTransform();
        const double scale = std::sqrt(std::abs(device.determinant()));
        const double pixel = 1 / (scale > 0 ? scale : 1);  // one device pixel in drawing units
        single.clear();
        chainStarts.push_back(points.size());
        for (std::size_t c = 0; c + 1 < chainStarts.size(); ++c) {
            DrawChain(std::span(points).subspan(chainStarts[c], chainStarts[c + 1] - chainStarts[c]), pixel);
        }
        if (!single.isEmpty()) {
            UsePen(lineColor, lineWidth);
            painter.drawLines(single);
        }
        points.clear();
        chainStarts.clear();
        ClearUpperVectorState();
    }
};

QPainterBackend::QPainterBackend(QPainter& painter, Stroking stroking)
    : impl_(std::make_unique<Impl>(painter, stroking)) {}

QPainterBackend::~QPainterBackend() {
    impl_->FlushLines();
}

void QPainterBackend::DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) {
    if (!impl_->points.empty() && (s.foreColor != impl_->lineColor || s.penWidth != impl_->lineWidth)) {
        impl_->FlushLines();
    }
    impl_->lineColor = s.foreColor;
    impl_->lineWidth = s.penWidth;
    impl_->AddLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterBackend::FillRect(const GraphicsState& s, double x, double y, double width, double height) {
    impl_->FlushLines();
    impl_->painter.fillRect(QRectF(x, y, width, height), ToQColor(s.foreColor));
    ClearUpperVectorState();
}

void QPainterBackend::DrawString(const GraphicsState& s, std::string_view text, double x, double y) {
    impl_->FlushLines();
    impl_->UseFont(s.textFont, s.textSize, s.bold);
    impl_->UsePen(s.foreColor, s.penWidth);
    impl_->painter.drawText(QPointF(x, y), ToQString(text));
    ClearUpperVectorState();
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
    ClearUpperVectorState();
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
