// Canvas: its widget runs the Paint handler through a QPainter backend and passes clicks to MouseDown.
#include "framework/Canvas.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "framework/ControlSchema.h"
#include "framework/DevicePixels.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/QtSupport.h"

namespace fw {

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(Canvas& canvas) : canvas_(canvas) {}

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        ++canvas_.paintCount_;
        QPainter painter(this);
        if (testAttribute(Qt::WA_OpaquePaintEvent)) PaintPartlyCoveredEdges(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (canvas_.backdrop_) painter.drawImage(QPointF(0, 0), canvas_.backdrop_->Image());
        QPainterBackend backend(painter);
        Graphics g(backend, width(), height());
        Dispatch([&] { canvas_._Paint(g); });
        backend.Flush();
    }

    void mousePressEvent(QMouseEvent* event) override {
        bool handled = false;
        const QPoint at = event->position().toPoint();
        Dispatch([&] { handled = canvas_._MouseDown(at.x(), at.y()); });
        event->setAccepted(handled);
    }

  private:
    /// A canvas that promises to cover itself is left its device pixels alone, also those at its edges
    /// that a fractional device pixel ratio has it cover only in part. These get its background first, so
    /// that its antialiased drawing blends with that and not with what the window showed before. At a
    /// whole ratio there are none.
    void PaintPartlyCoveredEdges(QPainter& painter) {
        const QRect given = DevicePixelsGiven(painter, rect());
        const QRect covered = DevicePixelsCovered(painter, rect());
        if (covered.contains(given)) return;
        const QBrush& background = palette().brush(backgroundRole());
        const QRect rows(given.left(), covered.top(), given.width(), covered.height());
        for (const QRect& edge : {QRect(given.topLeft(), QPoint(given.right(), covered.top() - 1)),
                                  QRect(QPoint(given.left(), covered.bottom() + 1), given.bottomRight()),
                                  QRect(rows.topLeft(), QPoint(covered.left() - 1, rows.bottom())),
                                  QRect(QPoint(covered.right() + 1, rows.top()), rows.bottomRight())}) {
            FillDevicePixels(painter, edge, background);
        }
    }

    Canvas& canvas_;
};

Canvas::Canvas() : Control("Canvas", new CanvasWidget(*this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->setAutoFillBackground(true);
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
    backdrop_ = std::move(picture);
    Refresh();
}

void Canvas::SetPaintCoversCanvas(bool covers) {
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

bool Canvas::AcceptFocus() const {
    return Widget()->focusPolicy() != Qt::NoFocus;
}
void Canvas::SetAcceptFocus(bool v) {
    Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::_Paint(Graphics& g) {
    if (paint_) paint_(*this, g);
}

bool Canvas::_MouseDown(int x, int y) {
    return mouseDown_ ? mouseDown_(*this, x, y) : false;
}

const PropertySchema& Canvas::Schema() const {
    // clang-format off
    static const PropertySchema schema = MakeSchema(false, {
        {"AcceptFocus", kB}, {"AcceptTabs", kB}, {"EraseBackground", kB}, {"DoubleBuffer", kB}, {"UseFocusRing", kB},
    });
    // clang-format on
    return schema;
}

void Canvas::ApplyProperty(const Property& p) {
    if (p.name == "AcceptFocus") {
        SetAcceptFocus(p.Boolean());
    } else if (p.name == "Transparent") {
        // A transparent canvas lets the page behind it show where it draws nothing.
        Widget()->setAutoFillBackground(!p.Boolean());
    } else {
        Control::ApplyProperty(p);
    }
}

}  // namespace fw
