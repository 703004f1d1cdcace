// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The control on a screen of device pixel ratio 2 (the suite runs these under
// QT_SCALE_FACTOR=2; at another ratio they are skipped): the backdrop and the cells
// are made at the screen's pixels, so a line one logical pixel wide is two device
// pixels and text has detail finer than a logical pixel, while the logical layout
// stays that of ratio 1.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar_qt/ChnCalendarProbe.h"
#include "platform/DateRoutines.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/VisualStyle.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

class PixelRatio2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (calendar.devicePixelRatioF() != 2)
            GTEST_SKIP() << "the screen's device pixel ratio is " << calendar.devicePixelRatioF();
        ForceVisualStyles(false);
        calendar.HandleNeeded();
        calendar.setDateTime(EncodeDate(2009, 9, 4));   // the 4th: column 6, row 1
        shot = calendar.grab().toImage();
    }
    void TearDown() override { ForceVisualStyles(std::nullopt); }

    QColor At(int x, int y) const { return shot.pixelColor(x, y); }

    // Whether some aligned 2 × 2 block of the area (in device pixels) is not one
    // colour: a 1× picture scaled up has none.
    bool HasDetailFinerThanALogicalPixel(const QRect& logical) const
    {
        for (int y = 2 * logical.top(); y < 2 * (logical.bottom() + 1); y += 2)
            for (int x = 2 * logical.left(); x < 2 * (logical.right() + 1); x += 2) {
                const QRgb first = shot.pixel(x, y);
                if (shot.pixel(x + 1, y) != first || shot.pixel(x, y + 1) != first || shot.pixel(x + 1, y + 1) != first)
                    return true;
            }
        return false;
    }

    TChnCalendar calendar;
    QImage shot;
};

}  // namespace

TEST_F(PixelRatio2Test, BackdropAndLayoutKeepTheirLogicalSizesAtTwiceThePixels)
{
    const TBitmap& back = TChnCalendarProbe::BackBitmap(calendar);
    EXPECT_EQ(QSize(back.Width(), back.Height()), QSize(313, 253));
    EXPECT_EQ(QSize(back.PixelWidth(), back.PixelHeight()), QSize(626, 506));
    EXPECT_EQ(shot.size(), QSize(626, 506));
    EXPECT_EQ(TChnCalendarProbe::DayGrid(calendar)->geometry(), QRect(8, 40, 298, 186));

    // The 1-pixel frame: two device pixels of clGray, then the white ground.
    const QColor gray(0x80, 0x80, 0x80);
    EXPECT_EQ(At(0, 100), gray);
    EXPECT_EQ(At(1, 100), gray);
    EXPECT_EQ(At(2, 100), QColor(Qt::white));
    EXPECT_EQ(At(625, 100), gray);
    EXPECT_EQ(At(624, 100), gray);
    EXPECT_EQ(At(623, 100), QColor(Qt::white));
}

TEST_F(PixelRatio2Test, TextAndLinesAreDrawnAtTheDevicePixels)
{
    TDrawGrid& grid = *TChnCalendarProbe::DayGrid(calendar);
    const QPoint origin = grid.geometry().topLeft();
    const struct {
        const char* name;
        QRect logical;
    } areas[] = {
        {"the weekday header", grid.CellRect(2, 0).translated(origin)},
        {"the selected day", grid.CellRect(6, 1).translated(origin)},
        {"a day with its lunar text", grid.CellRect(3, 2).translated(origin)},
        {"the year watermark", QRect(60, 60, 190, 40)},
    };
    for (const auto& area : areas)
        EXPECT_TRUE(HasDetailFinerThanALogicalPixel(area.logical)) << area.name;

    // The selected day's frame: its outermost logical pixel is two device pixels of
    // the frame colour, the gradient inside.
    const QRect selected = grid.CellRect(6, 1).translated(origin);
    const int y = 2 * selected.center().y();
    const QColor frame = QColor(0x00, 0x93, 0x46);   // ColorSelectedFrame 0x469300
    EXPECT_EQ(At(2 * selected.left(), y), frame);
    EXPECT_EQ(At(2 * selected.left() + 1, y), frame);
    EXPECT_NE(At(2 * selected.left() + 2, y), frame);
}
