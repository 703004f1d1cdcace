// TBitmap: sizes, pixel formats and the blue-green-red scan lines pixel arithmetic
// relies on.
#include <gtest/gtest.h>

#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"

namespace {

void Fill(TBitmap& bitmap, TColor color)
{
    bitmap.Canvas()->Brush.Style = bsSolid;
    bitmap.Canvas()->Brush.Color = color;
    bitmap.Canvas()->FillRect(QRect(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

TEST(Bitmap, ScanLinesOf24BitBitmapsHoldBlueGreenRed)
{
    TBitmap bitmap;
    bitmap.SetSize(4, 3);
    Fill(bitmap, 0x332211);  // red 0x11, green 0x22, blue 0x33
    bitmap.SetPixelFormat(pf24bit);
    ASSERT_EQ(bitmap.PixelFormat(), pf24bit);
    const std::uint8_t* row = bitmap.ScanLine(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row[0], 0x33);
    EXPECT_EQ(row[1], 0x22);
    EXPECT_EQ(row[2], 0x11);
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), bitmap.Image().bytesPerLine());
}

TEST(Bitmap, BytesWrittenThroughScanLinesShowInLaterPainting)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 2);
    Fill(bitmap, clWhite);
    std::uint8_t* row = bitmap.ScanLine(0);
    row[3] = 0xFF;  // pixel (1, 0): blue
    row[4] = 0;
    row[5] = 0;
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->FillRect(QRect(2, 0, 1, 1));
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 0), clBlue);
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 0), clRed);
}

TEST(Bitmap, ResizingKeepsThePixelsThatStillFitAndWhitensTheRest)
{
    for (TPixelFormat format : {pfDevice, pf24bit}) {
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        bitmap.SetSize(2, 2);
        Fill(bitmap, clGreen);
        bitmap.SetSize(3, 1);
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 1);
        EXPECT_EQ(bitmap.Canvas()->Pixels(1, 0), clGreen);
        EXPECT_EQ(bitmap.Canvas()->Pixels(2, 0), clWhite);
        EXPECT_EQ(bitmap.PixelFormat(), format);
    }
}

TEST(Bitmap, OddSizesAndRowsOutsideAreHarmless)
{
    TBitmap bitmap;
    struct Size { int width, height, expectedWidth, expectedHeight; };
    for (const Size& s : {Size{0, 0, 0, 0}, Size{-5, 3, 0, 3}, Size{1, 1, 1, 1}, Size{4000, 3000, 4000, 3000}}) {
        bitmap.SetSize(s.width, s.height);
        EXPECT_EQ(bitmap.Width(), s.expectedWidth);
        EXPECT_EQ(bitmap.Height(), s.expectedHeight);
        Fill(bitmap, clNavy);
        bitmap.SetPixelFormat(bitmap.PixelFormat() == pf24bit ? pfDevice : pf24bit);
        EXPECT_EQ(bitmap.ScanLine(-1), nullptr);
        EXPECT_EQ(bitmap.ScanLine(s.expectedHeight), nullptr);
        EXPECT_EQ(bitmap.Canvas()->Pixels(s.expectedWidth, 0), -1);
    }
}

TEST(Bitmap, PaintingAfterAFormatSwitchWritesTheNewFormat)
{
    // A bitmap painted on, switched to 24 bits, then painted on again (as the backdrop
    // is at every render after the first blend).
    TBitmap bitmap;
    bitmap.SetSize(3, 1);
    Fill(bitmap, clWhite);
    bitmap.SetPixelFormat(pf24bit);
    Fill(bitmap, 0x030201);
    const std::uint8_t* row = bitmap.ScanLine(0);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(row[3 * x], 3);
        EXPECT_EQ(row[3 * x + 1], 2);
        EXPECT_EQ(row[3 * x + 2], 1);
    }
}

TEST(Bitmap, TheDisplayCopyOfA24BitBitmapFollowsEveryChange)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(2, 1);
    Fill(bitmap, clRed);
    EXPECT_EQ(bitmap.DisplayImage().pixel(0, 0), qRgb(255, 0, 0));
    bitmap.ScanLine(0)[0] = 0xFF;  // pixel (0, 0) gets full blue
    EXPECT_EQ(bitmap.DisplayImage().pixel(0, 0), qRgb(255, 0, 255));
    Fill(bitmap, clLime);
    EXPECT_EQ(bitmap.DisplayImage().pixel(1, 0), qRgb(0, 255, 0));
    bitmap.SetSize(3, 1);
    EXPECT_EQ(bitmap.DisplayImage().width(), 3);
    EXPECT_EQ(bitmap.DisplayImage().pixel(2, 0), qRgb(255, 255, 255));
}
