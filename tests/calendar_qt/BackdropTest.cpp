// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The calendar's backdrop: white ground, frame, year and month watermark, and the
// background picture blended in; painting copies it and nothing else.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar_qt/ChnCalendarProbe.h"
#include "platform/DateRoutines.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/VisualStyle.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {


QImage Flat(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class BackdropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForceVisualStyles(false);
        calendar.HandleNeeded();
        calendar.setDateTime(EncodeDate(2009, 9, 4));
    }
    void TearDown() override { ForceVisualStyles(std::nullopt); }

    TColor At(int x, int y) { return TChnCalendarProbe::BackBitmap(calendar).Canvas()->Pixels(x, y); }

    // A backdrop of white ground only, for the arithmetic of the blend.
    void PlainGround()
    {
        calendar.setShowFrame(false);
        calendar.setShowBackYearMonth(false);
    }

    int CountOf(TColor color, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += At(x, y) == color;
        return count;
    }

    TChnCalendarProbe Probe() { return TChnCalendarProbe{calendar}; }

    TChnCalendar calendar;
};

}  // namespace

TEST_F(BackdropTest, GroundAndFrameWithAndWithoutVisualStyles)
{
    calendar.setColorShowFrame(clRed);
    calendar.setShowBackYearMonth(false);
    const int right = calendar.width() - 1;
    const int bottom = calendar.height() - 1;
    struct Case {
        bool showFrame;
        bool styles;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        ForceVisualStyles(c.styles);
        calendar.setShowFrame(c.showFrame);
        SCOPED_TRACE(::testing::Message() << "frame " << c.showFrame << " styles " << c.styles);
        EXPECT_EQ(At(150, 30), clWhite) << "the ground is white whatever the control's colour";
        const bool plainFrame = c.showFrame && !c.styles;
        for (QPoint edge : {QPoint(0, 0), QPoint(right, bottom), QPoint(0, 126), QPoint(156, bottom)})
            EXPECT_EQ(At(edge.x(), edge.y()) == clRed, plainFrame) << edge.x() << "," << edge.y();
        if (!(c.showFrame && c.styles)) {
            EXPECT_EQ(At(1, 1), clWhite) << "the frame is one pixel";
        }
        if (c.showFrame && c.styles) { EXPECT_NE(At(0, 126), clWhite) << "the styled combo-box frame"; }
    }
}

TEST_F(BackdropTest, SystemColoursAreResolvedForTheFrame)
{
    calendar.setColorShowFrame(clHighlight);
    EXPECT_EQ(At(0, 126), static_cast<TColor>(ColorToRGB(clHighlight)));
}

TEST_F(BackdropTest, YearAndMonthWatermarkInTheirColoursAndPlaces)
{
    calendar.setColorBackYear(clBlue);
    calendar.setColorBackMonth(clLime);
    const QRect grid = Probe().Grid()->geometry();
    const int middle = (grid.y() + grid.height()) / 2;
    const QRect yearArea = RectLTRB(grid.x(), grid.y() + 6, grid.x() + grid.width(), middle);
    const QRect monthArea = RectLTRB(grid.x(), middle, grid.x() + grid.width(), grid.y() + grid.height());
    EXPECT_GT(CountOf(clBlue, yearArea), 100);
    EXPECT_EQ(CountOf(clBlue, monthArea), 0) << "the month's white box covers the year's last rows";
    EXPECT_GT(CountOf(clLime, monthArea), 400) << "the month is in much larger type";
    EXPECT_EQ(CountOf(clLime, yearArea), 0);

    // Another year re-renders the number.
    const QImage before = TChnCalendarProbe::BackBitmap(calendar).Image().copy(yearArea);
    calendar.setDateTime(EncodeDate(2024, 9, 4));
    EXPECT_NE(TChnCalendarProbe::BackBitmap(calendar).Image().copy(yearArea), before);

    calendar.setShowBackYearMonth(false);
    EXPECT_EQ(CountOf(clBlue, yearArea) + CountOf(clLime, monthArea), 0);
    EXPECT_EQ(CountOf(clWhite, grid.adjusted(2, 2, -2, -2)), (grid.width() - 4) * (grid.height() - 4));
}

TEST_F(BackdropTest, CentredPictureBlendsByAlphaBlendPercent)
{
    // A 20 × 10 picture of (200, 0, 255) centred on the white ground: the white margin
    // is the key, the picture mixes ((100 - p) × 255 + p × src) div 100.
    PlainGround();
    calendar.setCenter(true);
    calendar.setBackGround(QPixmap::fromImage(Flat(20, 10, qRgb(200, 0, 255))));
    const QPoint inside(calendar.width() / 2, calendar.height() / 2);
    struct Case {
        int alphaBlend;
        TColor mixed;
    };
    const Case cases[] = {
        {0, clWhite}, {50, RGB(227, 127, 255)}, {99, RGB(200, 2, 255)}, {100, clWhite}, {150, RGB(227, 127, 255)},
    };
    for (const Case& c : cases) {
        calendar.setAlphaBlend(static_cast<quint8>(c.alphaBlend));
        EXPECT_EQ(At(inside.x(), inside.y()), c.mixed) << c.alphaBlend;
        EXPECT_EQ(At(5, 5), clWhite) << "the margin leaves the backdrop untouched";
        EXPECT_EQ(TChnCalendarProbe::BackBitmap(calendar).PixelFormat(), pf24bit);
    }
}

