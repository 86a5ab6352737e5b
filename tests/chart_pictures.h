#pragma once
// Charts drawn through the Qt backend into real pictures: the pixel checks the picture suites share, and
// where their pictures for review are written.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "framework/Framework.h"

/// Channels equal within one step per channel.
inline bool SameColour(QRgb pixel, fw::Color c) {
    return std::abs(qRed(pixel) - c.red) <= 1 && std::abs(qGreen(pixel) - c.green) <= 1 &&
           std::abs(qBlue(pixel) - c.blue) <= 1;
}
inline bool Reddish(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 110 && qBlue(p) < 110;
}
inline bool Greenish(QRgb p) {
    return qGreen(p) > 120 && qRed(p) < 90 && qBlue(p) < 90;
}
inline bool Bluish(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 110 && qGreen(p) < 110;
}
inline bool Dark(QRgb p) {
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

/// Whether a pixel of the colour lies in the column of x, within three pixels above or below y.
inline bool ColourNear(const QImage& image, double x, double y, bool (*colour)(QRgb)) {
    for (int dy = -3; dy <= 3; ++dy) {
        if (colour(image.pixel(static_cast<int>(x), static_cast<int>(y + dy)))) return true;
    }
    return false;
}

using Drawing = std::function<void(fw::Graphics&)>;

using Stroking = fw::QPainterBackend::Stroking;

/// What a drawing of width x height points paints at a pixel ratio into an image that starts in one colour.
inline QImage DrawnOver(const QColor& start, double pixelRatio, int width, int height, const Drawing& draw,
                        Stroking stroking = Stroking::InPieces) {
    QImage image(qRound(width * pixelRatio), qRound(height * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(start);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    fw::QPainterBackend backend(painter, stroking);
    fw::Graphics g(backend, width, height);
    draw(g);
    backend.Flush();
    return image;
}

/// Whether a drawing paints every pixel of its image at the pixel ratio the same, whatever the image held
/// before, as a canvas that promises to cover itself must.
inline bool CoversEveryPixel(double pixelRatio, int width, int height, const Drawing& draw) {
    return DrawnOver(Qt::white, pixelRatio, width, height, draw) ==
           DrawnOver(Qt::magenta, pixelRatio, width, height, draw);
}
/// Whether a drawing paints the same pixels with its long curves stroked in pieces as in one painter call
/// each.
inline bool SamePixelsInPieces(double pixelRatio, int width, int height, const Drawing& draw) {
    return DrawnOver(Qt::white, pixelRatio, width, height, draw, Stroking::InPieces) ==
           DrawnOver(Qt::white, pixelRatio, width, height, draw, Stroking::OneCall);
}
inline constexpr double kPixelRatios[] = {1, 1.25, 1.5, 2};

/// The folder named by SABLEFORM_SCREENS_DIR, made if missing; none while the variable is unset.
inline std::optional<std::filesystem::path> ReviewFolder() {
    const char* folder = std::getenv("SABLEFORM_SCREENS_DIR");
    if (!folder) return std::nullopt;
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder);
}

inline void SavePicture(const QImage& image, const std::filesystem::path& path) {
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
}
