// The maker's logo and the application's icon, drawn as vector art.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "Assets.h"
#include "tools/scene_layout.h"

namespace make_assets {
namespace {

using namespace scene_layout;

/** The spectrum as the logo's underline and the icon's bar show it: a horizontal gradient from `left` to
 *  `right` through six colours, violet to red, evenly spaced. */
QLinearGradient spectrumGradient(double left, double right, const std::array<QColor, 6>& colours) {
    QLinearGradient spectrum(left, 0, right, 0);
    for (std::size_t i = 0; i < colours.size(); ++i)
        spectrum.setColorAt(i / double(colours.size() - 1), colours[i]);
    return spectrum;
}

/** The maker's wordmark: "Brightnook" in bold, the dot of its "i" a small sun, a spectrum underline. */
QImage drawLogo() {
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(QColor(205, 210, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 6, 6);

    QFont font(kFontFamily);
    font.setBold(true);
    font.setPixelSize(25);
    // "Br" + dotless i + "ghtnook": the i's dot is drawn as a sun.
    const QString before = QStringLiteral("Br"), after = QStringLiteral("ghtnook");
    const QString dotlessI = QString(QChar(0x0131));
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(before + dotlessI + after);
    const double left = (kLogoWidth - width) / 2;
    const double baseline = 32;
    p.setFont(font);
    p.setPen(QColor(30, 42, 74));
    p.drawText(QPointF(left, baseline), before + dotlessI + after);

    const double iCentre = left + metrics.horizontalAdvance(before) + metrics.horizontalAdvance(dotlessI) / 2;
    const QPointF sun(iCentre, baseline - metrics.xHeight() - 4.8);
    QRadialGradient glow(sun, 6.5);
    glow.setColorAt(0, QColor(255, 236, 150));
    glow.setColorAt(0.55, QColor(255, 190, 40));
    glow.setColorAt(1, QColor(245, 130, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 3.9, 3.9);

    p.setBrush(spectrumGradient(left, left + width,
                                {QColor(120, 40, 200), QColor(30, 90, 230), QColor(20, 170, 80),
                                 QColor(245, 210, 20), QColor(245, 130, 20), QColor(210, 30, 30)}));
    p.drawRoundedRect(QRectF(left, baseline + 8, width, 3.5), 1.75, 1.75);
    return image;
}

}  // namespace

void writeLogo(Output& out) {
    out.write("assets/Brightnooksmall.png", drawLogo());
}

/** The application icon at one size: a glowing sun above a spectrum bar on a night-blue tile. The sun
 *  and the bar keep a few pixels of size even in the smallest icon. */
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const double pixel = 256.0 / size;  // one pixel in the drawing's units

    QPainterPath tile;
    tile.addRoundedRect(QRectF(6, 6, 244, 244), 46, 46);
    QLinearGradient night(0, 0, 0, 256);
    night.setColorAt(0, QColor(32, 62, 118));
    night.setColorAt(1, QColor(10, 20, 50));
    p.fillPath(tile, night);
    p.setClipPath(tile);

    const QPointF sunCentre(128, 108);
    const double sunRadius = std::max(50.0, 4 * pixel);
    QRadialGradient glow(sunCentre, 118);
    glow.setColorAt(0.35, QColor(255, 220, 120, 230));
    glow.setColorAt(0.6, QColor(255, 170, 60, 110));
    glow.setColorAt(1, QColor(255, 140, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sunCentre, 118, 118);

    QRadialGradient disc(sunCentre - QPointF(12, 14), sunRadius * 1.2);
    disc.setColorAt(0, QColor(255, 252, 230));
    disc.setColorAt(0.5, QColor(255, 214, 74));
    disc.setColorAt(1, QColor(255, 150, 28));
    p.setBrush(disc);
    p.drawEllipse(sunCentre, sunRadius, sunRadius);

    const double barHeight = std::max(24.0, 3 * pixel);
    p.setBrush(spectrumGradient(40, 216,
                                {QColor(140, 60, 255), QColor(40, 110, 255), QColor(30, 200, 90),
                                 QColor(255, 230, 30), QColor(255, 140, 20), QColor(235, 30, 30)}));
    p.drawRoundedRect(QRectF(40, 236 - 26 - barHeight, 176, barHeight), barHeight / 2, barHeight / 2);
    return image;
}

}  // namespace make_assets