TEST_F(BackdropTest, PixelsOfTheKeyColourAreLeftOut)
{
    PlainGround();
    calendar.setAlphaBlend(50);
    // A picture of one flat colour covering the whole control is all key.
    calendar.setBackGround(QPixmap::fromImage(Flat(calendar.width(), calendar.height(), qRgb(0, 0, 0))));
    EXPECT_EQ(CountOf(clWhite, QRect(0, 0, calendar.width(), calendar.height())), calendar.width() * calendar.height());

    // At (0, 0), uncentred: its top-left colour is the key wherever it appears.
    QImage picture = Flat(40, 40, qRgb(0, 0, 0));
    picture.setPixel(10, 10, qRgb(0, 0, 255));
    picture.setPixel(20, 20, qRgb(0, 0, 0));
    calendar.setCenter(false);
    calendar.setStretch(false);
    calendar.setBackGround(QPixmap::fromImage(picture));
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(20, 20), clWhite);
    EXPECT_EQ(At(10, 10), static_cast<TColor>(RGB(127, 127, 255)));
}

TEST_F(BackdropTest, StretchedWidePictureFillsTheWidthAtTopOrCentre)
{
    // 100 × 20 stretched into 313 × 253 keeps its shape: 313 × 62, at the top or
    // centred ((253 - 62) div 2 = 95).
    PlainGround();
    calendar.setAlphaBlend(50);
    calendar.setStretch(true);
    QImage picture = Flat(100, 20, qRgb(0, 0, 0));
    picture.setPixel(0, 0, qRgb(255, 255, 255));  // the key stays the white margin
    calendar.setBackGround(QPixmap::fromImage(picture));
    const TColor mixed = RGB(127, 127, 127);
    struct Case {
        bool center;
        int firstRow;
    };
    for (const Case c : {Case{false, 0}, Case{true, 95}}) {
        calendar.setCenter(c.center);
        EXPECT_EQ(At(150, c.firstRow), mixed) << c.center;
        EXPECT_EQ(At(150, c.firstRow + 61), mixed);
        EXPECT_EQ(At(150, c.firstRow + 62), clWhite);
        EXPECT_EQ(At(312, c.firstRow + 30), mixed) << "the whole width";
        if (c.firstRow > 0) { EXPECT_EQ(At(150, c.firstRow - 1), clWhite); }
    }
}

TEST_F(BackdropTest, NoPictureMeansNoWorkBitmapAndBlendSettingsChangeNothing)
{
    const QImage plain = TChnCalendarProbe::BackBitmap(calendar).Image().convertToFormat(QImage::Format_RGB32);
    calendar.setAlphaBlend(99);
    calendar.setCenter(true);
    calendar.setStretch(true);
    calendar.setTransparent(true);
    EXPECT_EQ(TChnCalendarProbe::BackBitmap(calendar).Image().convertToFormat(QImage::Format_RGB32), plain);
    EXPECT_EQ(TChnCalendarProbe::PictureBitmap(calendar).Width(), 0);
    EXPECT_EQ(TChnCalendarProbe::PictureBitmap(calendar).Height(), 0);
}

TEST_F(BackdropTest, PaintCopiesTheBackdropAndNothingElse)
{
    calendar.setBackGround(QPixmap::fromImage(Flat(30, 30, qRgb(10, 200, 30))));
    QImage screen(calendar.size(), QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    calendar.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());  // without the children
    EXPECT_EQ(screen, TChnCalendarProbe::BackBitmap(calendar).Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(BackdropTest, OddSizesPicturesAndBytesAreHarmless)
{
    struct Case {
        QSize size;
        QImage picture;
        bool center, stretch;
    };
    const QImage dot = Flat(1, 1, qRgb(1, 2, 3));
    const QImage needle = Flat(1, 4000, qRgb(9, 9, 9));
    const QImage strip = Flat(5000, 3, qRgb(9, 9, 9));
    const QImage large = Flat(2000, 2000, qRgb(200, 100, 0));
    const Case cases[] = {
        {QSize(0, 0), dot, true, true},      {QSize(0, 0), large, false, false}, {QSize(1, 1), dot, false, true},
        {QSize(1, 1), needle, true, true},   {QSize(1, 1), strip, true, false},  {QSize(313, 253), needle, true, true},
        {QSize(313, 253), strip, false, true}, {QSize(313, 253), large, true, false}, {QSize(4000, 3000), large, true, true},
    };
    for (const Case& c : cases) {
        // Each write renders; the size last, so a large control renders once.
        calendar.setCenter(c.center);
        calendar.setStretch(c.stretch);
        calendar.setBackGround(QPixmap::fromImage(c.picture));
        calendar.setBounds(0, 0, c.size.width(), c.size.height());
        EXPECT_EQ(TChnCalendarProbe::BackBitmap(calendar).Width(), c.size.width());
    }
    calendar.setBounds(0, 0, 313, 253);
    calendar.setAlphaBlend(255);
    calendar.setColorBackYear(clInfoBk);
    calendar.setColorBackMonth(SystemColor(200));
    calendar.setColorShowFrame(clNone);
    calendar.setBackGround(QPixmap());
    EXPECT_EQ(TChnCalendarProbe::PictureBitmap(calendar).Width(), 0);
}
