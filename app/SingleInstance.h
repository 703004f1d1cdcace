// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// One 万年历 per user: a second start asks the running one to show its window, and
// ends. The running one holds a lock file named by the application ID in the user's
// runtime folder (so users of one machine do not meet); a later start that finds it
// held writes a request file beside it (with the day it was asked to show, if any),
// which the running one watches. Qt Core alone:
// a local socket would load Qt Network and its libraries, a tenth of the start-up.
#include <QDate>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace chncalendar::app {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `name`: a path without extension; the lock and the request file are made beside it.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);

    // True when another instance runs (holds the lock); it was asked to show its window,
    // at `day` when that is valid. False when none does: this one holds the lock from now on.
    bool askRunningInstanceToShow(QDate day = {});
    // Watches for later starts; false when it cannot (then each start runs on its own).
    bool listen();

    // The name for 万年历: its application ID in the user's runtime folder (the
    // temporary folder with the user's name where there is none).
    static QString NameFor(const QString& applicationId);

signals:
    // A later start asked to see the window; at `day` where it named one (else invalid).
    void showRequested(QDate day);

private:
    QString requestPath_;
    QLockFile lock_;
    QFileSystemWatcher watcher_;
};

}  // namespace chncalendar::app
