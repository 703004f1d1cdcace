// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The selection box and today's ring of the month grid, drawn as images whose every
// pixel's coverage is worked out from the shape's signed distance (a pixel centre d
// device pixels outside an edge is covered max(0, min(1, 0.5 - d))). Qt's antialiased
// rasterizer would hand the spans of shapes this size to its thread pool and wait for
// it on every paint; a ready image is one blend of memory, and looks the same.
#include <array>

#include <QColor>
#include <QImage>
#include <QSize>

namespace chncalendar::widgets::cell_decorations {

struct SelectionLook {
    QSize devicePixels;    // the whole box, ring included
    double radius = 0;     // corner radius, device pixels
    double ringWidth = 1;  // device pixels, along the inside of the edge
    QColor fill;           // may be translucent
    QColor ring;
    bool focusRing = false;  // a thin second ring inside, in focusColor
    double focusInset = 0;   // device pixels from the edge to the focus ring
    double focusWidth = 1;
    QColor focusColor;
    double devicePixelRatio = 1;
    bool operator==(const SelectionLook&) const = default;
};

struct RingLook {
    double diameter = 0;  // outer diameter, device pixels
    double width = 1;     // device pixels
    QColor color;
    double devicePixelRatio = 1;
    bool operator==(const RingLook&) const = default;
};

// The Moon's phase on the days of 朔, 上弦, 望 and 下弦: a disk's outline, with its right
// half lit at the first quarter, its left half at the last (as seen from the north),
// all of it at the full moon.
struct MoonLook {
    int phase = 0;        // 0 朔 1 上弦 2 望 3 下弦, as lunar::MoonPhase
    double diameter = 0;  // device pixels
    double width = 1;     // of the outline, device pixels
    QColor color;
    double devicePixelRatio = 1;
    bool operator==(const MoonLook&) const = default;
};

// Premultiplied ARGB images carrying `devicePixelRatio`.
QImage SelectionImage(const SelectionLook& look);
QImage RingImage(const RingLook& look);
QImage MoonImage(const MoonLook& look);

// One image of each kind, made again only when its look changes (a resize, a palette
// or focus change): a month change draws the same selection and ring as before.
class DecorationCache {
public:
    const QImage& Selection(const SelectionLook& look);
    const QImage& Ring(const RingLook& look);
    const QImage& Moon(const MoonLook& look);  // one image kept for each phase

private:
    SelectionLook selectionLook_;
    QImage selection_;
    RingLook ringLook_;
    QImage ring_;
    std::array<MoonLook, 4> moonLooks_;
    std::array<QImage, 4> moons_;
};

}  // namespace chncalendar::widgets::cell_decorations
