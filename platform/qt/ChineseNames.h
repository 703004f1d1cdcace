// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Month and weekday names in Chinese whatever the system's locale: every other text
// of the programs is Chinese, so a header reading "Monday" would be out of place.
#include <QString>

namespace chncalendar::platform {

// 一月 .. 十二月 for month 1..12; empty for any other number.
QString ChineseMonthName(int month);
// 星期一 .. 星期日 for Qt's day numbers, Monday = 1 .. Sunday = 7; empty otherwise.
QString ChineseDayName(int qtDayOfWeek);

}  // namespace chncalendar::platform
