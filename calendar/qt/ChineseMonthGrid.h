// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The day grid of ChineseCalendarWidget: a weekday header and six rows of seven days
// (optionally a column of ISO week numbers), painted with QPainter at whatever size
// and device pixel ratio it has, from a month of the month model. It knows no dates
// of its own beyond the month it shows: clicks, keys and the wheel become requests
// that the widget carries out.
#include <bitset>
#include <functional>

#include <QWidget>

#include "calendar/MonthModel.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/MonthGridPainter.h"

namespace chncalendar::widgets {

// What a key or the wheel asks the widget to do with the selected day.
enum class CalendarStep {
    PreviousDay, NextDay, PreviousWeek, NextWeek,
    PreviousMonth, NextMonth, PreviousYear, NextYear,
    MonthStart, MonthEnd, Today,
};

class ChineseMonthGrid : public QWidget {
    Q_OBJECT

public:
    explicit ChineseMonthGrid(QWidget* parent = nullptr);

    void setMonth(calendar::month_model::Month month);
    const calendar::month_model::Month& month() const { return month_; }
    void setWeekNumbersShown(bool shown);
    bool weekNumbersShown() const { return weekNumbersShown_; }
    // The cells marked as days with a person's own date (a small dot each).
    void setMarkedCells(std::bitset<calendar::month_model::kCells> marked);
    std::bitset<calendar::month_model::kCells> markedCells() const { return marked_; }
    // The text of a day's tooltip; none when unset.
    void setToolTipProvider(std::function<QString(const calendar::month_model::MonthCell&)> provider);

    // Cell index (0..41) under a point of the grid, or -1.
    int cellAt(QPointF point) const;
    QRectF cellRect(int index) const;

    // The smallest cell that keeps both lines readable at 1x.
    static constexpr int kMinimumCellWidth = 44;
    static constexpr int kMinimumCellHeight = 40;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // Days by their day number (days since 1899-12-30), whatever calendar writes them.
    void dayClicked(qint64 dayNumber);
    void dayActivated(qint64 dayNumber);
    void stepRequested(CalendarStep step);
    void activateRequested();
    // The context menu key or a right click on a day (the selected day for the key),
    // where a menu for it would open.
    void dayMenuRequested(qint64 dayNumber, QPoint globalPosition);
    // Text typed on the grid that no key of the grid takes (digits of a date, say):
    // it belongs in the jump field.
    void textTyped(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    calendar::month_model::Month month_;
    bool weekNumbersShown_ = false;
    std::bitset<calendar::month_model::kCells> marked_;
    int wheelRemainder_ = 0;
    std::function<QString(const calendar::month_model::MonthCell&)> toolTipProvider_;
    calendar_colors::GridColors colors_;
    qint64 colorsPaletteKey_ = -1;  // the palette colors_ were worked out for
    MonthGridCache cache_;
};

}  // namespace chncalendar::widgets
