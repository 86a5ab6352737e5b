#pragma once
// Whole device pixels under a widget's painter, at any device pixel ratio, for the layer's sources only.
//
// At a fractional ratio a widget's edges fall inside device pixels. Qt gives each widget the device pixels
// its rectangle's corners round to (its clip), so some of them the widget covers only in part; a drawing
// that must fill its own device pixels, or land on them, works in these whole pixels.

#include <QRect>

class QBrush;
class QPainter;

namespace fw {

/// The device pixels Qt gives a widget's painting of `area` (logical, the painter's coordinates): those
/// its corners round to.
QRect DevicePixelsGiven(const QPainter& painter, const QRect& area);
/// The device pixels that lie wholly inside `area`.
QRect DevicePixelsCovered(const QPainter& painter, const QRect& area);
/// Fills these device pixels wholly, unantialiased.
void FillDevicePixels(QPainter& painter, const QRect& pixels, const QBrush& brush);

}  // namespace fw
