// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The selection box, today's ring and the Moon's phases drawn from their shapes'
// distances: the right colour inside, nothing outside, partial coverage only at the
// edges, and the cache makes an image again only when the look changes.
#include <cmath>

#include <gtest/gtest.h>

#include "calendar/qt/CellDecorations.h"

using namespace chncalendar;
using namespace chncalendar::widgets;

using namespace cell_decorations;

namespace {

// The tests share this look and change one field at a time. The ring is opaque and the fill has
// alpha 46, so alpha alone tells them apart. The focus measures are set here, but the focus ring
// shows only once a test sets focusRing.
SelectionLook Look() {
    SelectionLook look;
    look.devicePixels = QSize(40, 30);
    look.radius = 6;
    look.ringWidth = 2;
    look.fill = QColor(0, 120, 215, 46);
    look.ring = QColor(0, 120, 215);
    look.focusColor = QColor(Qt::black);
    look.focusInset = 4;
    look.focusWidth = 1;
    return look;
}

}  // namespace

TEST(CellDecorationsTest, SelectionIsFillInsideRingAtTheEdgeAndClearBeyondTheCorners) {
    const QImage image = SelectionImage(Look());
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0)) << "the rounded corner leaves the cell's ground";
    EXPECT_EQ(image.pixelColor(20, 0), QColor(0, 120, 215)) << "the ring along the top edge";
    EXPECT_EQ(image.pixelColor(0, 15), QColor(0, 120, 215)) << "the ring along the left edge";
    EXPECT_EQ(qAlpha(image.pixel(20, 15)), 46) << "the translucent fill in the middle";
    // pixel() returns the stored premultiplied value, while pixelColor() divides the alpha back
    // out, so the scaled blue can only be read this way.
    EXPECT_EQ(qBlue(image.pixel(20, 15)), 39) << "premultiplied: 215 * 46 / 255";
    // The corner's arc has its centre at (6, 6). The middle of pixel (1, 1) lies 4.5 × √2 ≈ 6.36
    // from it, just past the radius of 6, so the edge covers it in part; pixel (0, 0), at about
    // 7.78, is clear.
    const QRgb corner = image.pixel(1, 1);
    EXPECT_GT(qAlpha(corner), 0);
    EXPECT_LT(qAlpha(corner), 255) << "an antialiased corner";
}

TEST(CellDecorationsTest, FocusAddsAnInnerRingWithoutMovingTheOuterOne) {
    SelectionLook look = Look();
    const QImage plain = SelectionImage(look);
    look.focusRing = true;
    const QImage focused = SelectionImage(look);
    EXPECT_EQ(focused.pixel(20, 0), plain.pixel(20, 0));
    // The outer ring takes rows 0 and 1, the inset of 4 puts the focus ring on row 4, and by row 6
    // the plain fill is back.
    EXPECT_EQ(focused.pixelColor(20, 4), QColor(Qt::black)) << "one pixel, four in from the edge";
    EXPECT_EQ(focused.pixel(20, 6), plain.pixel(20, 6));
}

TEST(CellDecorationsTest, RingIsHollowAndRoundAtAnyPixelRatio) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // Diameter and ring width are given in device pixels, so they are multiplied by the ratio
        // here: at 1.5 the ring is 45 across and 3 wide.
        const QImage ring = RingImage({30 * ratio, 2 * ratio, QColor(0, 120, 215), ratio});
        EXPECT_DOUBLE_EQ(ring.devicePixelRatio(), ratio);
        const int middle = ring.width() / 2;
        EXPECT_EQ(qAlpha(ring.pixel(middle, middle)), 0) << "hollow";
        EXPECT_EQ(qAlpha(ring.pixel(0, 0)), 0) << "round, not square";
        int opaqueOnTheMiddleRow = 0;
        for (int x = 0; x < ring.width(); ++x) opaqueOnTheMiddleRow += qAlpha(ring.pixel(x, middle)) == 255;
        EXPECT_GE(opaqueOnTheMiddleRow, 2) << "the ring crosses the middle row twice";
    }
}

// Seen from the north: the first quarter lit on the right, the last on the left.
TEST(CellDecorationsTest, MoonPhasesLightTheirPartOfTheDisk)
{
    struct Case {
        int phase;
        bool left, centre, right;  // lit a quarter of the way in from each side, and in the middle
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const Case c : {Case{0, false, false, false}, Case{1, false, true, true}, Case{2, true, true, true},
                             Case{3, true, true, false}}) {
            SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << ratio);
            const QImage moon = MoonImage({c.phase, 12 * ratio, ratio, QColor(0x60, 0x60, 0x60), ratio});
            // A quarter of the 12-pixel disc, scaled, plus one pixel: columns 4, 6 and 7 at ratios
            // 1, 1.5 and 2 (4.5 rounds up to 5).
            const int middle = moon.width() / 2, quarter = static_cast<int>(std::lround(3 * ratio)) + 1;
            // Lit means fully opaque; a faint or antialiased pixel counts as dark.
            const auto lit = [&moon, middle](int x) { return qAlpha(moon.pixel(x, middle)) == 255; };
            EXPECT_EQ(lit(quarter), c.left);
            // In an image of even width, column width / 2 lies just right of the centre line. The
            // last quarter is lit on the left, so its sample moves one column over.
            EXPECT_EQ(lit(middle + (c.phase == 3 ? -1 : 0)), c.centre);
            EXPECT_EQ(lit(moon.width() - 1 - quarter), c.right);
            EXPECT_EQ(qAlpha(moon.pixel(0, 0)), 0) << "round";
            // This holds for phase 0 too, where none of the three samples is lit.
            EXPECT_GT(qAlpha(moon.pixel(middle, 1)), 0) << "the outline at the top";
        }
    }
}

TEST(CellDecorationsTest, CacheMakesAnImageAgainOnlyForANewLook) {
    DecorationCache cache;
    // Copies of an image share its cacheKey and a newly made one gets another, so equal keys prove
    // reuse even where the pixels would match anyway.
    const qint64 first = cache.Selection(Look()).cacheKey();
    EXPECT_EQ(cache.Selection(Look()).cacheKey(), first);
    SelectionLook focused = Look();
    focused.focusRing = true;
    EXPECT_NE(cache.Selection(focused).cacheKey(), first);
    SelectionLook larger = Look();
    larger.devicePixels = QSize(60, 40);
    EXPECT_EQ(cache.Selection(larger).size(), QSize(60, 40));
}

TEST(CellDecorationsTest, DegenerateSizesGiveAnImageAndNoCrash) {
    SelectionLook look = Look();
    // Nothing at all, less than the ring's width, and narrower than two corner radii (3 against
    // 12). A QImage of size 0 × 0 is null, so the empty size must still yield at least one pixel.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 200)}) {
        look.devicePixels = size;
        EXPECT_FALSE(SelectionImage(look).isNull());
    }
    EXPECT_FALSE(RingImage({0, 1, QColor(Qt::red), 1}).isNull());
}
