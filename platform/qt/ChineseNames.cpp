// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ChineseNames.h"

#include <QLocale>

namespace chncalendar::platform {

namespace {

const QLocale& ChineseLocale()
{
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}

}  // namespace

QString ChineseMonthName(int month)
{
    if (month < 1 || month > 12) return {};
    return ChineseLocale().monthName(month, QLocale::LongFormat);
}

QString ChineseDayName(int qtDayOfWeek)
{
    if (qtDayOfWeek < 1 || qtDayOfWeek > 7) return {};
    return ChineseLocale().dayName(qtDayOfWeek, QLocale::LongFormat);
}

}  // namespace chncalendar::platform
