// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// 万年历 in the tray: an icon that shows today's lunar day, a menu to open the window,
// and the desktop notifications of personal dates: N days before (each event's own N,
// default 1: the first chance within those days, so a day the program was not running
// is made up for) and on the day. Each notification comes once; what was shown is kept
// in the settings, so a restart does not repeat it.
#include <QDate>
#include <QPixmap>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QMenu;
class QSettings;
class QSystemTrayIcon;

namespace chncalendar::app {

class PersonalDates;

class Reminders : public QObject {
    Q_OBJECT

public:
    Reminders(PersonalDates& dates, QSettings& settings, QObject* parent = nullptr);
    ~Reminders() override;

    // Shows the tray icon (where the desktop has a tray) with `menu`, and looks for due
    // reminders now and at each change of the day or of the events.
    void start(QMenu* menu);
    // Whether the icon is in the tray: then closing the window leaves 万年历 running.
    bool inTray() const;

    // The reminders due today that were not shown yet: shown now (as notifications,
    // where there is a tray) and remembered. Their titles, for the caller.
    QStringList remindNow();

    // The day taken as today; the system's unless set (tests set it).
    void setToday(QDate today);
    QDate today() const;

    // The texts of a reminder: "明天是妈妈生日" and its detail.
    struct Message {
        QString title;
        QString body;
    };
    static Message MessageFor(const QString& name, const QString& count, qint64 daysBefore, QDate day);
    // Where the notifications go: the tray icon's messages unless set (tests set it).
    // Without either nothing is shown, and nothing is taken as shown.
    void setNotifier(std::function<void(const Message&)> notifier);

    // The icon's picture: today's lunar day (初七), or the month's name on 初一.
    static QPixmap TrayPicture(QDate today, int size_px);
    static QString TrayLunarText(QDate today);

signals:
    void activated();

private:
    void updateIcon();
    void checkDay();

    PersonalDates& dates_;
    QSettings& settings_;
    QSystemTrayIcon* tray_ = nullptr;
    QTimer clock_;
    QDate today_;
    QDate iconDay_;
    std::function<void(const Message&)> notifier_;
};

}  // namespace chncalendar::app
