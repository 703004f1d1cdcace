// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The selected day's facts beside (or under) a month grid: the day number large, then
// the date and weekday, how far from today, the lunar date, the stems-branches and
// animal, the constellation, the solar terms around it, festivals, the official
// schedule and, before 1949, the era; under them the day's 黄历 (ChineseAlmanacView),
// which comes right after the panel's first paint. Every line comes from day_details;
// the texts are selectable, the colours follow the palette (light or dark) with the
// grid's colour for each kind (CalendarColors), the sizes the font; all of it scrolls
// where the panel is shorter than it.
#include <QDate>
#include <QStringList>
#include <QWidget>

#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/CalendarView.h"

class QLabel;

namespace chncalendar::widgets {

class ChineseAlmanacView;
class ChineseCalendarWidget;

class ChineseDayPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)

public:
    explicit ChineseDayPanel(QWidget* parent = nullptr);

    // From now on the panel shows the day selected in `calendar`, with the calendar's
    // view (reckoning, schedule, today): the grid and the panel share one state.
    void follow(const ChineseCalendarWidget* calendar);

    QDate date() const { return date_; }
    const CalendarView& view() const { return view_; }

    // The person's own dates of the day (妈妈生日 · 60岁生日), one a line, shown under
    // the festivals; the caller keeps them in step with the date.
    void setEventLines(const QStringList& lines);

    // The texts shown, top to bottom, without the empty lines.
    QStringList lines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setDate(QDate date);
    // The calendar the dates are written in, the schedule named in the panel and the
    // day the relative days count from; a panel that follows a calendar gets it there.
    void setView(const CalendarView& view);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void applyLooks();
    void makeSelectable();

    QDate date_;
    CalendarView view_;
    calendar_colors::GridColors gridColours_;  // of the palette the looks were made for
    QStringList lines_;
    QStringList eventLines_;
    QList<QLabel*> labels_;  // the day number, then one per line, in order
    QWidget* content_ = nullptr;  // what scrolls: the lines and the almanac
    ChineseAlmanacView* almanac_ = nullptr;
    bool hasAlmanac_ = false;   // the date has one (the calendar's days)
    bool almanacWaits_ = true;  // for the first paint
    bool selectable_ = false;
};

}  // namespace chncalendar::widgets
