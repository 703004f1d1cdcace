// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The day of each of the 24 solar terms, Beijing time, for the years -849..2100,
// from SolarTermTable.generated.cpp (written by tools/gen_solar_terms on ERFA).

namespace chncalendar::lunar {

// Term numbers count from 小寒, the first term of a Gregorian year: 0 小寒, 1 大寒,
// 2 立春, ..., 23 冬至. Every term number in the program (the table, the names, the
// stems and branches) counts so; term 2M-2 of a year falls in month M, term 2M-1 too.
constexpr int kTermCount = 24;

// True and the Gregorian month and day of term `term` in Gregorian year `year`;
// false (nothing written) for a term outside 0..23 or a year outside -849..2100.
bool SolarTermDate(int year, int term, int& month, int& day);

// The term number (0..23, from 小寒) that falls on the given day, or -1.
int SolarTermOnDay(int year, int month, int day);

}  // namespace chncalendar::lunar
