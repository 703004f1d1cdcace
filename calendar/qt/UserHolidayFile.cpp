// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/UserHolidayFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>

#include "calendar/HolidayNotices.h"
#include "calendar/HolidaySchedule.h"

namespace chncalendar::widgets {

namespace holidays = calendar::holidays;

namespace {

// Reads a notices file from disk, hands its bytes to the schedule's AddNotices, and turns a
// failure of either step into one line of Chinese text. LoadUserHolidayFile settles the file's own
// problems first (absent, unreadable, too large), so the schedule is touched only once the text is
// in memory. A refusal comes back as a NoticeError, which ChineseText words by its problem code.
// `error` is written only on the paths that return false.
QString Quoted(const holidays::NoticeError& error)
{
    return QStringLiteral("“%1”").arg(QString::fromStdString(error.value));
}

// Why a file that exists cannot be read, as a person can mend it.
QString UnreadableReason(const QFileInfo& file)
{
    // The folder test comes first: a folder can be readable, and would then pass the permission
    // test and get only the vague last message.
    if (file.isDir()) return QStringLiteral("这是文件夹，不是文件");
    if (!file.isReadable()) return QStringLiteral("没有读取权限");
    return QStringLiteral("无法读取");
}

}  // namespace

QString UserHolidayFilePath()
{
    // Only joins the path; nothing is created or looked up here.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("holidays_cn.tsv"));
}

QString ChineseText(const holidays::NoticeError& error)
{
    using holidays::NoticeProblem;
    QString what;
    // There is no default case, so a compiler that checks enum switches can point out a problem
    // without a text; at run time such a value would give the line number and an empty reason.
    switch (error.problem) {
    case NoticeProblem::FieldCount: what = QStringLiteral("应有以制表符分隔的4栏：日期、类型、节日、通知年份"); break;
    case NoticeProblem::BadDate:
        what = QStringLiteral("日期%1有误（应为YYYY-MM-DD，1000年以后实有的日期）").arg(Quoted(error));
        break;
    case NoticeProblem::MakeUpDayOnWeekday:
        what =
            QStringLiteral("%1是工作日，调休上班的“班”只能在星期六或星期日").arg(QString::fromStdString(error.value));
        break;
    case NoticeProblem::BadKind: what = QStringLiteral("类型应为“休”或“班”，不是%1").arg(Quoted(error)); break;
    case NoticeProblem::BadFestival:
        what = QStringLiteral("节日名称应为可显示的文字，不超过%1字节").arg(holidays::kMaxFestivalBytes);
        break;
    case NoticeProblem::BadNoticeYear:
        what = QStringLiteral("通知年份%1有误（应为四位数字）").arg(Quoted(error));
        break;
    case NoticeProblem::DateOutsideNoticeYear:
        // `number` is the notice year here, but the earlier line's number for DateListedTwice
        // below.
        what = QStringLiteral("%1不在%2年的通知之内（也不在其前一年12月的最后一周）")
                   .arg(QString::fromStdString(error.value))
                   .arg(error.number);
        break;
    case NoticeProblem::DateListedTwice:
        what = QStringLiteral("%1重复列出（第%2行已有）").arg(QString::fromStdString(error.value)).arg(error.number);
        break;
    case NoticeProblem::TooManyFestivalNames: what = QStringLiteral("不同的节日名称太多"); break;
    }
    // The free text goes in last: a % sequence quoted from the file is then not taken for a marker
    // by a later arg().
    return QStringLiteral("第%1行：%2").arg(error.line).arg(what);
}

// Read through QFile rather than by name in the pure core, so any file name works on
// every platform.
bool LoadUserHolidayFile(holidays::HolidaySchedule& schedule, const QString& path, QString& error)
{
    const QFileInfo info(path);
    // exists() follows symbolic links, so a dangling link also counts as no file.
    if (!info.exists()) return true;
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        // The two-string arg() fills both markers in one pass, so a file name containing %2 stays
        // as it is.
        error = QStringLiteral("%1：%2").arg(name, UnreadableReason(info));
        return false;
    }
    // A device or a huge file is not read whole: at most one byte past the limit.
    const QByteArray text = file.read(kMaxUserHolidayFileBytes + 1);
    // A file of exactly the limit passes; the one extra byte asked for is what reveals a longer
    // one.
    if (text.size() > kMaxUserHolidayFileBytes) {
        error = QStringLiteral("%1：文件太大（超过%2 MB），不是节假日文件")
                    .arg(name)
                    .arg(kMaxUserHolidayFileBytes / (1024 * 1024));
        return false;
    }
    holidays::NoticeError refused;
    if (schedule.AddNotices(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), refused))
        return true;
    error = QStringLiteral("%1：%2").arg(name, ChineseText(refused));
    return false;
}

}  // namespace chncalendar::widgets
