// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The holidays file a person can put in 万年历's data folder to add the notices of
// later years: holidays_cn.tsv in QStandardPaths::AppDataLocation, in the format of
// data/holidays_cn.tsv (see calendar/HolidaySchedule.h).
#include <QString>

#include "calendar/HolidaySchedule.h"

namespace chncalendar::calendar::holidays {
class HolidaySchedule;
struct NoticeError;
}  // namespace chncalendar::calendar::holidays

namespace chncalendar::widgets {

// AppDataLocation/holidays_cn.tsv (the folder need not exist).
QString UserHolidayFilePath();

// A file larger than this is not a holidays file (a notice is a few hundred bytes a
// year), and is refused before it is read: the bound chncal --holidays keeps too.
constexpr qint64 kMaxUserHolidayFileBytes = static_cast<qint64>(calendar::holidays::kMaxNoticeFileBytes);

// Layers the notices of the file at `path` over `schedule`. True when they were added
// or there is no such file; false when the file cannot be read or a line is malformed:
// `error` is one line in Chinese naming the file and why (for a line, its number and
// what is wrong there), and the schedule is left as it was.
bool LoadUserHolidayFile(calendar::holidays::HolidaySchedule& schedule, const QString& path, QString& error);

// What is wrong with a line of the file, in Chinese: 第3行：类型应为“休”或“班”，不是“XX”.
QString ChineseText(const calendar::holidays::NoticeError& error);

}  // namespace chncalendar::widgets
