// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The official days off: the built-in table against data/holidays_cn.tsv, working-day
// arithmetic, and schedules layered from user files. Dates are walked with
// std::chrono, independently of the calendar's own day arithmetic.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "calendar/HolidayNotices.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/QuotedText.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using holidays::Date;
using holidays::DayKind;
using holidays::HolidaySchedule;
namespace chrono = std::chrono;

// year_month_day keeps month and day in types of their own that become numbers only through an
// explicit cast to unsigned, hence the double casts. Callers pass sys_days, which converts to
// year_month_day implicitly, so a walked day or a sum of days turns into a calendar date here.
Date ToDate(const chrono::year_month_day& ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// %d reads decimal despite leading zeros and takes a year's minus sign too: "-3000-01-01" gives
// year -3000, month 1, day 1, as the later hyphens match those of the format. The count sscanf
// returns is not looked at, so the text must hold all three numbers.
Date ParseDate(const std::string& text) {
    Date date;
    std::sscanf(text.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day);
    return date;
}

// Pads to the YYYY-MM-DD form of the reference data, so the result can be looked up as a key of
// the fixture map. It does not validate: the impossible dates tested below print as they are,
// 2024-13-01 for instance.
std::string Text(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// What the reference data says of one listed day; the date itself is the key of the map that holds
// it.
struct FixtureDay {
    DayKind kind;
    std::string festival;
};

// Reads the reference rows keyed by date text, dropping the heading line and leaving the notice
// year unread. A file that cannot be opened gives an empty map, and a date listed twice gives one
// entry, so the caller has to check the size before relying on the content.
std::map<std::string, FixtureDay> ReadFixture() {
    std::ifstream in(CHN_DATA_DIR "/holidays_cn.tsv");
    std::string line;
    std::getline(in, line);
    std::map<std::string, FixtureDay> days;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string date, kind, festival, notice;
        std::getline(fields, date, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, festival, '\t');
        // Any kind other than 休 is taken as a make-up day, so a misspelt kind in the data would
        // show up as a mismatch with the schedule on a day off.
        days[date] = {kind == "休" ? DayKind::Off : DayKind::MakeUpWork, festival};
    }
    return days;
}

// Walks the days one by one and asks the schedule about each, so it catches both a listed day the
// schedule lacks and a day the schedule has but the data does not list.
TEST(HolidayTable, EveryDayOfTheNoticesAgreesWithTheReferenceData) {
    const std::map<std::string, FixtureDay> fixture = ReadFixture();
    ASSERT_EQ(fixture.size(), 830u);
    const HolidaySchedule schedule;
    int listed = 0;
    // The walk starts a month before the first notice year and ends a month after the last, so the
    // days on both sides where the schedule stops being known are covered too.
    for (chrono::sys_days day = chrono::sys_days(chrono::year(2003) / 12 / 1);
         day <= chrono::sys_days(chrono::year(2028) / 1 / 31); day += chrono::days(1)) {
        const Date date = ToDate(day);
        const unsigned weekday = chrono::weekday(day).c_encoding();
        const auto row = fixture.find(Text(date));
        const holidays::DayStatus status = schedule.StatusOn(date);
        SCOPED_TRACE(Text(date));
        if (row != fixture.end()) {
            ++listed;
            EXPECT_EQ(status.kind, row->second.kind);
            EXPECT_EQ(status.festival, row->second.festival);
            // For a listed day the kind alone decides: a make-up Sunday is a working day, and a
            // Monday off is not.
            EXPECT_EQ(status.working, row->second.kind == DayKind::MakeUpWork);
        } else {
            EXPECT_EQ(status.kind, DayKind::Normal);
            EXPECT_EQ(status.festival, "");
            // c_encoding counts from Sunday as 0 to Saturday as 6, so an unlisted day works
            // exactly from 1 to 5.
            EXPECT_EQ(status.working, weekday != 0 && weekday != 6);
        }
        // Known from the first notice's year to the last week of the last notice's.
        const bool known = date.year >= 2004 && (date.year < 2027 || (date.year == 2027 && (date.month < 12 || date.day < 25)));
        // A notice may also list days from 25 December of the year before, so those days need the
        // following year's notice as well. 2027-12-24 is known from the 2027 notice alone, while
        // 2027-12-25 waits for 2028's.
        EXPECT_EQ(status.known, known);
    }
    // The loop counts only rows it met. Reaching 830 shows that no row lies outside the walked
    // dates or has a date text the lookup could not match.
    EXPECT_EQ(listed, 830);
    EXPECT_EQ(schedule.NoticeYears().front(), 2004);
    EXPECT_EQ(schedule.NoticeYears().back(), 2027);
    EXPECT_EQ(schedule.NoticeYears().size(), 24u);
}

TEST(HolidaySchedule, KindTextsAndInvalidDates) {
    EXPECT_EQ(holidays::KindText(DayKind::Off), "休");
    EXPECT_EQ(holidays::KindText(DayKind::MakeUpWork), "班");
    EXPECT_EQ(holidays::KindText(DayKind::Normal), "");
    const HolidaySchedule schedule;
    // A month above the range, a month and a day of zero, and a day the month lacks: each must
    // give a plain, unknown, non-working answer instead of being rolled over to a neighbouring
    // date.
    for (const Date& bad : {Date{2024, 2, 30}, Date{2024, 13, 1}, Date{2024, 0, 1}, Date{2024, 1, 0}}) {
        const holidays::DayStatus status = schedule.StatusOn(bad);
        EXPECT_FALSE(status.known || status.working || status.kind != DayKind::Normal) << Text(bad);
        EXPECT_FALSE(schedule.NthWorkingDay(bad, 1).known);
        // The last day is valid here, so the invalid first day alone must bring the count to zero.
        EXPECT_EQ(schedule.CountWorkingDays(bad, {2024, 3, 1}).count, 0);
    }
}

// Both ends of the range are counted. February 2024 has 21 weekdays; the break from 10 to 17
// February takes away five of them, and the make-up Sundays 4 and 18 February add two, which gives
// 18.
TEST(HolidaySchedule, CountsWorkingDays) {
    struct Case {
        const char* first;
        const char* last;
        long long count;
        // Speaks for the whole range: a single day without its notices makes it false. The count
        // is still given then, with the normal week standing in for those days.
        bool known;
    };
    const Case cases[] = {
        {"2024-01-01", "2024-12-31", 251, true},
        {"2025-01-01", "2025-12-31", 248, true},  // 除夕 and 5月2日 added
        {"2024-02-01", "2024-02-29", 18, true},   // 春节, with 班 on 2/4 and 2/18
        {"2020-01-20", "2020-02-10", 10, true},   // 春节 2020, extended to 2/2
        {"2015-09-01", "2015-09-30", 21, true},   // 抗战胜利纪念日 9/3-9/5, 班 9/6
        {"2023-12-25", "2024-01-07", 9, true},    // 2023-12-30/31 off under the 2024 notice
        {"2000-01-01", "2027-12-31", 7036, false},
        {"2003-12-20", "2004-01-10", 14, false},
        {"2027-12-20", "2028-01-10", 16, false},
        {"2030-01-01", "2030-12-31", 261, false},
        {"2024-02-10", "2024-02-10", 0, true},    // one day off
        {"2024-02-18", "2024-02-18", 1, true},    // one make-up Sunday
        {"2024-03-02", "2024-03-01", 0, true},    // reversed: nothing
        {"-3000-01-01", "-2000-12-31", 261148, false},  // far outside: the weekday count alone
    };
    const HolidaySchedule schedule;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " .. " + c.last);
        const holidays::WorkingDayCount count = schedule.CountWorkingDays(ParseDate(c.first), ParseDate(c.last));
        EXPECT_EQ(count.count, c.count);
        EXPECT_EQ(count.known, c.known);
    }
}

