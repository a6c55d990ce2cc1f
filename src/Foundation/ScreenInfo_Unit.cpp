/*
 * Reads a screen's size, pixel ratio and orientation through Qt into the program's own record. The
 * other queries end in the GetScreenInfo that takes a screen; it resets the record before anything
 * else, so a caller that ignores a false result still reads the defaults.
 */
#include "Foundation/ScreenInfo_Unit.h"

#include <QGuiApplication>
#include <QScreen>

#include "Foundation/Exception_Unit.h"

namespace {

// Qt::PrimaryOrientation names no direction, so the size decides: 1920 by 1080 gives Landscape,
// 1080 by 1920 Portrait, and a square 800 by 800 also Portrait.
TScreenOrientation FromQt(Qt::ScreenOrientation a_orientation, const QSize& a_size) {
    switch (a_orientation) {
        case Qt::LandscapeOrientation:
            return TScreenOrientation::Landscape;
        case Qt::InvertedPortraitOrientation:
            return TScreenOrientation::InvertedPortrait;
        case Qt::InvertedLandscapeOrientation:
            return TScreenOrientation::InvertedLandscape;
        case Qt::PortraitOrientation:
            return TScreenOrientation::Portrait;
        case Qt::PrimaryOrientation:
            break;
    }
    return a_size.width() > a_size.height() ? TScreenOrientation::Landscape : TScreenOrientation::Portrait;
}

const QScreen* PrimaryScreen() {
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // which has no screens.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::primaryScreen();
}

}  // namespace

bool GetScreenInfo(const QScreen* a_screen, TScreenInfo& a_info) {
    a_info = TScreenInfo();
    if (!a_screen) return false;
    const QSize size = a_screen->size();
    a_info.DatiValidi = true;
    a_info.Width = float(size.width());
    a_info.Height = float(size.height());
    a_info.Scale = float(a_screen->devicePixelRatio());
    // Keeps the scale above zero, so callers can divide by it.
    if (a_info.Scale <= 0) a_info.Scale = 1.0f;
    a_info.Orientation = FromQt(a_screen->orientation(), size);
    a_info.Landscape = ScreenOrientation_IsLandscape(a_info.Orientation);
    return true;
}

bool GetScreenInfo(TScreenInfo& a_info) { return GetScreenInfo(PrimaryScreen(), a_info); }

bool ScreenOrientation_IsLandscape(TScreenOrientation a_orientation) {
    switch (a_orientation) {
        case TScreenOrientation::Portrait:
        case TScreenOrientation::InvertedPortrait:
            return false;
        case TScreenOrientation::Landscape:
        case TScreenOrientation::InvertedLandscape:
            return true;
    }
    // Reached only by a number cast to the enum from outside its four values.
    throw Exception(ErrorMessageText());
}

float GetScreenScale() {
    TScreenInfo info;
    (void)GetScreenInfo(info);
    return info.Scale;
}
