// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/SolarTerms.h"

#include <cstdint>

#include "lunar/CivilDay.h"
#include "lunar/SolarTermTable.h"

namespace chncalendar::lunar {

namespace {

namespace table = solar_term_table;

// Terms whose day in the calendars actually issued differs from the astronomical day
// (the astronomy puts them one day off); the official tables keep the issued day.
struct IssuedTermDay {
    int year;
    int term;
    int month;
    int day;
};
constexpr IssuedTermDay kIssuedTermDays[] = {
    {1912, 21, 11, 23},  // 小雪
    {1913, 17, 9, 24},   // 秋分
    {1917, 22, 12, 7},   // 大雪
    {1927, 16, 9, 8},    // 白露
    {1928, 11, 6, 21},   // 夏至
};
constexpr int kFirstIssuedYear = 1912;
constexpr int kLastIssuedYear = 1928;

std::uint64_t YearWord(int year) { return table::kYearWords[year - table::kFirstYear]; }

// One year's terms, by term and by day of the year. A walk through the days (a calendar
// page, a day-by-day table) decodes each year once and then answers with one load; a
// single lookup costs one decoding of 24 terms. Per thread, so no locking.
struct TermsByDay {
    // Room for any day a table word can name, so that no word reads past the end.
    static constexpr int kDaySlots =
        (1 << table::kFirstTermBits) + (kTermCount - 1) * table::kLongestGap_days;

    int year = table::kFirstYear - 1;            // none yet
    std::int16_t term_day[kTermCount] = {};      // day of the year of each term
    std::int8_t term_plus_one_on_day[kDaySlots] = {};  // 0 on a day without a term

    void Decode(int new_year) {
        for (const std::int16_t day : term_day) term_plus_one_on_day[day] = 0;
        int day_of_year[kTermCount];
        table::UnpackYear(YearWord(new_year), day_of_year);
        if (new_year >= kFirstIssuedYear && new_year <= kLastIssuedYear) {
            for (const IssuedTermDay& issued : kIssuedTermDays)
                if (issued.year == new_year)
                    day_of_year[issued.term] = civil::DayOfYear(new_year, issued.month, issued.day);
        }
        for (int term = 0; term < kTermCount; ++term) {
            term_day[term] = static_cast<std::int16_t>(day_of_year[term]);
            term_plus_one_on_day[term_day[term]] = static_cast<std::int8_t>(term + 1);
        }
        year = new_year;
    }
};

const TermsByDay& TermsByDayOf(int year) {
    thread_local TermsByDay decoded;
    if (decoded.year != year) decoded.Decode(year);
    return decoded;
}

}  // namespace

bool SolarTermDate(int year, int term, int& month, int& day) {
    if (term < 0 || term >= kTermCount || year < table::kFirstYear || year > table::kLastYear)
        return false;
    const civil::Date date = civil::FromDayOfYear(year, TermsByDayOf(year).term_day[term]);
    month = date.month;
    day = date.day;
    return true;
}

int SolarTermOnDay(int year, int month, int day) {
    if (year < table::kFirstYear || year > table::kLastYear || !civil::IsDate(year, month, day))
        return -1;
    return TermsByDayOf(year).term_plus_one_on_day[civil::DayOfYear(year, month, day)] - 1;
}

}  // namespace chncalendar::lunar