// The starting day is not counted. From 2024-09-30 five steps forward pass over the break of 1 to
// 7 October, take 8 to 11 October as the first four, and end on the make-up Saturday, 12 October.
TEST(HolidaySchedule, FindsTheNthWorkingDay) {
    struct Case {
        const char* from;
        int n;
        const char* expected;
        // Covers the days passed over, not just the one reached: 2027-11-11 is a known day by
        // itself, but the count from 2000 that leads to it crosses years without a notice.
        bool known;
    };
    const Case cases[] = {
        {"2024-02-09", 1, "2024-02-18", true},   // across 春节 onto a make-up Sunday
        {"2024-02-18", -1, "2024-02-09", true},
        {"2024-02-08", 2, "2024-02-18", true},
        {"2023-12-29", 1, "2024-01-02", true},   // across the year end
        {"2024-01-02", -1, "2023-12-29", true},
        {"2024-09-30", 5, "2024-10-12", true},   // 国庆节, 班 on Saturday 10/12
        {"2019-04-30", 1, "2019-05-05", true},   // the adjusted 劳动节 2019
        {"2020-01-23", 1, "2020-02-03", true},   // the extended 春节 2020
        {"2024-05-06", -3, "2024-04-28", true},
        {"2024-02-10", 0, "2024-02-10", true},   // n = 0: the day itself, working or not
        {"2027-12-30", 1, "2027-12-31", false},  // the 2028 notice may still change it
        {"2030-01-04", 1, "2030-01-07", false},  // outside the notices: the normal week
        {"2000-01-01", 7000, "2027-11-11", false},
        {"2027-12-31", -7000, "2000-02-21", false},
    };
    const HolidaySchedule schedule;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " + " + std::to_string(c.n));
        const holidays::NthWorkingDayResult result = schedule.NthWorkingDay(ParseDate(c.from), c.n);
        EXPECT_EQ(Text(result.date), c.expected);
        EXPECT_EQ(result.known, c.known);
    }
}

