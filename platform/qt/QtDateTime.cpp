// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/QtDateTime.h"

#include <cmath>

namespace chncalendar::platform {

namespace {

constexpr qint64 kJulianDayOfSerialDay0 = 2415019;  // 1899-12-30
constexpr double kMillisecondsPerDay = 86400000.0;

}  // namespace

QDateTime ToQDateTime(TDateTime value)
{
    // Far beyond any year a QDate holds (some two billion years): no cast overflows.
    if (!std::isfinite(value) || std::fabs(value) > 1e11) return {};
    // The integer part, truncated toward zero, is the day; the fraction's absolute
    // value the time of day (-1.25 is 1899-12-29 06:00).
    const double day = std::trunc(value);
    const auto milliseconds =
        static_cast<int>(std::min(std::round(std::fabs(value - day) * kMillisecondsPerDay), kMillisecondsPerDay - 1));
    const QDate date = QDate::fromJulianDay(kJulianDayOfSerialDay0 + static_cast<qint64>(day));
    if (!date.isValid()) return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(milliseconds));
}

TDateTime ToTDateTime(const QDateTime& value, TDateTime fallback)
{
    if (!value.isValid()) return fallback;
    const auto day = static_cast<double>(value.date().toJulianDay() - kJulianDayOfSerialDay0);
    const double time = value.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
    return day < 0 ? day - time : day + time;
}

}  // namespace chncalendar::platform
