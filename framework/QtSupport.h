#pragma once
// Small conversions between the layer's values and Qt's, shared by the layer's sources only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QString>
#include <QUrl>

#include "framework/Types.h"

namespace fw {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}
/// A file path as Qt's text and back. On Windows a path is UTF-16 both ways (its narrow text is the ANSI
/// code page, not UTF-8, and would garble a folder named "Zoë"); elsewhere it is the bytes the system gave,
/// decoded as Qt decodes file names. Qt's text cannot hold bytes that are not UTF-8: a file whose path has
/// them is opened through its std::filesystem::path, and handed on as FileUrl.
inline QString PathToQString(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(path.c_str());
#endif
}
inline std::filesystem::path QStringToPath(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}
/// A local file as a URL. Elsewhere than on Windows the path's bytes are percent-encoded as they are, so a
/// folder name that is not UTF-8 reaches the desktop intact.
inline QUrl FileUrl(const std::filesystem::path& path) {
#ifdef _WIN32
    return QUrl::fromLocalFile(PathToQString(path));
#else
    const QByteArray bytes = QByteArray::fromStdString(std::filesystem::absolute(path).native());
    return QUrl(QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/")));
#endif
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

}  // namespace fw