// Far from the notices the search jumps whole weeks; the day it lands on must be the
// one counting gives, in either direction and across the coded years.
TEST(HolidaySchedule, NthWorkingDayAgreesWithTheCount) {
    const HolidaySchedule schedule;
    // The starts lie before, just before, within, just after and far from the notice years, and
    // the last one makes negative steps leave year 1 backwards.
    for (const char* from : {"1990-03-07", "2003-12-27", "2016-06-15", "2028-01-01", "2100-02-03", "0001-01-01"}) {
        // Five working days make one normal week, so 4, 5 and 6 fall on either side of a
        // whole-week jump. 9000 steps are at least some 34 years, enough to pass over all 24
        // notice years from 2003-12-27.
        for (const int n : {1, 4, 5, 6, 250, 2600, 9000, 100000, -1, -5, -6, -250, -2600, -9000, -100000}) {
            SCOPED_TRACE(std::string(from) + " + " + std::to_string(n));
            const Date start = ParseDate(from);
            const holidays::NthWorkingDayResult result = schedule.NthWorkingDay(start, n);
            // The count alone would not settle the day: five steps from a Friday in normal weeks
            // end on the next Friday, yet counting up to the Saturday or Sunday after it gives
            // five as well.
            EXPECT_TRUE(schedule.IsWorkingDay(result.date));
            const chrono::sys_days startDay{chrono::year(start.year) / start.month / start.day};
            const chrono::sys_days resultDay{chrono::year(result.date.year) / result.date.month / result.date.day};
            // The counted range leaves out the start and takes in the result. Going forward it
            // runs from the day after the start to the result, going back from the result to the
            // day before the start.
            const Date first = ToDate(n > 0 ? startDay + chrono::days(1) : resultDay);
            const Date last = ToDate(n > 0 ? resultDay : startDay - chrono::days(1));
            EXPECT_EQ(schedule.CountWorkingDays(first, last).count, n > 0 ? n : -n);
        }
    }
}

