// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// A window with ChineseCalendarWidget; the title follows the selected date.
#include <QApplication>

#include <chncalendar/calendar/qt/ChineseCalendarWidget.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    chncalendar::widgets::ChineseCalendarWidget calendar;
    QObject::connect(&calendar, &chncalendar::widgets::ChineseCalendarWidget::selectedDateChanged, &calendar,
                     [&calendar](QDate date) { calendar.setWindowTitle(date.toString(Qt::ISODate)); });
    calendar.setSelectedDate(QDate::currentDate());
    calendar.show();
    return app.exec();
}
