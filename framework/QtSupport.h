#pragma once
// Small conversions between the layer's values and Qt's, shared by the layer's sources only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

#include "framework/Types.h"

namespace fw {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}
/// A file path as Qt's text and back, in UTF-16 both ways: a path's narrow text is the ANSI code page on
/// Windows, not UTF-8, and would garble a folder named "Zoë".
inline QString PathToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}
inline std::filesystem::path QStringToPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}
inline QColor ToQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}
inline Color FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

/// The Qt family for a font name of the program: "System" (or nothing) is the desktop's default font.
QString FontFamily(std::string_view name);
/// A font of that family, size in points (one point is one pixel of the drawing surface) and weight.
QFont MakeFont(std::string_view family, double points, bool bold);
/// The pixel size a size in points is drawn with.
int PixelSize(double points);

/// Runs a call from Qt; an exception that escapes it goes to the unhandled-exception report, never to Qt.
void Dispatch(const std::function<void()>& call);
/// Clears the upper halves of the AVX registers that some Qt routines leave in use.
void ClearUpperVectorState();

}  // namespace fw