// The text mixes a heading, a comment line, a blank line and CRLF line ends, all of which the
// reader has to pass over without spoiling the last field of a row.
TEST(HolidaySchedule, AddsTheNoticesOfAFile) {
    HolidaySchedule schedule;
    std::string error;
    ASSERT_TRUE(schedule.AddNotices("date\tkind\tfestival\tnotice_year\r\n"
                                    "# 2028, as the user expects it\r\n"
                                    "2027-12-31\t休\t元旦\t2028\r\n"
                                    "2028-01-01\t休\t元旦\t2028\r\n"
                                    "\r\n"
                                    "2028-01-29\t班\t春节\t2028\r\n"
                                    "2028-02-10\t休\t新的节日\t2028\r\n",
                                    error))
        << error;
    EXPECT_TRUE(schedule.HasNotice(2028));
    const holidays::DayStatus newYearsEve = schedule.StatusOn(2027, 12, 31);
    EXPECT_EQ(newYearsEve.kind, DayKind::Off);
    EXPECT_EQ(newYearsEve.festival, "元旦");
    EXPECT_TRUE(newYearsEve.known);  // both deciding notices are there now
    // 2027-12-31 is a Friday and a working day under the built-in table, so the change comes from
    // the added 2028 notice reaching back into December.
    EXPECT_FALSE(newYearsEve.working);
    EXPECT_TRUE(schedule.StatusOn(2028, 1, 29).working);
    EXPECT_EQ(schedule.StatusOn(2028, 2, 10).festival, "新的节日");
    EXPECT_TRUE(schedule.StatusOn(2028, 6, 1).known);
    // Adding 2028 moves the unknown stretch one year on: from 25 December 2028 the days now wait
    // for a 2029 notice.
    EXPECT_FALSE(schedule.StatusOn(2028, 12, 25).known);
    EXPECT_FALSE(schedule.StatusOn(2029, 1, 1).known);
    EXPECT_EQ(schedule.StatusOn(2024, 2, 10).kind, DayKind::Off);  // the built-in years stay
}

TEST(HolidaySchedule, AFileReplacesTheNoticesOfItsYearsOnly) {
    HolidaySchedule schedule;
    std::string error;
    ASSERT_TRUE(schedule.AddNotices("2024-01-01\t休\t元旦\t2024\n2024-02-10\t休\t春节\t2024\n", error)) << error;
    EXPECT_EQ(schedule.StatusOn(2024, 2, 10).kind, DayKind::Off);
    EXPECT_EQ(schedule.StatusOn(2024, 2, 12).kind, DayKind::Normal);  // off in the built-in 2024 notice
    EXPECT_TRUE(schedule.StatusOn(2024, 2, 12).working);
    EXPECT_EQ(schedule.StatusOn(2024, 2, 18).kind, DayKind::Normal);  // its 班 is gone too
    EXPECT_EQ(schedule.StatusOn(2023, 12, 30).kind, DayKind::Normal);  // and its December dates
    EXPECT_EQ(schedule.StatusOn(2023, 10, 1).kind, DayKind::Off);      // 2023's notice stays
    EXPECT_EQ(schedule.StatusOn(2025, 1, 28).kind, DayKind::Off);
    // A second file layers on the first.
    ASSERT_TRUE(schedule.AddNotices("2024-02-12\t休\t春节\t2024\n", error)) << error;
    // Layering goes by whole years, not by days. The second file's 2024 notice replaces the first
    // file's, so 10 February, which it does not list, is an ordinary day again.
    EXPECT_EQ(schedule.StatusOn(2024, 2, 10).kind, DayKind::Normal);
    EXPECT_EQ(schedule.StatusOn(2024, 2, 12).kind, DayKind::Off);
}

