// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The personal dates in the 万年历 window: the 纪念日 menu (add, the list, 即将到来,
// starting with the session), the day's context menu in the grid (add, edit and delete
// the day's events), the grid's marks, the panel's lines, and the tray with its
// reminders. While 万年历 is in the tray, closing the window leaves it running there
// so the reminders come; 退出 ends it. The menus are there from the start; the store
// is first read by start(), which the program calls once its window is painted.
#include <QDate>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QSettings;

namespace chncalendar::app {

class EventListWindow;
class PersonalDates;
class Reminders;
class UpcomingWindow;
class WannianliWindow;

class WannianliPersonalDates : public QObject {
    Q_OBJECT

public:
    WannianliPersonalDates(WannianliWindow& window, PersonalDates& dates, QSettings& settings);
    ~WannianliPersonalDates() override;

    // The marks and the day's lines (the store's first read), the tray and the reminders.
    void start();
    Reminders& reminders() { return *reminders_; }

    // The menu of a day of the grid: add on it, edit or delete each of its events.
    QMenu* dayMenu(QDate date);

    // The windows, made on first use.
    EventListWindow* listWindow();
    UpcomingWindow* upcomingWindow();

    QMenu* menu = nullptr;
    QAction* addAction = nullptr;
    QAction* listAction = nullptr;
    QAction* upcomingAction = nullptr;
    QAction* autostartAction = nullptr;

public slots:
    void addOn(QDate date);
    void edit(qint64 id);
    void remove(qint64 id);
    // Shows the window: from the tray, or for a second start of the program.
    void showWindow();

private:
    void refreshDay();
    void setStartsWithSession(bool on);

    WannianliWindow& window_;
    PersonalDates& dates_;
    Reminders* reminders_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QPointer<EventListWindow> listWindow_;
    QPointer<UpcomingWindow> upcomingWindow_;
};

}  // namespace chncalendar::app
