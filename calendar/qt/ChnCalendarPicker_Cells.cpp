// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The day grid's cells: each is composed in FCellBitmap over the piece of the
// backdrop that lies under it, then reaches the grid in one copy.
#include <QPainter>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar/qt/ChnCalendarPicker_Drawing.h"
#include "lunar/Names.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ChineseNames.h"
#include "platform/qt/DesignPixels.h"

namespace lunar = chncalendar::lunar;
using chncalendar::platform::ChineseDayName;
using chncalendar::platform::DesignPixelSize;

namespace {

// The small plain font of the week numbers and the information cells: "宋体", 9 pt.
TFont SmallSongFont(TColor color)
{
    // Built anew each time: a font kept beyond the application's end outlives the
    // font cache it refers to.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(DesignPixelSize(9));
    return TFont{font, color, GB2312_CHARSET};
}

// Copies the finished cell onto the grid when it goes out of scope, so the cell
// reaches the screen even when a handler throws on the way.
class TCopyCellToGrid {
public:
    TCopyCellToGrid(TDrawGrid& grid, TBitmap& cell, QPoint at) : FGrid(grid), FCell(cell), FAt(at) {}
    ~TCopyCellToGrid()
    {
        if (QPainter* painter = FGrid.Painter()) {
            TCanvas screen(painter);
            screen.Draw(FAt.x(), FAt.y(), FCell);
        }
    }
    TCopyCellToGrid(const TCopyCellToGrid&) = delete;
    TCopyCellToGrid& operator=(const TCopyCellToGrid&) = delete;

private:
    TDrawGrid& FGrid;
    TBitmap& FCell;
    QPoint FAt;
};

void DrawVerticalRule(TCanvas& canvas, int x, int height, TColor color)
{
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = color;
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, height);
}

}  // namespace

void TChnCalendar::WeekDayCaption(int Column, bool Long, QString& Text)
{
    if (Long) {
        // The date serial Column: 1 is 1899-12-31, a Sunday. Qt counts Monday = 1 to
        // Sunday = 7.
        const int fromSunday = ((Column - 1) % 7 + 7) % 7;
        Text = ChineseDayName(fromSunday == 0 ? 7 : fromSunday);
        return;
    }
    const std::string_view Short = lunar::WeekdayShortName(Column - 1);  // column 1 is Sunday
    if (!Short.empty()) Text = QString::fromUtf8(Short.data(), static_cast<qsizetype>(Short.size()));
}

void TChnCalendar::GridDrawCell(QObject* Sender, int col, int row, QRect Rect, TGridDrawState State)
{
    Q_UNUSED(Sender);
    const QRect local(0, 0, Rect.width(), Rect.height());
    FCellBitmap->setDevicePixelRatio(FDayGrid->devicePixelRatioF());
    FCellBitmap->setSize(local.width(), local.height());
    TCanvas& canvas = *FCellBitmap->Canvas();
    canvas.Font = TFont{font(), clWindowText, DEFAULT_CHARSET};
    canvas.CopyRect(local, *FBackBitmap->Canvas(), Rect.translated(FDayGrid->x(), FDayGrid->y()));
    const TCopyCellToGrid copyWhenDone(*FDayGrid, *FCellBitmap, Rect.topLeft());

    // Text always lets the backdrop show between the letters.
    canvas.Brush.Style = bsClear;
    if (row == 0)
        DrawHeaderCell(canvas, col, local);
    else if (col == 0)
        DrawWeekNumberCell(canvas, row, local);
    else if (col >= 1 && col <= 7 && row <= 6)
        DrawDayColumnCell(canvas, col, row, local, State);
    // The spare column shows the backdrop only.
}

void TChnCalendar::DrawHeaderCell(TCanvas& canvas, int col, const QRect& local)
{
    const QRect textRect = RectLTRB(0, 0, local.width() - 2, local.height());
    QString text;
    if (col == 0) {
        if (FShowWeekNum) text = QStringLiteral("W");
    } else {
        WeekDayCaption(col, textRect.width() > 36, text);
    }
    if (col == 0)
        canvas.Font.Color = FColorWeekNum;
    else if (col == 1 || col == 7)
        canvas.Font.Color = FColorTitleWeekEnd;
    else
        canvas.Font.Color = FColorTitleWeek;
    if (!text.isEmpty()) canvas.DrawText(text, textRect, DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS);

    // Every header cell draws its part of the rule, so it runs across the whole row.
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = FColorTitleWeekLine;
    canvas.MoveTo(0, local.height() - 4);
    canvas.LineTo(local.width(), local.height() - 4);
    if (col == 0 && FShowWeekNum && FShowWeekNumLine)
        DrawVerticalRule(canvas, local.width() - 1, local.height(), FColorTitleWeekLine);
}

