// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TDateTime to QDateTime and back: the day by its Julian day, so years before 1 (0 is
// 1 BC, which QDate calls -1) come out right; the time of day to the millisecond, the
// finest a QDateTime holds. The time is taken as it reads, in no time zone.
#include <QDateTime>

#include "platform/DateRoutines.h"

namespace chncalendar::platform {

// An invalid QDateTime for NaN, infinities and days no QDate holds.
QDateTime ToQDateTime(TDateTime value);
// The value of a valid date and time; `fallback` for an invalid one.
TDateTime ToTDateTime(const QDateTime& value, TDateTime fallback);

}  // namespace chncalendar::platform
