// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The month model: where a month's days stand under either week start, the lower
// line's priority, today and the selection, the neighbouring months' days, the ISO
// week of each row, the Moon's phases, the months at the ends of the calendar, and the historical
// reckoning's Julian months and October 1582.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/HolidaySchedule.h"
#include "calendar/MonthModel.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using month_model::BuildMonth;
using month_model::CivilDate;
using month_model::Month;
using month_model::MonthRequest;
using month_model::WeekStart;

Month MonthOf(int year, int month, WeekStart start = WeekStart::Sunday, int selectedDay = 1, CivilDate today = {}) {
    MonthRequest request;
    request.year = year;
    request.month = month;
    request.selectedDay = selectedDay;
    request.weekStart = start;
    request.today = today;
    return BuildMonth(request);
}

struct Placement {
    int year, month;
    WeekStart start;
    int firstIndex;  // cell of the 1st
    int lastIndex;   // cell of the month's last day
};

// Months whose 1st falls on every weekday, under both week starts.
class MonthPlacement : public testing::TestWithParam<Placement> {};

TEST_P(MonthPlacement, DaysStandFromTheFirstsWeekdayAndTheGridRunsDayAfterDay) {
    const Placement& p = GetParam();
    const Month month = MonthOf(p.year, p.month, p.start);
    EXPECT_EQ(month.FirstInMonthCell(), p.firstIndex);
    EXPECT_EQ(month.LastInMonthCell(), p.lastIndex);
    for (int i = 0; i < month_model::kCells; ++i) {
        const auto& cell = month.cells[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell.inMonth, i >= p.firstIndex && i <= p.lastIndex) << i;
        EXPECT_EQ(cell.dayNumber, month.cells[0].dayNumber + i);
        EXPECT_EQ(cell.weekend, cell.weekday == 0 || cell.weekday == 6);
        EXPECT_EQ(month_model::ColumnOfWeekday(cell.weekday, p.start), i % 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWeekday, MonthPlacement,
    testing::Values(Placement{2009, 11, WeekStart::Sunday, 0, 29},   // Sunday 1st, 30 days
                    Placement{2009, 11, WeekStart::Monday, 6, 35},
                    Placement{2026, 6, WeekStart::Sunday, 1, 30},    // Monday
                    Placement{2026, 6, WeekStart::Monday, 0, 29},
                    Placement{2009, 9, WeekStart::Sunday, 2, 31},    // Tuesday
                    Placement{2026, 4, WeekStart::Sunday, 3, 32},    // Wednesday
                    Placement{2026, 1, WeekStart::Monday, 3, 33},    // Thursday
                    Placement{2015, 2, WeekStart::Sunday, 0, 27},    // Sunday, 28 days: four rows
                    Placement{2026, 5, WeekStart::Sunday, 5, 35},    // Friday
                    Placement{2025, 3, WeekStart::Sunday, 6, 36},    // Saturday, 31 days: six rows
                    Placement{2025, 3, WeekStart::Monday, 5, 35}));

TEST(MonthModel, NeighbourDaysCarryTheirOwnDatesAndLunarFacts) {
    const Month month = MonthOf(2024, 2);  // 1 February 2024 is a Thursday
    EXPECT_EQ(month.cells[0].date, (CivilDate{2024, 1, 28}));
    EXPECT_FALSE(month.cells[0].inMonth);
    EXPECT_EQ(month.cells[0].lunarDayText, "十八");
    EXPECT_EQ(month.cells[41].date, (CivilDate{2024, 3, 9}));
    EXPECT_EQ(month.cells[41].lunarDayText, "廿九");
}

TEST(MonthModel, LowerLineByPriority) {
    const Month month = MonthOf(2024, 2);
    struct Case {
        int day;
        const char* text;
        TDayCellTextKind kind;
    };
    for (const Case& c : {Case{10, "春节", TDayCellTextKind::LunarHoliday},  // also 初一
                          Case{4, "立春", TDayCellTextKind::SolarTerm},
                          Case{14, "情人节", TDayCellTextKind::Holiday},
                          Case{9, "除夕", TDayCellTextKind::LunarHoliday},
                          Case{11, "初二", TDayCellTextKind::LunarDay}}) {
        const auto& cell = month.cells[static_cast<std::size_t>(month.CellOf({2024, 2, c.day}))];
        EXPECT_EQ(cell.lower.Text, c.text) << c.day;
        EXPECT_EQ(cell.lower.Kind, c.kind) << c.day;
    }
    const Month march = MonthOf(2024, 3);  // 10 March 2024 is 二月初一
    const auto& first = march.cells[static_cast<std::size_t>(march.CellOf({2024, 3, 10}))];
    EXPECT_EQ(first.lower.Text, "二月");
    EXPECT_EQ(first.lower.Kind, TDayCellTextKind::LunarMonth);
    const Month leap = MonthOf(2025, 7);  // 25 July 2025 begins the leap sixth month
    EXPECT_EQ(leap.cells[static_cast<std::size_t>(leap.CellOf({2025, 7, 25}))].lower.Text, "闰六");
}

TEST(MonthModel, TodayAndSelectionAreMarkedOnTheirOwnCells) {
    const Month month = MonthOf(2026, 12, WeekStart::Sunday, 31, {2026, 12, 15});
    const int today = month.CellOf({2026, 12, 15}), selected = month.CellOf({2026, 12, 31});
    for (int i = 0; i < month_model::kCells; ++i) {
        EXPECT_EQ(month.cells[static_cast<std::size_t>(i)].today, i == today);
        EXPECT_EQ(month.cells[static_cast<std::size_t>(i)].selected, i == selected);
    }
    // Today in a neighbouring month's days is still marked.
    const Month january = MonthOf(2027, 1, WeekStart::Sunday, 1, {2026, 12, 30});
    EXPECT_TRUE(january.cells[static_cast<std::size_t>(january.CellOf({2026, 12, 30}))].today);
    // A selected day past the month's end is its last day.
    EXPECT_EQ(MonthOf(2026, 2, WeekStart::Sunday, 31).title.selected, (CivilDate{2026, 2, 28}));
}

// Every row shows the week of its Monday, rows holding only the next month's days
// too; a row the historical reckoning writes in Julian dates counts by the Julian
// year it shows.
TEST(MonthModel, EveryRowShowsTheWeekOfItsMonday)
{
    struct Case {
        int year, month;
        WeekStart start;
        lunar::civil::Calendar calendar;
        std::array<int, 6> weeks;
    };
    using lunar::civil::Calendar;
    for (const Case& c : {Case{2009, 9, WeekStart::Sunday, Calendar::Gregorian, {36, 37, 38, 39, 40, 41}},
                          Case{2009, 11, WeekStart::Sunday, Calendar::Gregorian, {45, 46, 47, 48, 49, 50}},
                          Case{2009, 11, WeekStart::Monday, Calendar::Gregorian, {44, 45, 46, 47, 48, 49}},
                          Case{2026, 3, WeekStart::Sunday, Calendar::Gregorian, {10, 11, 12, 13, 14, 15}},
                          Case{2021, 1, WeekStart::Monday, Calendar::Gregorian, {53, 1, 2, 3, 4, 5}},
                          Case{2015, 2, WeekStart::Sunday, Calendar::Gregorian, {6, 7, 8, 9, 10, 11}},
                          // The last row holds only January 2027: week 1.
                          Case{2026, 12, WeekStart::Sunday, Calendar::Gregorian, {49, 50, 51, 52, 53, 1}},
                          // Julian January 1500 begins on a Wednesday: its first row is week 1
                          // of the Julian 1500, not week 2 of the Gregorian dates ten days on.
                          Case{1500, 1, WeekStart::Monday, Calendar::Historical, {1, 2, 3, 4, 5, 6}},
                          Case{1500, 1, WeekStart::Monday, Calendar::Gregorian, {1, 2, 3, 4, 5, 6}}}) {
        MonthRequest request;
        request.year = c.year;
        request.month = c.month;
        request.weekStart = c.start;
        request.calendar = c.calendar;
        EXPECT_EQ(BuildMonth(request).weeks, c.weeks) << c.year << "-" << c.month;
    }
}

TEST(MonthModel, TitleFactsAndDateLineOfTheSelectedDay) {
    const Month month = MonthOf(2009, 9, WeekStart::Sunday, 4);
    EXPECT_EQ(month.title.dateLine, "2009-09-04 农历七月十六");
    EXPECT_EQ(month.title.yearStemBranch, "己丑");
    EXPECT_EQ(month.title.animal, "牛");
    const Month before1949 = MonthOf(1948, 6, WeekStart::Sunday, 1);
    EXPECT_EQ(before1949.title.dateLine.rfind(before1949.title.eraText, 0), 0u);
    EXPECT_FALSE(before1949.title.eraText.empty());
}

TEST(MonthModel, DaysBeyondTheCalendarsYearsKeepTheirDatesWithoutLunarFacts) {
    const Month first = MonthOf(-849, 1);
    EXPECT_EQ(first.cells[0].date.year, -850);
    EXPECT_FALSE(first.cells[0].covered);
    EXPECT_TRUE(first.cells[0].lower.Text.empty());
    EXPECT_TRUE(first.cells[static_cast<std::size_t>(first.FirstInMonthCell())].covered);
    const Month last = MonthOf(2100, 12, WeekStart::Sunday, 31);
    EXPECT_FALSE(last.cells[41].covered);
    EXPECT_EQ(last.cells[41].date.year, 2101);
    EXPECT_EQ(last.title.lunarDayText.empty(), false);
}

}  // namespace

namespace {

// December 2024: 朔 12-1, 上弦 12-8, 望 12-15, 下弦 12-23, 朔 12-31, 上弦 2025-01-07 (Beijing
// time); the grid runs from 12-1 to 2025-01-11.
TEST(MonthModel, TheMoonsPhasesAreMarkedOnTheirDays)
{
    const Month december = MonthOf(2024, 12);
    std::vector<std::pair<int, int>> marked;  // cell, phase
    for (int index = 0; index < month_model::kCells; ++index)
        if (december.cells[static_cast<std::size_t>(index)].moonPhase >= 0)
            marked.emplace_back(index, december.cells[static_cast<std::size_t>(index)].moonPhase);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {7, 1}, {14, 2}, {22, 3}, {30, 0}, {37, 1}};
    EXPECT_EQ(marked, expected);
    // None beyond the calendar's days, where there are no phases either.
    for (const month_model::MonthCell& cell : MonthOf(2100, 12, WeekStart::Sunday, 31).cells)
        if (!cell.covered) EXPECT_EQ(cell.moonPhase, -1);
}

TEST(MonthModel, OfficialDaysOffAndMakeUpDaysAreMarkedWithTheirFestival) {
    const holidays::HolidaySchedule schedule;
    MonthRequest request;
    request.year = 2024;
    request.month = 2;
    request.schedule = &schedule;
    const Month month = BuildMonth(request);
    const auto at = [&month](int m, int d) { return month.cells[static_cast<std::size_t>(month.CellOf({2024, m, d}))]; };
    EXPECT_EQ(at(2, 10).offKind, holidays::DayKind::Off);
    EXPECT_EQ(at(2, 10).offFestival, "春节");
    EXPECT_EQ(at(2, 4).offKind, holidays::DayKind::MakeUpWork);  // Sunday made a working day
    EXPECT_EQ(at(2, 18).offKind, holidays::DayKind::MakeUpWork);
    EXPECT_EQ(at(2, 5).offKind, holidays::DayKind::Normal);
    EXPECT_TRUE(at(2, 5).offFestival.empty());
    request.schedule = nullptr;
    EXPECT_EQ(BuildMonth(request).cells[static_cast<std::size_t>(month.CellOf({2024, 2, 10}))].offKind,
              holidays::DayKind::Normal);
}

}  // namespace

