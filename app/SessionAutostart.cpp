// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "SessionAutostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "ApplicationIds.h"

namespace chncalendar::app {

namespace {

// An argument of an Exec line (freedesktop.org's desktop entries, "The Exec key"): quoted
// when it holds a reserved character, with ", `, $ and \ escaped inside the quotes;
// then, the whole value being a string, each \ written twice.
QString ExecArgument(const QString& argument)
{
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool plain = std::none_of(argument.begin(), argument.end(), [](QChar c) { return kReserved.contains(c); });
    if (plain && !argument.isEmpty()) return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

#if defined(Q_OS_WIN)
const QString kRunKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
#endif

}  // namespace

QString SessionAutostartEntryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/%1.desktop").arg(QLatin1String(kWannianliApplicationId)));
}

QString SessionAutostartEntry(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Wannianli\n"
                          "Name[zh_CN]=万年历\n"
                          "Name[zh_TW]=萬年曆\n"
                          "Comment=Reminders of personal dates\n"
                          "Comment[zh_CN]=纪念日提醒\n"
                          "Exec=%1 --tray\n"
                          "Icon=%2\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(program), QLatin1String(kWannianliApplicationId));
}

#if defined(Q_OS_WIN)

bool SessionAutostartSupported()
{
    return true;
}

bool StartsWithSession()
{
    return QSettings(kRunKey, QSettings::NativeFormat).contains(QLatin1String(kWannianliApplicationId));
}

bool SetStartsWithSession(bool on, const QString& program, QString& error)
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    if (on)
        run.setValue(QLatin1String(kWannianliApplicationId),
                     QStringLiteral("\"%1\" --tray").arg(QDir::toNativeSeparators(program)));
    else
        run.remove(QLatin1String(kWannianliApplicationId));
    run.sync();
    if (run.status() == QSettings::NoError) return true;
    error = QStringLiteral("无法修改开机启动的设置");
    return false;
}

#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

bool SessionAutostartSupported()
{
    return true;
}

bool StartsWithSession()
{
    return QFile::exists(SessionAutostartEntryPath());
}

bool SetStartsWithSession(bool on, const QString& program, QString& error)
{
    const QString path = SessionAutostartEntryPath();
    if (!on) {
        if (!QFile::exists(path) || QFile::remove(path)) return true;
        error = QStringLiteral("无法删除 %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("无法写入 %1").arg(path);
        return false;
    }
    file.write(SessionAutostartEntry(program).toUtf8());
    if (file.commit()) return true;
    error = QStringLiteral("无法写入 %1").arg(path);
    return false;
}

#else

bool SessionAutostartSupported()
{
    return false;
}
bool StartsWithSession()
{
    return false;
}
bool SetStartsWithSession(bool, const QString&, QString& error)
{
    error = QStringLiteral("这个系统上不能设置开机启动");
    return false;
}

#endif

}  // namespace chncalendar::app
