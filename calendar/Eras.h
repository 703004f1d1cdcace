// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The historical eras (EraTable.h) as numbers and their texts: which era and which
// year of it a day is counted in, by one rule for every view, and the text that names
// them ([明]孝宗 朱祐樘 弘治元年).
#include <string>

namespace chncalendar::calendar::eras {

// The eras end with 1948 (the 37th year of 民国); from 1949 on a day has no era.
constexpr int kLastEraYear = 1948;
constexpr int kFirstYearWithoutEra = kLastEraYear + 1;

// The year an era counts a day in: its lunar year before 1912 (1900-01-15 lies in
// lunar year 1899, 光绪25年), its Gregorian year from 1912 on, when the Republic
// counted Gregorian years from 1 January.
int CountedYear(int gregorianYear, int lunarYear);

// An era and the year of it: `row` numbers the eras some year reaches, -1 for none;
// `year` counts from 1 (元年), and on from the years an era had already run before
// the row that continues it.
struct Era {
    int row = -1;
    int year = 0;
    friend bool operator==(const Era&, const Era&) = default;
};

// The era of a counted year (CountedYear): none before -2069 and from 1949 on.
Era EraOfYear(int countedYear);

// "[明]孝宗 朱祐樘 弘治元年", with the year in digits after the first (弘治2年), or in
// Chinese numerals (弘治二年) when `chineseNumerals`; empty for no era. An empty
// field of the table leaves its two blanks (民国 has no personal name).
std::string EraText(const Era& era, bool chineseNumerals = false);

}  // namespace chncalendar::calendar::eras
