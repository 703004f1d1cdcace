// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A month of the Chinese calendar as a plain Qt widget, in the manner of
// QCalendarWidget: a navigation bar of stock widgets (previous/next month and year,
// a month box, a year box, 今天, a 跳转 field for Gregorian or lunar dates) above a day
// grid painted with QPainter at whatever size and device pixel ratio it is given.
// Every cell comes from the pure month model (calendar/MonthModel.h).
//
// Dates are QDate's: proleptic Gregorian, no year 0 (astronomical year 0 is QDate
// year -1). The range is every date the calendar covers, -0849-01-01 .. 2100-12-31.
#include <functional>
#include <memory>

#include <QDate>
#include <QWidget>

#include "calendar/qt/CalendarView.h"

class QAction;

namespace chncalendar::widgets {

enum class CalendarStep;

class ChineseCalendarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(bool weekNumbersShown READ weekNumbersShown WRITE setWeekNumbersShown)
    Q_PROPERTY(bool navigationBarVisible READ isNavigationBarVisible WRITE setNavigationBarVisible)
    Q_PROPERTY(bool julianBeforeReform READ julianBeforeReform WRITE setJulianBeforeReform)

public:
    explicit ChineseCalendarWidget(QWidget* parent = nullptr);
    ~ChineseCalendarWidget() override;

    QDate selectedDate() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    void setMinimumDate(QDate date);
    void setMaximumDate(QDate date);
    // Clamped to the calendar's own range; the selection moves inside the new range.
    void setDateRange(QDate minimum, QDate maximum);

    int yearShown() const;
    int monthShown() const;

    Qt::DayOfWeek firstDayOfWeek() const;   // Qt::Sunday or Qt::Monday
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    bool weekNumbersShown() const;
    void setWeekNumbersShown(bool shown);
    bool isNavigationBarVisible() const;
    void setNavigationBarVisible(bool visible);

    // Dates before 1582-10-15 written as history books write them, in the Julian
    // calendar (on by default): Julian months before October 1582, which runs 1-4 and
    // 15-31. Off, every month is proleptic Gregorian. Only the display and the jump
    // field follow it: the QDate API is proleptic Gregorian either way. Pages, month
    // steps and the month and year boxes count the months as shown.
    bool julianBeforeReform() const;
    void setJulianBeforeReform(bool on);

    // The day marked as today; QDate::currentDate() unless set (tests set it).
    QDate today() const;
    void setToday(QDate date);

    // Official days off and make-up days drawn as badges; none when null. Not owned.
    void setHolidaySchedule(const calendar::holidays::HolidaySchedule* schedule);
    const calendar::holidays::HolidaySchedule* holidaySchedule() const;

    // Which days carry a person's own date, marked with a small dot: asked for each day
    // shown whenever the page changes, and again by refreshDayMarks(); none when unset.
    void setDayMarker(std::function<bool(QDate date)> marker);
    void refreshDayMarks();

    // The calendar shown, the schedule and today together: what a day panel beside
    // the widget follows (ChineseDayPanel::follow).
    const CalendarView& view() const;

    // 跳转到日期… (Ctrl+G) and 回到今天 (Ctrl+T), which work while the focus is in the
    // widget. A window may put them in its menus and widen their shortcut context to
    // the whole window (Qt::WindowShortcut): one action, so no key is bound twice.
    QAction* jumpAction() const;
    QAction* todayAction() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

public slots:
    void setSelectedDate(QDate date);
    // Years as QDate counts them, months as shown; the selection moves to the same day
    // of that month (its last day when it is shorter).
    void setCurrentPage(int year, int month);
    void showToday();
    void showNextMonth();
    void showPreviousMonth();
    void showNextYear();
    void showPreviousYear();
    // Puts the focus in the 跳转 field, its text selected; with `typed`, the text typed
    // elsewhere in the window that goes there, in place of what it held.
    void openJumpField(const QString& typed = {});

signals:
    void selectedDateChanged(QDate date);
    // Enter (which also opens the 跳转 field), or a double click, on a day.
    void activated(QDate date);
    void currentPageChanged(int year, int month);
    // A right click or the context menu key on a day (selected first), where its menu
    // would open.
    void dayMenuRequested(QDate date, QPoint globalPosition);
    void viewChanged(const CalendarView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeStep(CalendarStep step);
    void selectWritten(int year, int month, int day);
    void stepMonths(int months);
    void jumpTo(const QString& text);
    void changeView(const CalendarView& view);
    void refresh();

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace chncalendar::widgets
