/*
 * Holds two process-wide scales, one for font sizes and one for converting between layout units
 * and pixels. FollowToolkitFont sets both from the application's font, so it needs a QApplication;
 * until it runs both are 1. Conversions use the scale of the moment, so earlier results do not
 * follow a later change.
 */
#include "platform/qt/Units.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double gLayoutScale = 1.0;
double gFontScale = 1.0;

}  // namespace

void SetPlainFontSize(float points);  // Font.cpp

double FontScale() { return gFontScale; }

int ToPixels(double units) { return static_cast<int>(std::lround(units * gLayoutScale)); }

double ToUnits(int pixels) { return pixels / gLayoutScale; }

QRect ToQRect(BRect rect) {
    const int left = ToPixels(rect.left);
    const int top = ToPixels(rect.top);
    // Edges are rounded, not lengths, so adjoining rectangles still meet: at scale 1.5, units 0 to
    // 9 end at pixel 15, where a rectangle starting at 10 begins.
    const int right = ToPixels(rect.right + 1.0);
    const int bottom = ToPixels(rect.bottom + 1.0);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

BRect ToBRect(const QRect& rect) {
    return BRect(static_cast<float>(ToUnits(rect.x())), static_cast<float>(ToUnits(rect.y())),
                 static_cast<float>(ToUnits(rect.x() + rect.width()) - 1.0),
                 static_cast<float>(ToUnits(rect.y() + rect.height()) - 1.0));
}

void FollowToolkitFont() {
    // The reference font: 9 points at 96 dots per inch, 12 pixels.
    constexpr double kReferencePoints = 9.0;
    constexpr double kReferencePixels = 12.0;
    const QFont font = QApplication::font();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    // A font set in pixels reports -1 points, so its size is converted: 16 pixels at 96 dpi are 12
    // points, a font scale of 16 / 12.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    gFontScale = std::max(1.0, points * dpi / 72.0 / kReferencePixels);
    // Text does not always widen in step with its size; frames grow with the wider.
    QFont reference = font;
    reference.setPointSizeF(kReferencePoints * 96.0 / dpi);
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");
    const double wide = QFontMetricsF(reference).horizontalAdvance(sample);
    const double widening = wide > 0 ? QFontMetricsF(font).horizontalAdvance(sample) / wide : 1.0;
    gLayoutScale = std::max(gFontScale, widening);
    // At 96 dpi a 12 point font passes 9 here; below the reference the scale stays 1 and the size
    // goes through unchanged.
    SetPlainFontSize(points > 0 ? static_cast<float>(points / gFontScale) : 10.0f);
}

}  // namespace platform
