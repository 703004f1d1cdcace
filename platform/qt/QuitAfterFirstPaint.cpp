// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/QuitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace chncalendar::platform {

namespace {

class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QObject* parent, std::function<void()> work) : QObject(parent), work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The paint itself runs after this filter; the work once it is done.
            QTimer::singleShot(0, qApp, work_);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void QuitAfterFirstPaintIfAsked(QWidget& window)
{
    if (qgetenv("CHN_QUIT_AFTER_FIRST_PAINT") != "1")
        return;
    // The work the first paint queued for after it (the panel's 黄历, the personal
    // dates) is dropped: the process ends with the first picture, as the minimal
    // program's does, whatever the window does next.
    AfterFirstPaint(window, [] {
        QCoreApplication::exit(0);
        QCoreApplication::removePostedEvents(nullptr);
    });
}

void AfterFirstPaint(QWidget& window, std::function<void()> work)
{
    window.installEventFilter(new FirstPaintWatcher(&window, std::move(work)));
}

}  // namespace chncalendar::platform
