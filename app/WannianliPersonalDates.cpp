// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "WannianliPersonalDates.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include "EventDialog.h"
#include "EventListWindow.h"
#include "PersonalDates.h"
#include "Reminders.h"
#include "SessionAutostart.h"
#include "UpcomingWindow.h"
#include "WannianliWindow.h"

namespace chncalendar::app {

using namespace calendar::personal_dates;
using widgets::ChineseCalendarWidget;

namespace {

// Shows a window made once, or brings it forward.
void Present(QWidget* window)
{
    window->show();
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace

WannianliPersonalDates::WannianliPersonalDates(WannianliWindow& window, PersonalDates& dates, QSettings& settings)
    : QObject(&window), window_(window), dates_(dates)
{
    menu = new QMenu(QStringLiteral("纪念日(&E)"), &window);
    addAction =
        menu->addAction(QStringLiteral("添加纪念日(&A)…"), this, [this] { addOn(window_.calendar->selectedDate()); });
    addAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    listAction = menu->addAction(QStringLiteral("纪念日列表(&L)…"), this, [this] { Present(listWindow()); });
    listAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    upcomingAction = menu->addAction(QStringLiteral("即将到来(&U)…"), this, [this] { Present(upcomingWindow()); });
    upcomingAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    menu->addSeparator();
    autostartAction = menu->addAction(QStringLiteral("开机时启动并提醒(&S)"));
    autostartAction->setCheckable(true);
    autostartAction->setChecked(StartsWithSession());
    autostartAction->setVisible(SessionAutostartSupported());
    connect(autostartAction, &QAction::toggled, this, &WannianliPersonalDates::setStartsWithSession);
    window.Ui::WannianliWindow::menuBar->insertMenu(window.menuView->menuAction(), menu);

    reminders_ = new Reminders(dates, settings, this);
    connect(reminders_, &Reminders::activated, this, &WannianliPersonalDates::showWindow);
    trayMenu_ = new QMenu(&window);
    trayMenu_->addAction(QStringLiteral("打开万年历"), this, &WannianliPersonalDates::showWindow);
    trayMenu_->addAction(addAction);
    trayMenu_->addAction(listAction);
    trayMenu_->addAction(upcomingAction);
    trayMenu_->addSeparator();
    trayMenu_->addAction(autostartAction);
    trayMenu_->addAction(window.actionQuit);
    // In the tray, closing the window leaves 万年历 running; 退出 ends it (after the
    // window has closed and written its settings).
    connect(window.actionQuit, &QAction::triggered, this, [this] {
        if (reminders_->inTray()) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });

    connect(window.calendar, &ChineseCalendarWidget::dayMenuRequested, this,
            [this](QDate date, QPoint at) { dayMenu(date)->popup(at); });
}

WannianliPersonalDates::~WannianliPersonalDates() = default;

void WannianliPersonalDates::start()
{
    window_.calendar->setDayMarker([this](QDate date) { return dates_.hasEventOn(date); });
    connect(window_.calendar, &ChineseCalendarWidget::selectedDateChanged, this, &WannianliPersonalDates::refreshDay);
    connect(&dates_, &PersonalDates::changed, this, [this] {
        window_.calendar->refreshDayMarks();
        refreshDay();
    });
    refreshDay();
    reminders_->start(trayMenu_);
    if (reminders_->inTray()) QApplication::setQuitOnLastWindowClosed(false);
}

void WannianliPersonalDates::refreshDay()
{
    window_.dayPanel->setEventLines(dates_.linesOn(window_.calendar->selectedDate()));
    const QString error = dates_.loadError();
    if (!error.isEmpty()) window_.statusBar()->showMessage(error);
}

QMenu* WannianliPersonalDates::dayMenu(QDate date)
{
    auto* dayMenu = new QMenu(&window_);
    dayMenu->setAttribute(Qt::WA_DeleteOnClose);
    dayMenu->addAction(QStringLiteral("添加纪念日(&A)…"), this, [this, date] { addOn(date); });
    const std::vector<PersonalEvent>& events = dates_.events();
    for (const EventDay& day : dates_.eventDaysOn(date)) {
        const qint64 id = events[day.event].id;
        const QString name = QString::fromStdString(events[day.event].name);
        dayMenu->addSeparator();
        dayMenu->addAction(QStringLiteral("编辑“%1”…").arg(name), this, [this, id] { edit(id); });
        dayMenu->addAction(QStringLiteral("删除“%1”").arg(name), this, [this, id] { remove(id); });
    }
    dayMenu->addSeparator();
    dayMenu->addAction(listAction);
    return dayMenu;
}

void WannianliPersonalDates::addOn(QDate date)
{
    EventDialog dialog(dates_, date, &window_);
    dialog.exec();
}

void WannianliPersonalDates::edit(qint64 id)
{
    const PersonalEvent* event = dates_.find(id);
    if (event == nullptr) return;
    EventDialog dialog(dates_, *event, &window_);
    dialog.exec();
}

void WannianliPersonalDates::remove(qint64 id)
{
    const PersonalEvent* event = dates_.find(id);
    if (event == nullptr || !ConfirmRemoval(&window_, QString::fromStdString(event->name))) return;
    QString error;
    if (!dates_.remove(id, error)) window_.statusBar()->showMessage(error);
}

void WannianliPersonalDates::showWindow()
{
    Present(&window_);
}

EventListWindow* WannianliPersonalDates::listWindow()
{
    if (!listWindow_) listWindow_ = new EventListWindow(dates_, &window_);
    return listWindow_;
}

UpcomingWindow* WannianliPersonalDates::upcomingWindow()
{
    if (!upcomingWindow_) upcomingWindow_ = new UpcomingWindow(dates_, window_.holidaySchedule(), &window_);
    return upcomingWindow_;
}

void WannianliPersonalDates::setStartsWithSession(bool on)
{
    QString error;
    if (SetStartsWithSession(on, QCoreApplication::applicationFilePath(), error)) return;
    const QSignalBlocker quiet(autostartAction);
    autostartAction->setChecked(!on);
    window_.statusBar()->showMessage(error);
}

}  // namespace chncalendar::app
