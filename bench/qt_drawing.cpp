// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Speed of the calendar control's drawing: the primitives it composes its face with
// (a text cut with an ellipsis, the 256-band selection gradient of a day cell, the
// blend of a control-sized picture, the one-copy paint of the backdrop) and the
// control's own steps (rendering the backdrop with a picture, painting the control,
// composing one day cell).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar/qt/ChnCalendarPicker_Drawing.h"
#include "platform/DateRoutines.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/DesignPixels.h"
#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

// The benchmark's window on the control's private drawing steps (the class names
// this struct a friend; the tests have their own in their program).
struct TChnCalendarProbe {
    static void RenderBackground(TChnCalendar& c) { c.RenderBackground(); }
    static void GridDrawCell(TChnCalendar& c, int col, int row, QRect rect, TGridDrawState state)
    {
        c.GridDrawCell(c.FDayGrid, col, row, rect, state);
    }
    static TDrawGrid& Grid(TChnCalendar& c) { return *c.FDayGrid; }
};

namespace {

constexpr int kControlWidth = 313;
constexpr int kControlHeight = 253;

// A picture with no two neighbouring pixels alike and none of them the key colour
// but the corner.
QImage Pattern(int width, int height)
{
    QImage pattern(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pattern.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    return pattern;
}

// One line of a day cell's lower half, drawn as the cells draw it.
void DrawCellLine(benchmark::State& state, const QString& text)
{
    TBitmap cell;
    cell.setSize(40, 27);
    TCanvas& canvas = *cell.Canvas();
    canvas.Font.Font = QFont(QStringLiteral("宋体"));
    canvas.Font.Font.setPixelSize(DesignPixelSize(9));
    canvas.Brush.Style = bsClear;
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.DrawText(text, QRect(2, 13, 36, 14), DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS));
}

void BM_DrawTextEndEllipsis(benchmark::State& state) { DrawCellLine(state, QStringLiteral("中华人民共和国国庆节")); }
BENCHMARK(BM_DrawTextEndEllipsis)->Unit(benchmark::kMicrosecond);

void BM_DrawTextFitting(benchmark::State& state) { DrawCellLine(state, QStringLiteral("初十")); }
BENCHMARK(BM_DrawTextFitting)->Unit(benchmark::kMicrosecond);

void BM_SelectionGradient(benchmark::State& state)
{
    TBitmap cell;
    cell.setSize(40, 27);
    for (auto _ : state)
        benchmark::DoNotOptimize(FillGradient(*cell.Canvas(), QRect(0, 0, 40, 27), 256, 0x53AE00, 0x65D500, 0));
}
BENCHMARK(BM_SelectionGradient)->Unit(benchmark::kMicrosecond);

void BM_BlendControlSizedPicture(benchmark::State& state)
{
    TBitmap backdrop;
    backdrop.setSize(kControlWidth, kControlHeight);
    TBitmap picture;
    picture.setSize(kControlWidth, kControlHeight);
    picture.Canvas()->DrawImage(0, 0, Pattern(kControlWidth, kControlHeight));
    for (auto _ : state) BlendBitmap(backdrop, picture, QPoint(0, 0), 50, -1);
}
BENCHMARK(BM_BlendControlSizedPicture)->Unit(benchmark::kMicrosecond);

void BM_PaintBackdropCopy(benchmark::State& state)
{
    TBitmap backdrop;
    backdrop.setSize(kControlWidth, kControlHeight);
    backdrop.setPixelFormat(pf24bit);  // as it is once a picture has been blended in
    QImage screen(kControlWidth, kControlHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    TCanvas canvas(&painter);
    for (auto _ : state) canvas.Draw(0, 0, backdrop);
}
BENCHMARK(BM_PaintBackdropCopy)->Unit(benchmark::kMicrosecond);

// A control at its default size on 4 September 2009, as the calendar window has it.
struct TCalendarAtDefaultSize {
    TCalendarAtDefaultSize()
    {
        calendar.HandleNeeded();
        calendar.setDateTime(EncodeDate(2009, 9, 4));
    }
    TChnCalendar calendar;
};

void BM_RenderBackgroundWithPicture(benchmark::State& state)
{
    TCalendarAtDefaultSize control;
    control.calendar.setStretch(true);
    control.calendar.setBackGround(QPixmap::fromImage(Pattern(kControlWidth, kControlHeight)));
    for (auto _ : state) TChnCalendarProbe::RenderBackground(control.calendar);
}
BENCHMARK(BM_RenderBackgroundWithPicture)->Unit(benchmark::kMicrosecond);

void BM_PaintControl(benchmark::State& state)
{
    TCalendarAtDefaultSize control;
    control.calendar.setBackGround(QPixmap::fromImage(Pattern(kControlWidth, kControlHeight)));
    QImage screen(control.calendar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) control.calendar.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
}
BENCHMARK(BM_PaintControl)->Unit(benchmark::kMicrosecond);

// The selected day (a gradient, two lines and the frame) and a plain day.
void BM_DrawDayCell(benchmark::State& state)
{
    TCalendarAtDefaultSize control;
    TDrawGrid& grid = TChnCalendarProbe::Grid(control.calendar);
    const bool selected = state.range(0) != 0;
    const int col = selected ? 6 : 3;
    const QRect rect = grid.CellRect(col, 1);
    const TGridDrawState drawState = selected ? TGridDrawState(gdSelected) : TGridDrawState();
    for (auto _ : state) TChnCalendarProbe::GridDrawCell(control.calendar, col, 1, rect, drawState);
}
BENCHMARK(BM_DrawDayCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