TEST(HolidaySchedule, RefusesAMalformedFileAndKeepsWhatItHad) {
    const char* kBadFestival = "line 1: the festival must be a name of printable UTF-8 text, at most 64 bytes";
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"2028-01-01\t休\t元旦\n", "line 1: expected 4 tab-separated fields: date, kind, festival, notice_year"},
        {"2028-01-01\t休\t元旦\t2028\textra\n", "line 1: expected 4 tab-separated fields: date, kind, festival, notice_year"},
        {"2028-01-01 休 元旦 2028\n", "line 1: expected 4 tab-separated fields: date, kind, festival, notice_year"},
        {"# comment\n\n2028-02-30\t休\t春节\t2028\n",
         "line 3: bad date \"2028-02-30\" (YYYY-MM-DD, an existing date from year 1000)"},
        {"2028-1-01\t休\t元旦\t2028\n", "line 1: bad date \"2028-1-01\" (YYYY-MM-DD, an existing date from year 1000)"},
        {"+028-01-01\t休\t元旦\t2028\n", "line 1: bad date \"+028-01-01\" (YYYY-MM-DD, an existing date from year 1000)"},
        {"2028-01-01\t假\t元旦\t2028\n", "line 1: kind must be 休 or 班, not \"假\""},
        {"2028-01-03\t班\t元旦\t2028\n",
         "line 1: 班 on a weekday (2028-01-03): a make-up working day is a Saturday or Sunday"},
        {"2028-01-01\t休\t\t2028\n", kBadFestival},
        {"2028-01-01\t休\t\xff\xfe\t2028\n", kBadFestival},
        {"2028-01-01\t休\t\x1b[2J\t2028\n", kBadFestival},
        {"2028-01-01\t休\t春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节春节\t2028\n",
         kBadFestival},
        // Quoted fields show their control characters escaped (quoted_text::Quoted).
        {"2028-01-01\x1b]0;x\x07\t休\t元旦\t2028\n",
         "line 1: bad date \"2028-01-01\\x1B]0;x\\x07\" (YYYY-MM-DD, an existing date from year 1000)"},
        {"2028-01-01\t休\t元旦\t28\n", "line 1: bad notice year \"28\" (four digits)"},
        {"2028-01-01\t休\t元旦\t2029\n",
         "line 1: 2028-01-01 is not in the notice year 2029 (nor in the last week of the December before)"},
        {"2027-12-24\t休\t元旦\t2028\n",
         "line 1: 2027-12-24 is not in the notice year 2028 (nor in the last week of the December before)"},
        {"2028-01-01\t休\t元旦\t2028\n2028-01-02\t休\t元旦\t2028\n2028-01-01\t休\t元旦\t2028\n",
         "line 3: 2028-01-01 is listed twice (line 1)"},
        {"date\tkind\tfestival\tnotice_year\n2028-01-01\t休\t元旦\t2028\ndate\tkind\tfestival\tnotice_year\n",
         "line 3: bad date \"date\" (YYYY-MM-DD, an existing date from year 1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HolidaySchedule schedule;
        std::string error;
        EXPECT_FALSE(schedule.AddNotices(c.text, error));
        EXPECT_EQ(error, c.error);
        // Holds also where good rows come before the bad one, as in the text whose third line
        // repeats a date: a refused text leaves nothing of itself behind.
        EXPECT_FALSE(schedule.HasNotice(2028));
        EXPECT_EQ(schedule.StatusOn(2024, 2, 12).kind, DayKind::Off);
    }
    // A long field is quoted cut short, its start and its end kept.
    const auto repeated = [](int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += "休假";
        return text;
    };
    std::string error;
    EXPECT_FALSE(HolidaySchedule().AddNotices("2028-01-01\t" + repeated(40) + "\t元旦\t2028\n", error));
    // The cut counts characters, not bytes. Of 80 characters the first 42 stay, which is 21 pairs,
    // then the ellipsis, then the last 21, which begin in the middle of a pair and so with a lone
    // 假.
    EXPECT_EQ(error, "line 1: kind must be 休 or 班, not \"" + repeated(21) + "…假" + repeated(10) + "\"");
}

