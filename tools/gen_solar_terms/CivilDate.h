// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Days and dates for the astronomy: proleptic Gregorian calendar, astronomical years,
// a civil day counted by its Julian day number (the Julian date of its noon), and
// Beijing time (UTC+8). The calendar arithmetic is lunar/CivilDay.h's.
#include "lunar/CivilDay.h"

namespace chncalendar::astro {

using CivilDate = lunar::civil::Date;

// The Julian day number of a civil date (2000-01-01 is 2451545).
long DayNumberFromCivil(int year, int month, int day);
CivilDate CivilFromDayNumber(long day_number);

// The day number of the Beijing civil day that holds the instant `jd_ut`.
long BeijingDayNumber(double jd_ut);

// Seconds from `jd_ut` to the nearest Beijing midnight, positive when the instant is
// after it: how close a day boundary came to falling the other way.
double SecondsFromBeijingMidnight(double jd_ut);

// The instant `jd_ut` as a Beijing minute (lunar/Moment.h: minutes since 1899-12-30
// 00:00), rounded to the nearest.
long long BeijingMinute(double jd_ut);

}  // namespace chncalendar::astro
