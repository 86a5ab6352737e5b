/*
 * Converts a logical rectangle to whole device pixels through the painter's device transform,
 * either by rounding its corners or by keeping only the pixels it wholly covers, and fills such
 * pixels by mapping them back.
 */
#include "framework/DevicePixels.h"

#include <cmath>

#include <QPainter>

namespace fw {

QRect DevicePixelsGiven(const QPainter& painter, const QRect& area) {
    const QTransform& device = painter.deviceTransform();
    const QPoint topLeft = device.map(QPointF(area.topLeft())).toPoint();
    const QPoint end = device.map(QPointF(area.topLeft() + QPoint(area.width(), area.height()))).toPoint();
    return QRect(topLeft, end - QPoint(1, 1));
}

QRect DevicePixelsCovered(const QPainter& painter, const QRect& area) {
    const QRectF exact = painter.deviceTransform().mapRect(QRectF(area));
    const QPoint topLeft(static_cast<int>(std::ceil(exact.left())), static_cast<int>(std::ceil(exact.top())));
    // Example at ratio 1.5: logical x 1 to 3 maps to 1.5 to 4.5, so ceil and floor give pixels 2
    // and 3.
    const QPoint end(static_cast<int>(std::floor(exact.right())),
                     static_cast<int>(std::floor(exact.bottom())));
    // QRect's bottom-right is inclusive, so the exclusive end steps back one pixel.
    return QRect(topLeft, end - QPoint(1, 1));
}

void FillDevicePixels(QPainter& painter, const QRect& pixels, const QBrush& brush) {
    if (pixels.isEmpty()) return;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(painter.deviceTransform().inverted().mapRect(QRectF(pixels)), brush);
    // Restores the caller's antialiasing hint, which was turned off so the fill's edges stay on
    // whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace fw
