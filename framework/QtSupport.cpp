/*
 * Builds Qt fonts from the program's family names and point sizes, and runs calls coming from Qt
 * so that no exception escapes back into Qt.
 */
#include "framework/QtSupport.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QGuiApplication>

#include "framework/Application.h"
#include "framework/Graphics.h"

namespace fw {

QString FontFamily(std::string_view name) {
    if (name.empty() || name == "System") return QGuiApplication::font().family();
    return ToQString(name);
}

int PixelSize(double points) {
    // Rounds to the nearest pixel and never goes below 1: 0.4 points rounds to 0 and is drawn at 1
    // pixel.
    return std::max(1, static_cast<int>(std::lround(points)));
}

QFont MakeFont(std::string_view family, double points, bool bold) {
    QFont font(FontFamily(family));
    font.setPixelSize(PixelSize(points));
    font.setBold(bold);
    return font;
}

void Dispatch(const std::function<void()>& call) {
    ClearUpperVectorState();
    try {
        call();
    } catch (...) {
        _UnhandledException(std::current_exception());
    }
}

}  // namespace fw
