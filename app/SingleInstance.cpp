// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace chncalendar::app {

namespace {

// The request: the moment it was made, then the day to show as a Julian day number
// (any year of the calendar, whatever reckoning the window writes dates in).
QByteArray Request(QDate day)
{
    QByteArray text = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    if (day.isValid()) text += QByteArray::number(day.toJulianDay()) + '\n';
    return text;
}

// The day a request names; invalid when it names none or cannot be read (a request
// file is anyone's to write in the user's runtime folder: a bad one only shows the window).
QDate RequestedDay(const QString& path)
{
    QFile request(path);
    if (!request.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = request.read(256).split('\n');
    bool number = false;
    const qint64 julianDay = lines.value(1).trimmed().toLongLong(&number);
    return number ? QDate::fromJulianDay(julianDay) : QDate();
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), requestPath_(name + QStringLiteral(".show")), lock_(name + QStringLiteral(".lock"))
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // A request file written anew may have been replaced: watch the new one.
        if (!watcher_.files().contains(requestPath_)) watcher_.addPath(requestPath_);
        emit showRequested(RequestedDay(requestPath_));
    });
}

QString SingleInstance::NameFor(const QString& applicationId)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return QDir(runtime).filePath(applicationId);
    const QString user = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    return QDir(QDir::tempPath()).filePath(applicationId + QLatin1Char('-') + user);
}

bool SingleInstance::askRunningInstanceToShow(QDate day)
{
    QDir().mkpath(QFileInfo(lock_.fileName()).absolutePath());
    // A lock left by an instance that ended without removing it names a process that
    // no longer runs: QLockFile takes it over.
    if (lock_.tryLock(0)) return false;
    if (lock_.error() != QLockFile::LockFailedError) return false;  // no lock to be had: run on
    QFile request(requestPath_);
    if (!request.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    request.write(Request(day));
    return true;
}

bool SingleInstance::listen()
{
    QFile request(requestPath_);
    if (!request.exists() && !request.open(QIODevice::WriteOnly)) return false;
    request.close();
    return watcher_.addPath(requestPath_);
}

}  // namespace chncalendar::app
