// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// YYYY-MM-DD written and read back, the week of the year, and the UTF-8 reader.
#include "lunar/CivilDateText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lunar/Utf8.h"

using namespace chncalendar;

namespace {

using lunar::civil::Date;

TEST(CivilDateText, WritesAtLeastFourYearDigitsAndASignBeforeTheEra)
{
    const std::pair<Date, const char*> cases[] = {
        {{2024, 2, 10}, "2024-02-10"},          {{5, 3, 1}, "0005-03-01"},     {{0, 1, 1}, "0000-01-01"},
        {{-1, 12, 31}, "-0001-12-31"},          {{-849, 3, 1}, "-0849-03-01"}, {{12345, 10, 10}, "12345-10-10"},
        {{INT_MIN, 1, 1}, "-2147483648-01-01"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(lunar::civil::DateText(date), text);
        if (date.year == INT_MIN) continue;  // ten year digits are more than the reader takes
        Date read;
        ASSERT_TRUE(lunar::civil::ReadDateText(text, read)) << text;
        EXPECT_EQ(read, date) << text;
    }
    // No date, but written without overflowing the buffer.
    const std::string odd = lunar::civil::DateText({INT_MIN, INT_MIN, INT_MIN});
    EXPECT_EQ(odd, "-2147483648--2147483648--2147483648");
    EXPECT_LE(odd.size(), static_cast<std::size_t>(lunar::civil::kDateTextMaxChars));
}

TEST(CivilDateText, ReadsOnlyTheWholeForm)
{
    for (const char* text : {"", "2024", "2024-02", "2024-2-10", "2024-02-1", "024-02-10", " 2024-02-10", "2024-02-10 ",
                             "2024/02/10", "+2024-02-10", "--2024-02-10", "2024-02-10-", "9999999999-01-01"}) {
        Date read{7, 7, 7};
        EXPECT_FALSE(lunar::civil::ReadDateText(text, read)) << text;
        EXPECT_EQ(read, (Date{7, 7, 7})) << text;
    }
}

// The ISO 8601 week for Gregorian dates; a week the historical reckoning writes in
// Julian dates counts by the Julian year it is written in.
TEST(CivilDay, WeekOfTheYearAsTheCalendarWritesIt)
{
    using lunar::civil::Calendar;
    using lunar::civil::YearWeek;
    struct Case {
        Calendar calendar;
        Date julianOrGregorian;  // a date of the calendar asked
        YearWeek week;
    };
    for (const Case& c :
         {Case{Calendar::Gregorian, {2024, 12, 30}, {2025, 1}}, Case{Calendar::Gregorian, {2021, 1, 3}, {2020, 53}},
          Case{Calendar::Gregorian, {2027, 1, 4}, {2027, 1}}, Case{Calendar::Historical, {1500, 1, 1}, {1500, 1}},
          Case{Calendar::Historical, {1499, 12, 30}, {1500, 1}},   // its Thursday is 1500-01-02
          Case{Calendar::Historical, {1582, 10, 15}, {1582, 40}},  // the same week as the 4th
          Case{Calendar::Historical, {1582, 10, 18}, {1582, 41}},
          Case{Calendar::Historical, {1582, 10, 4}, {1582, 40}}}) {
        const std::int64_t day = lunar::civil::DaysFromDate(c.calendar, c.julianOrGregorian);
        EXPECT_EQ(lunar::civil::WeekOfYear(c.calendar, day), c.week) << lunar::civil::DateText(c.julianOrGregorian);
    }
}

TEST(Utf8, DecodesWellFormedTextAndOneReplacementPerBadSequence)
{
    EXPECT_TRUE(lunar::utf8::IsWellFormed("农历2027年正月初一"));
    std::u32string decoded;
    const std::string_view text = "a\xE4\xB8"
                                  "b\xFF\xC0\xAF中";
    for (std::size_t i = 0; i < text.size();) {
        const lunar::utf8::Character c = lunar::utf8::Decode(text.substr(i));
        decoded += c.code;
        i += c.bytes;
    }
    EXPECT_EQ(decoded, U"a\uFFFDb\uFFFD\uFFFD\uFFFD中");
    EXPECT_FALSE(lunar::utf8::IsWellFormed(text));
}

}  // namespace