void TChnCalendar::DrawWeekNumberCell(TCanvas& canvas, int row, const QRect& local)
{
    if (!FShowWeekNum || row > 6 || FWeekNums[row].isEmpty()) return;
    canvas.Font = SmallSongFont(FColorWeekNum);
    canvas.DrawText(FWeekNums[row], local, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
    if (FShowWeekNumLine) DrawVerticalRule(canvas, local.width() - 1, local.height(), FColorTitleWeekLine);
}

void TChnCalendar::DrawDayColumnCell(TCanvas& canvas, int col, int row, const QRect& local, TGridDrawState State)
{
    // With HideSelection the current day shows its highlight only while the grid has
    // the focus.
    const bool selected = State.testFlag(gdSelected);
    const bool highlighted = selected && (!FHideSelection || State.testFlag(gdFocused));
    if (highlighted) {
        FillGradient(canvas, local, 256, FColorSelectedStart, FColorSelectedEnd, 0);
        canvas.Brush.Style = bsClear;
    }
    const int cell = (row - 1) * 7 + col;
    if (!FDays[cell].InMonth) return;
    if (cell >= kFirstInfoCell)
        DrawInfoCell(canvas, cell, local);
    else
        DrawDayCell(canvas, cell, local, selected, highlighted);
}

void TChnCalendar::DrawDayCell(TCanvas& canvas, int cell, const QRect& local, bool selected, bool highlighted)
{
    const TcnDateInf& info = FDays[cell];
    const int day = info.DayText.toInt();
    const int middle = local.height() / 2;

    // The day number stands on the cell's middle line...
    QString text = info.DayText;
    canvas.Font = TFont{FFontDate, info.DayColor, FFontDateCharset};
    bool defaultDraw = true;
    if (OnDrawDateCell) OnDrawDateCell(this, day, &canvas, local, selected, text, defaultDraw);
    if (defaultDraw) {
        canvas.Brush.Style = bsClear;
        canvas.DrawText(text, RectLTRB(2, 0, local.width() - 2, middle), DT_SINGLELINE | DT_CENTER | DT_BOTTOM | DT_END_ELLIPSIS);
    }

    // ...and the lunar text hangs from it.
    text = info.CellText;
    canvas.Font = TFont{FFontCnDate, info.CellColor, FFontCnDateCharset};
    defaultDraw = true;
    if (OnDrawCnDateCell) OnDrawCnDateCell(this, day, &canvas, local, selected, text, defaultDraw);
    if (!defaultDraw) return;  // the handler took over the line, frame included
    canvas.Brush.Style = bsClear;
    canvas.DrawText(text, RectLTRB(2, middle, local.width() - 2, local.height()), DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS);
    if (highlighted) {
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 1;
        canvas.Pen.Color = FColorSelectedFrame;
        canvas.Rectangle(local);
    }
}

void TChnCalendar::DrawInfoCell(TCanvas& canvas, int cell, const QRect& local)
{
    const QString& text = FDays[cell].DayText;
    if (text.isEmpty()) return;
    canvas.Font = SmallSongFont(cell == icConstellation ? FColorTitleConstellation : FColorTitleAnimalsYear);
    // The stem-branch and animal cells meet at the column boundary, so their texts read as one phrase.
    // No single-line flag: the bottom flag does nothing and the text starts at the top.
    const unsigned alignment = cell == icConstellation ? DT_CENTER : cell == icYearStemBranch ? DT_RIGHT : DT_LEFT;
    canvas.DrawText(text, local.adjusted(0, 8, 0, 0), DT_BOTTOM | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | alignment);
}

void TChnCalendar::RepaintGrid()
{
    FDayGrid->Refresh();
}
