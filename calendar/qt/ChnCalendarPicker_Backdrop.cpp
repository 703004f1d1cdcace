// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The control's backdrop: rendered whenever something it shows changes, copied to
// the screen on paint, and copied piece by piece under the grid's cells.
#include <QPainter>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar/qt/ChnCalendarPicker_Drawing.h"
#include "platform/DateRoutines.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/DesignPixels.h"
#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/VisualStyle.h"

using chncalendar::platform::DesignPixelSize;
using chncalendar::platform::DrawComboBoxFrame;
using chncalendar::platform::InstalledFamilyFor;
using chncalendar::platform::VisualStylesEnabled;

namespace {

// The watermark's heavy face: "Arial Black" (substituted on systems without it) at
// the black weight, sized in points at 96 dpi; the style is the control's.
TFont WatermarkFont(const QFont& controlFont, int points, TColor color)
{
    QFont font = controlFont;
    font.setFamily(InstalledFamilyFor(QStringLiteral("Arial Black")));
    font.setWeight(QFont::Black);
    font.setPixelSize(DesignPixelSize(points));
    return TFont{font, color, ANSI_CHARSET};
}

constexpr unsigned kWatermarkFlags = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS;

// Without visual styles the frame is a 1-pixel rectangle; the brush is still solid
// white, so only the outermost pixels change.
void RenderFrame(TCanvas& canvas, const QRect& client, TColor frameColor)
{
    if (VisualStylesEnabled()) {
        DrawComboBoxFrame(canvas, client);
        return;
    }
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = frameColor;
    canvas.Rectangle(client);
}

// The year in the upper part of the grid's area, the month below it; the dividing
// row is half the grid's bottom coordinate, not the grid's middle. Both are drawn on
// the solid white brush, each on an opaque white box, so the month blanks what of the
// year lies in the rows they share.
void RenderYearMonthWatermark(TCanvas& canvas, const QRect& grid, TDateTime date, const QFont& controlFont,
                              TColor yearColor, TColor monthColor)
{
    const int gridBottom = grid.y() + grid.height();
    const int gridRight = grid.x() + grid.width();
    const int middle = gridBottom / 2;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    canvas.Font = WatermarkFont(controlFont, 48, yearColor);
    canvas.DrawText(QString::number(year), RectLTRB(grid.x(), grid.y() + 6, gridRight, middle + 6), kWatermarkFlags);
    canvas.Font = WatermarkFont(controlFont, 90, monthColor);
    canvas.DrawText(QString::number(month), RectLTRB(grid.x(), middle, gridRight, gridBottom), kWatermarkFlags);
}

// Lays the picture out on the white work bitmap: stretched to its fitted rectangle,
// centred at its own size (cut on all sides when larger), or at the top-left corner.
void LayOutPicture(TBitmap& work, const QImage& picture, bool center, bool stretch)
{
    TCanvas& canvas = *work.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.FillRect(QRect(0, 0, work.Width(), work.Height()));
    if (stretch) {
        // A picture of height 0 has no fitted place: the rectangle stays empty and
        // nothing is drawn.
        QRect fitted;
        FitPictureRect(picture.width(), picture.height(), work.Width(), work.Height(), center, fitted);
        canvas.StretchDraw(fitted, picture);
    } else if (center) {
        canvas.DrawImage((work.Width() - picture.width()) / 2, (work.Height() - picture.height()) / 2, picture);
    } else {
        canvas.DrawImage(0, 0, picture);
    }
}

}  // namespace

void TChnCalendar::MatchScreenPixels()
{
    const qreal Ratio = devicePixelRatioF();
    FBackBitmap->setDevicePixelRatio(Ratio);
    FPictureBitmap->setDevicePixelRatio(Ratio);
}

// While a form applies its stored settings nothing can show the backdrop yet, and
// nearly every stored property would render it anew (a dozen times for the calendar
// window); so it is rendered once, for the state loading ends in.
void TChnCalendar::RenderBackgroundUnlessLoading()
{
    if (IsLoading()) {
        FBackgroundPending = true;
        return;
    }
    RenderBackground();
}

void TChnCalendar::RenderBackground()
{
    ++FRefreshCounts.RenderBackground;
    MatchScreenPixels();
    TCanvas& canvas = *FBackBitmap->Canvas();
    const QRect client(0, 0, width(), height());
    canvas.Font = TFont{font(), clWindowText, DEFAULT_CHARSET};
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.FillRect(client);
    if (FShowFrame) RenderFrame(canvas, client, FColorShowFrame);
    if (FShowBackYearMonth)
        RenderYearMonthWatermark(canvas, FDayGrid->geometry(), FDateTime, font(), FColorBackYear, FColorBackMonth);
    if (!FBackGround.HasGraphic()) {
        FPictureBitmap->setSize(0, 0);
        return;
    }
    // Laid out in the fast painting format (a fresh image, nothing converted); the
    // blend switches it to 24 bits.
    FPictureBitmap->setSize(0, 0);
    FPictureBitmap->setPixelFormat(pfDevice);
    FPictureBitmap->setSize(width(), height());
    LayOutPicture(*FPictureBitmap, FBackGround.Graphic, FCenter, FStretch);
    // The key is the work bitmap's top-left pixel: the white margin around a smaller
    // picture leaves the backdrop as it is.
    BlendBitmap(*FBackBitmap, *FPictureBitmap, QPoint(0, 0), FAlphaBlend, -1);
}

void TChnCalendar::Paint()
{
    // The backdrop is rendered when the state changes; painting only copies it. The
    // window moving to a screen of another pixel ratio is such a change.
    if (FBackBitmap->DevicePixelRatio() != devicePixelRatioF()) RenderBackground();
    if (QPainter* painter = Painter()) {
        TCanvas screen(painter);
        screen.Draw(0, 0, *FBackBitmap);
    }
}
