// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/SeasonalDays.h"

#include <initializer_list>

#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"

namespace chncalendar::lunar {

namespace {

constexpr int kXiaozhi = 23;                              // 冬至
constexpr int kXiazhi = 11;                               // 夏至
constexpr int kLiqiu = 14;                                // 立秋
constexpr int kLichun = 2;                                // 立春
constexpr int kMangzhong = 10;                            // 芒种
constexpr int kXiaoshu = 12;                              // 小暑
constexpr int kStemBing = 2, kStemWu = 4, kStemGeng = 6;  // 丙 戊 庚
constexpr int kBranchWei = 7;                             // 未
constexpr std::int64_t kNone = INT64_MIN;

int YearOf(std::int64_t day)
{
    return civil::CivilFromDays(day).year;
}

// The days the calendar shows the terms of one year on: decoded once per year and
// thread, so a walk through the days asks the term table once a year. Two slots, by
// the year's parity: the counts of a day look at its year and the year before.
struct YearTermDays {
    int year = kFirstYear - 1;  // none yet
    bool covered = false;
    std::int64_t day[kTermCount] = {};
};

const YearTermDays& TermDaysOf(int year)
{
    thread_local YearTermDays slots[2];
    YearTermDays& decoded = slots[year & 1];
    if (decoded.year != year) {
        decoded.year = year;
        decoded.covered = year >= kFirstYear && year <= kLastYear;
        for (int term = 0; decoded.covered && term < kTermCount; ++term) {
            int month = 0, day = 0;
            SolarTermDate(year, term, month, day);
            decoded.day[term] = civil::DaysFromCivil(year, month, day);
        }
    }
    return decoded;
}

// The day the calendar shows term `term` of `year` on, or kNone outside the table.
std::int64_t TermDay(int year, int term)
{
    const YearTermDays& days = TermDaysOf(year);
    return days.covered ? days.day[term] : kNone;
}

// The first day on or after `from` whose stem (`cycle` 10) or branch (`cycle` 12) is
// `wanted`; days past the table's end still have their stems and branches.
std::int64_t FirstOnOrAfter(std::int64_t from, int wanted, int cycle)
{
    const int place = StemBranchOfDayNumber(from) % cycle;
    return from + (wanted - place + cycle) % cycle;
}

// `day` counted in a period that starts on `start` and runs `length` days.
bool Within(std::int64_t day, std::int64_t start, std::int64_t length)
{
    return day >= start && day < start + length;
}

}  // namespace

CountDay NineOfDay(std::int64_t day)
{
    if (!IsCoveredDay(day)) return {};
    constexpr int kNineDays = 9, kNines = 9;
    const int year = YearOf(day);
    for (const int solsticeYear : {year, year - 1}) {
        const std::int64_t solstice = TermDay(solsticeYear, kXiaozhi);
        if (solstice != kNone && Within(day, solstice, kNines * kNineDays)) {
            const int offset = static_cast<int>(day - solstice);
            return {offset / kNineDays + 1, offset % kNineDays + 1};
        }
    }
    return {};
}

CountDay FuOfDay(std::int64_t day)
{
    if (!IsCoveredDay(day)) return {};
    constexpr int kFuDays = 10;
    const int year = YearOf(day);
    const std::int64_t chu = FirstOnOrAfter(TermDay(year, kXiazhi), kStemGeng, 10) + 2 * kFuDays;  // third 庚
    const std::int64_t zhong = chu + kFuDays;                                                      // fourth
    const std::int64_t mo = FirstOnOrAfter(TermDay(year, kLiqiu), kStemGeng, 10);
    if (Within(day, chu, kFuDays)) return {0, static_cast<int>(day - chu) + 1};
    if (Within(day, zhong, mo - zhong)) return {1, static_cast<int>(day - zhong) + 1};
    if (Within(day, mo, kFuDays)) return {2, static_cast<int>(day - mo) + 1};
    return {};
}

int PentadOfDay(std::int64_t day)
{
    if (!IsCoveredDay(day)) return -1;
    constexpr int kPentadDays = 5, kPentadsPerTerm = 3;
    const int year = YearOf(day);
    for (int term = kTermCount - 1; term >= 0; --term) {
        const std::int64_t termDay = TermDay(year, term);
        if (termDay <= day) {
            const int pentad = static_cast<int>(day - termDay) / kPentadDays;
            return term * kPentadsPerTerm + (pentad < kPentadsPerTerm ? pentad : kPentadsPerTerm - 1);
        }
    }
    const std::int64_t solstice = TermDay(year - 1, kXiaozhi);  // the days before 小寒
    if (solstice == kNone) return -1;
    const int pentad = static_cast<int>(day - solstice) / kPentadDays;
    return kXiaozhi * kPentadsPerTerm + (pentad < kPentadsPerTerm ? pentad : kPentadsPerTerm - 1);
}

int PlumRainOnDay(std::int64_t day)
{
    if (!IsCoveredDay(day)) return -1;
    const int year = YearOf(day);
    if (day == FirstOnOrAfter(TermDay(year, kMangzhong), kStemBing, 10)) return 0;
    if (day == FirstOnOrAfter(TermDay(year, kXiaoshu), kBranchWei, 12)) return 1;
    return -1;
}

int SheDayOnDay(std::int64_t day)
{
    if (!IsCoveredDay(day)) return -1;
    constexpr int kFifth = 4;  // four cycles of ten days after the first
    const int year = YearOf(day);
    if (day == FirstOnOrAfter(TermDay(year, kLichun), kStemWu, 10) + kFifth * 10) return 0;
    if (day == FirstOnOrAfter(TermDay(year, kLiqiu), kStemWu, 10) + kFifth * 10) return 1;
    return -1;
}

}  // namespace chncalendar::lunar