// The same refusals as parts, for a reader to word in its own language: which line,
// what is wrong, and the value (safe to show) or the number that goes with it.
TEST(HolidaySchedule, RefusalsSayTheLineWhatIsWrongAndTheValue)
{
    using holidays::NoticeError;
    using holidays::NoticeProblem;
    struct Case {
        const char* text;
        // The number depends on the problem: the notice year for a date outside it, the line of
        // the first listing for a date listed twice, and 0 otherwise. The value stays empty for a
        // wrong field count or a bad festival.
        NoticeError error;
    };
    const Case cases[] = {
        {"2028-01-01\t休\t元旦\n", {1, NoticeProblem::FieldCount, "", 0}},
        {"\n2028-02-30\t休\t春节\t2028\n", {2, NoticeProblem::BadDate, "2028-02-30", 0}},
        {"2028-01-03\t班\t元旦\t2028\n", {1, NoticeProblem::MakeUpDayOnWeekday, "2028-01-03", 0}},
        {"2028-01-01\t休\t元旦\t2028\n2028-01-02\tXX\x1b\t元旦\t2028\n", {2, NoticeProblem::BadKind, "XX\\x1B", 0}},
        // 70 characters: the first 42, an ellipsis and the last 21.
        {"2028-01-01\t休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假\t元旦\t2028\n",
         {1, NoticeProblem::BadKind, "休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假…假休假休假休假休假休假休假休假休假休假休假", 0}},
        {"2028-01-01\t休\t\t2028\n", {1, NoticeProblem::BadFestival, "", 0}},
        {"2028-01-01\t休\t元旦\t28\n", {1, NoticeProblem::BadNoticeYear, "28", 0}},
        {"2028-01-01\t休\t元旦\t2029\n", {1, NoticeProblem::DateOutsideNoticeYear, "2028-01-01", 2029}},
        {"2028-01-01\t休\t元旦\t2028\n2028-01-01\t休\t元旦\t2028\n",
         {2, NoticeProblem::DateListedTwice, "2028-01-01", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HolidaySchedule schedule;
        NoticeError error;
        ASSERT_FALSE(schedule.AddNotices(c.text, error));
        EXPECT_EQ(error.line, c.error.line);
        EXPECT_EQ(error.problem, c.error.problem);
        EXPECT_EQ(error.value, c.error.value);
        EXPECT_EQ(error.number, c.error.number);
        std::string english;
        EXPECT_FALSE(HolidaySchedule().AddNotices(c.text, english));
        // Ties the two forms of AddNotices together: the text one gives must be the wording of the
        // parts the other gives, so a change to either has to keep them in step.
        EXPECT_EQ(english, holidays::EnglishText(error));
    }
}

TEST(HolidaySchedule, ReadsAFile) {
    const std::filesystem::path folder = std::filesystem::path(CHN_BINARY_DIR) / "holiday_files";
    std::filesystem::create_directories(folder);
    const std::string good = (folder / "good.tsv").string();
    // The byte order mark is a literal of its own because a hex escape takes in all hex digits
    // that follow, and the d and a of "date" are such digits. The temporary stream closes at the
    // end of the statement, so the file is complete before it is read.
    std::ofstream(good, std::ios::binary) << "\xEF\xBB\xBF" "date\tkind\tfestival\tnotice_year\n2028-01-01\t休\t元旦\t2028\n";
    HolidaySchedule schedule;
    std::string error;
    ASSERT_TRUE(schedule.AddNoticesFromFile(good, error)) << error;
    EXPECT_EQ(schedule.StatusOn(2028, 1, 1).kind, DayKind::Off);

    const std::string missing = (folder / "missing.tsv").string();
    // Deduction turns the reasons into const char* whatever their length, so both pairs have the
    // same type, as the braced list requires.
    for (const auto& [unreadable, reason] :
         {std::pair{missing, "no such file or folder"}, std::pair{folder.string(), "it is a folder"}}) {
        HolidaySchedule untouched;
        EXPECT_FALSE(untouched.AddNoticesFromFile(unreadable, error));
        EXPECT_EQ(error, "cannot read " + quoted_text::Quoted(unreadable) + ": " + reason);
        EXPECT_FALSE(untouched.HasNotice(2028));
    }
    // The built-in data passes the same reader.
    EXPECT_TRUE(HolidaySchedule().AddNoticesFromFile(CHN_DATA_DIR "/holidays_cn.tsv", error)) << error;
}

}  // namespace
