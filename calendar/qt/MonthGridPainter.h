// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Paints a month of the month model into a rectangle: the weekday header, the ISO
// week column when asked for, and every day cell (day number, lower line, today's
// ring, the selection, 休/班 badges, neighbour days dimmed). Sizes follow the cell
// size, so the same code draws a small grid and a full screen, at any pixel ratio.
#include <array>
#include <bitset>
#include <string_view>

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStaticText>

#include "calendar/MonthModel.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/CellDecorations.h"

class QPainter;

namespace chncalendar::widgets {

struct MonthGridLayout {
    QRectF header;
    QRectF weekColumn;   // empty: no week numbers
    QRectF days;         // six rows of seven cells
    double cellWidth = 0;
    double cellHeight = 0;

    // Header and cell sizes for a grid of `size`; the header takes a fixed share.
    static MonthGridLayout For(QSizeF size, bool weekNumbers);
    QRectF CellRect(int index) const;
    int CellAt(QPointF point) const;  // -1 outside the day cells
};

// What the grid keeps from one paint to the next. Texts shaped once per font: a grid
// shows few distinct texts (day numbers, lunar days, a few festivals), and shaping them
// again on every paint would cost more than drawing them; one slot per font the grid
// uses, and a slot forgets its texts when its font changes. And the selection box and
// today's ring, as images.
class MonthGridCache {
public:
    enum Slot { Header, DayNumber, LowerLine, WeekNumber, Badge, kSlotCount };
    const QStaticText& Prepared(Slot slot, const QFont& font, const QString& text);
    cell_decorations::DecorationCache& Decorations() { return decorations_; }

private:
    std::array<QFont, kSlotCount> fonts_;
    std::array<QHash<QString, QStaticText>, kSlotCount> texts_;
    cell_decorations::DecorationCache decorations_;
};

struct MonthGridPaintOptions {
    bool focusOnSelection = false;  // the grid has the keyboard focus
    std::bitset<calendar::month_model::kCells> marked;  // days with a person's own date: a small dot
};

void PaintMonthGrid(QPainter& painter, const MonthGridLayout& layout, const calendar::month_model::Month& month,
                    const calendar_colors::GridColors& colors, const QFont& baseFont,
                    const MonthGridPaintOptions& options, MonthGridCache& cache);

// The head of a weekday's column (0 Sunday .. 6 Saturday), short (日 一 …) or long (星期日 …).
std::string_view WeekdayHead(int weekday, bool longForm);

}  // namespace chncalendar::widgets
