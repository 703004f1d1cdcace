// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/SolarTermMoments.h"

#include <algorithm>

#include "lunar/BitFields.h"
#include "lunar/CivilDay.h"
#include "lunar/SolarTermMomentTable.h"
#include "lunar/SolarTermTable.h"
#include "lunar/SolarTerms.h"

namespace chncalendar::lunar {

namespace {

namespace table = solar_term_moment_table;

// The minutes of the 24 terms of `year`, from its block's first year on.
void DecodeYear(int year, std::int64_t (&minutes)[table::kTerms])
{
    // The year is not checked here, so callers must keep it within the table. For 2024 the block
    // is (2024 + 849) / 16 = 179, whose first year is 2015.
    const int block = table::BlockOf(year);
    const int firstYear = table::FirstYearOfBlock(block);
    int astronomicalDay[table::kTerms];
    // The first-minute field counts from the astronomical day, so the word is unpacked directly;
    // SolarTermDate would put issued days in for some years.
    solar_term_table::UnpackYear(solar_term_table::kYearWords[firstYear - table::kFirstYear], astronomicalDay);
    const std::int64_t newYearDay = civil::DaysFromCivil(firstYear, 1, 1);
    for (int term = 0; term < table::kTerms; ++term) {
        std::int64_t minute = (newYearDay + astronomicalDay[term]) * kMinutesPerDay +
            bit_fields::ReadBits(table::kWords, table::FirstMinuteOffset(block, term), table::kFirstMinuteBits);
        // Each step is relative to the year before, so none can be skipped: 2024 adds nine steps
        // to 2015's minute, and a block's first year adds none.
        for (int later = 1; later <= year - firstYear; ++later)
            minute += table::kYear_minutes +
                bit_fields::Unbiased(
                          bit_fields::ReadBits(table::kWords, table::StepOffset(block, term, later), table::kStepBits),
                          table::kStepBits);
        minutes[term] = minute;
    }
}

SolarTermMoment MomentOf(int year, int term, std::int64_t minutes)
{
    int month = 0, day = 0;
    // The result can go unchecked because both callers pass only years and terms within the table.
    SolarTermDate(year, term, month, day);
    return {year, term, Moment{minutes}, civil::DaysFromCivil(year, month, day)};
}

}  // namespace

bool SolarTermMomentOf(int year, int term, SolarTermMoment& out)
{
    if (year < table::kFirstYear || year > table::kLastYear || term < 0 || term >= table::kTerms) return false;
    std::int64_t minutes[table::kTerms];
    DecodeYear(year, minutes);
    out = MomentOf(year, term, minutes[term]);
    return true;
}

std::vector<SolarTermMoment> SolarTermMomentsBetween(std::int64_t firstDay, std::int64_t lastDay)
{
    std::vector<SolarTermMoment> moments;
    // Clamping comes before the day numbers are turned into minutes, so even extreme arguments
    // cannot overflow the products or lastDay + 1.
    firstDay = std::max(firstDay, civil::DaysFromCivil(table::kFirstYear, 1, 1));
    lastDay = std::min(lastDay, civil::DaysFromCivil(table::kLastYear, 12, 31));
    if (lastDay < firstDay) return moments;
    // A term's moment lies within a day of its own year; the years around the range
    // are looked at, the calendar's years only.
    const int firstYear = std::max(table::kFirstYear, civil::CivilFromDays(firstDay).year - 1);
    const int lastYear = std::min(table::kLastYear, civil::CivilFromDays(lastDay).year + 1);
    // The end is exclusive: a moment at 00:00 after lastDay belongs to the next day, even when the
    // calendar shows its term on lastDay.
    const std::int64_t firstMinute = firstDay * kMinutesPerDay, endMinute = (lastDay + 1) * kMinutesPerDay;
    for (int year = firstYear; year <= lastYear; ++year) {
        std::int64_t minutes[table::kTerms];
        DecodeYear(year, minutes);
        // Years and terms are both walked upwards, so the result is in time order without sorting.
        for (int term = 0; term < table::kTerms; ++term)
            if (minutes[term] >= firstMinute && minutes[term] < endMinute)
                moments.push_back(MomentOf(year, term, minutes[term]));
    }
    return moments;
}

}  // namespace chncalendar::lunar
