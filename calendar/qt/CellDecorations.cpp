// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/CellDecorations.h"

#include <algorithm>
#include <cmath>

namespace chncalendar::widgets::cell_decorations {

namespace {

// How much of a pixel a region covers whose edge lies `distance` device pixels from the
// pixel's centre (positive: the centre is outside).
double Coverage(double distance)
{
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// Covered by a band `width` wide inside an edge, `inset` pixels in from it.
double BandCoverage(double distanceToEdge, double inset, double width)
{
    return Coverage(distanceToEdge + inset) - Coverage(distanceToEdge + inset + width);
}

// Signed distance from a point to a rounded rectangle centred on the origin with half
// sizes (halfWidth, halfHeight): negative inside.
double RoundedBoxDistance(double x, double y, double halfWidth, double halfHeight, double radius)
{
    const double qx = std::abs(x) - (halfWidth - radius);
    const double qy = std::abs(y) - (halfHeight - radius);
    if (qx <= 0 || qy <= 0) return std::max(qx, qy) - radius;  // beside a straight edge
    return std::sqrt(qx * qx + qy * qy) - radius;              // beside a corner
}

// A colour's channels as integers, read once rather than for every pixel.
struct Paint {
    explicit Paint(const QColor& color)
        : red(color.red()), green(color.green()), blue(color.blue()), alpha(color.alphaF())
    {
    }
    int red, green, blue;
    double alpha;
};

// Premultiplied `paint` laid over `below` with `coverage`.
QRgb Over(QRgb below, const Paint& paint, double coverage)
{
    if (coverage <= 0) return below;
    const int alpha = static_cast<int>(paint.alpha * coverage * 255 + 0.5);
    const auto mix = [alpha](int top, int bottom) { return (top * alpha + bottom * (255 - alpha) + 127) / 255; };
    return qRgba(mix(paint.red, qRed(below)), mix(paint.green, qGreen(below)), mix(paint.blue, qBlue(below)),
                 mix(255, qAlpha(below)));
}

QImage BlankImage(QSize devicePixels, double devicePixelRatio)
{
    QImage image(devicePixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// A square image of a round shape `diameter` device pixels across, centred: each
// pixel is `color` with the coverage that `coverageAt` gives for the pixel centre's
// offset from the centre across (dx) and its distance from the circle (negative inside).
template <class CoverageAt>
QImage RoundImage(double diameter, double devicePixelRatio, const QColor& color, CoverageAt coverageAt)
{
    const int side = static_cast<int>(std::ceil(diameter)) + 2;
    QImage image = BlankImage(QSize(side, side), devicePixelRatio);
    const double centre = side / 2.0, radius = diameter / 2.0;
    const Paint paint(color);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            line[x] = Over(0, paint, coverageAt(dx, std::sqrt(dx * dx + dy * dy) - radius));
        }
    }
    return image;
}

}  // namespace

QImage SelectionImage(const SelectionLook& look)
{
    QImage image = BlankImage(look.devicePixels, look.devicePixelRatio);
    const double halfWidth = look.devicePixels.width() / 2.0, halfHeight = look.devicePixels.height() / 2.0;
    const double radius = std::clamp(look.radius, 0.0, std::min(halfWidth, halfHeight));
    const Paint fill(look.fill), ring(look.ring), focus(look.focusColor);
    // Deeper inside than every ring, a pixel is the fill alone.
    const double deepest = std::max(look.ringWidth, look.focusRing ? look.focusInset + look.focusWidth : 0.0) + 1;
    const QRgb plainFill = Over(0, fill, 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double distance =
                RoundedBoxDistance(x + 0.5 - halfWidth, y + 0.5 - halfHeight, halfWidth, halfHeight, radius);
            if (distance < -deepest) {
                line[x] = plainFill;
                continue;
            }
            QRgb pixel = Over(0, fill, Coverage(distance + look.ringWidth));
            pixel = Over(pixel, ring, BandCoverage(distance, 0, look.ringWidth));
            if (look.focusRing) pixel = Over(pixel, focus, BandCoverage(distance, look.focusInset, look.focusWidth));
            line[x] = pixel;
        }
    }
    return image;
}

QImage RingImage(const RingLook& look)
{
    return RoundImage(look.diameter, look.devicePixelRatio, look.color,
                      [&look](double, double distance) { return BandCoverage(distance, 0, look.width); });
}

QImage MoonImage(const MoonLook& look)
{
    // The lit half lies where this side of the vertical through the centre is positive.
    const double litSide = look.phase == 1 ? 1 : look.phase == 3 ? -1 : 0;
    return RoundImage(look.diameter, look.devicePixelRatio, look.color, [&look, litSide](double dx, double distance) {
        double lit = 0;
        if (look.phase == 2) lit = Coverage(distance);
        if (litSide != 0) lit = Coverage(std::max(distance, -dx * litSide));  // the disk and the half-plane
        return std::max(lit, BandCoverage(distance, 0, look.width));
    });
}

const QImage& DecorationCache::Selection(const SelectionLook& look)
{
    if (selection_.isNull() || !(look == selectionLook_)) {
        selection_ = SelectionImage(look);
        selectionLook_ = look;
    }
    return selection_;
}

const QImage& DecorationCache::Ring(const RingLook& look)
{
    if (ring_.isNull() || !(look == ringLook_)) {
        ring_ = RingImage(look);
        ringLook_ = look;
    }
    return ring_;
}

const QImage& DecorationCache::Moon(const MoonLook& look)
{
    const auto phase = static_cast<std::size_t>(std::clamp(look.phase, 0, 3));
    if (moons_[phase].isNull() || !(look == moonLooks_[phase])) {
        moons_[phase] = MoonImage(look);
        moonLooks_[phase] = look;
    }
    return moons_[phase];
}

}  // namespace chncalendar::widgets::cell_decorations
