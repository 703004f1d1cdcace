// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 即将到来 window: the personal dates and the official breaks of the coming year
// by date, each with its countdown (距妈妈生日还有3天, 距国庆节放假还有12天), and on a
// second page a year's 放假安排 at a glance (the breaks, their days and the make-up
// working days) from the schedule the calendar uses.
#include <QDate>
#include <QDialog>

namespace chncalendar::calendar::holidays {
class HolidaySchedule;
}
class QLabel;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace chncalendar::app {

class PersonalDates;

class UpcomingWindow : public QDialog {
    Q_OBJECT

public:
    UpcomingWindow(PersonalDates& dates, const calendar::holidays::HolidaySchedule& schedule,
                   QWidget* parent = nullptr);

    // The day the countdowns count from; today unless set (tests set it).
    void setToday(QDate today);
    // The schedule changed (a user's file was loaded).
    void setSchedule(const calendar::holidays::HolidaySchedule& schedule);

    // How far ahead the list looks.
    static constexpr int kHorizon_days = 366;

    QTabWidget* pages = nullptr;
    QTreeWidget* upcomingList = nullptr;
    QSpinBox* yearSpin = nullptr;
    QTreeWidget* breakList = nullptr;
    QLabel* breakNote = nullptr;

public slots:
    void refresh();

private:
    void fillUpcoming();
    void fillBreaks();

    PersonalDates& dates_;
    const calendar::holidays::HolidaySchedule* schedule_;
    QDate today_;
};

}  // namespace chncalendar::app