namespace {

Month HistoricalMonthOf(int year, int month, int selectedDay = 1) {
    MonthRequest request;
    request.year = year;
    request.month = month;
    request.selectedDay = selectedDay;
    request.calendar = lunar::civil::Calendar::Historical;
    return BuildMonth(request);
}

// In the historical reckoning October 1582 runs 1-4 then 15-31 on consecutive days
// (Thursday the 4th, Friday the 15th), and the lunar facts stay with the day.
TEST(MonthModel, HistoricalOctober1582SkipsTheTenDaysOfTheReform) {
    const Month month = HistoricalMonthOf(1582, 10, 10);  // a day of the gap: the 15th is selected
    const int first = month.FirstInMonthCell(), last = month.LastInMonthCell();
    ASSERT_EQ(last - first + 1, 21);
    std::vector<int> labels;
    for (int index = first; index <= last; ++index) {
        const month_model::MonthCell& cell = month.cells[static_cast<std::size_t>(index)];
        labels.push_back(cell.date.day);
        if (index > first) EXPECT_EQ(cell.dayNumber, month.cells[static_cast<std::size_t>(index - 1)].dayNumber + 1);
    }
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 4, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    const month_model::MonthCell& fourth = month.cells[static_cast<std::size_t>(first + 3)];
    const month_model::MonthCell& fifteenth = month.cells[static_cast<std::size_t>(first + 4)];
    EXPECT_EQ(fourth.weekday, 4);
    EXPECT_EQ(fifteenth.weekday, 5);
    EXPECT_EQ(fourth.lunarDayText, "十八");
    EXPECT_EQ(fifteenth.lunarDayText, "十九");
    EXPECT_TRUE(fifteenth.selected);
    EXPECT_EQ(month.title.selected, (CivilDate{1582, 10, 15}));
    EXPECT_EQ(month.title.lunarDayText, "十九");
    // The neighbour days are Julian before the gap and Gregorian after it.
    EXPECT_EQ(month.cells[static_cast<std::size_t>(first - 1)].date, (CivilDate{1582, 9, 30}));
    EXPECT_EQ(month.cells[static_cast<std::size_t>(last + 1)].date, (CivilDate{1582, 11, 1}));
}

TEST(MonthModel, HistoricalMonthsBeforeTheReformAreJulianMonths) {
    const Month february = HistoricalMonthOf(1500, 2, 29);
    EXPECT_EQ(february.LastInMonthCell() - february.FirstInMonthCell() + 1, 29);
    EXPECT_EQ(february.title.selected, (CivilDate{1500, 2, 29}));
    EXPECT_EQ(february.title.lunarMonthText + february.title.lunarDayText, "二月初一");
    const Month january = HistoricalMonthOf(1500, 1);
    EXPECT_EQ(january.title.lunarMonthText + january.title.lunarDayText, "腊月初一");
    // The calendar's first day, -0849-01-01, is Julian -0849-01-09: the days before it
    // keep their dates but have no lunar facts.
    const Month first = HistoricalMonthOf(-849, 1, 9);
    const int index = first.FirstInMonthCell();
    EXPECT_FALSE(first.cells[static_cast<std::size_t>(index + 7)].covered);
    EXPECT_TRUE(first.cells[static_cast<std::size_t>(index + 8)].covered);
    EXPECT_EQ(first.cells[static_cast<std::size_t>(index + 8)].date, (CivilDate{-849, 1, 9}));
}

// 圣诞节 on the 25th the Julian month shows, not on the proleptic Gregorian 25th (the
// Julian 15th); a weekday festival on the weekday of the day itself.
TEST(MonthModel, HistoricalMonthsPutWesternFestivalsOnTheirWrittenDates) {
    const auto lowerOn = [](const Month& month, CivilDate date) {
        const int index = month.CellOf(date);
        return index < 0 ? std::string("(no cell)") : month.cells[static_cast<std::size_t>(index)].lower.Text;
    };
    const Month december = HistoricalMonthOf(1500, 12);
    EXPECT_EQ(lowerOn(december, {1500, 12, 25}), "圣诞节");
    EXPECT_NE(lowerOn(december, {1500, 12, 15}), "圣诞节");
    const Month may = HistoricalMonthOf(1500, 5);
    int mothersDay = 0;
    for (const auto& cell : may.cells)
        if (cell.inMonth && cell.lower.Text == "母亲节") mothersDay = cell.date.day;
    EXPECT_EQ(mothersDay, 10) << "Julian May 1500 begins on a Friday: its second Sunday is the 10th";
    // Gregorian months are as before.
    EXPECT_EQ(lowerOn(MonthOf(1500, 12), {1500, 12, 25}), "圣诞节");
}

}  // namespace
