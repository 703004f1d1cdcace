// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The numeric facts of a day: worked examples across the calendar, the era rule, the
// two festival sets, the schedule, the days beyond the calendar, and every day of the
// calendar against the lookups each fact comes from.
#include "calendar/DayFacts.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/Eras.h"
#include "lunar/CalendarRange.h"
#include "lunar/LunarDate.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using day_facts::DayFacts;
using day_facts::FactsOfDay;
using lunar::Festival;
using lunar::civil::Calendar;

std::int64_t Day(int year, int month, int day)
{
    return lunar::civil::DaysFromCivil(year, month, day);
}

// 2028-01-26 is 春节 of the 戊申 (monkey) year while the solar year is still 丁未.
TEST(DayFacts, AWorkedDayBetweenSpringFestivalAndTheStartOfSpring)
{
    const DayFacts f = FactsOfDay(Day(2028, 1, 26));
    EXPECT_TRUE(f.covered);
    EXPECT_EQ(f.date, (lunar::civil::Date{2028, 1, 26}));
    EXPECT_EQ(f.weekday, 3);
    EXPECT_EQ(f.lunarYear, 2028);
    EXPECT_EQ(f.lunarMonth, 1);
    EXPECT_EQ(f.lunarDay, 1);
    EXPECT_FALSE(f.leap);
    EXPECT_EQ(lunar::StemBranchName(f.lunarYearStemBranch), "戊申");
    EXPECT_EQ(lunar::AnimalName(f.animal), "猴");
    EXPECT_EQ(lunar::StemBranchName(f.yearStemBranch), "丁未");
    EXPECT_EQ(lunar::StemBranchName(f.monthStemBranch), "癸丑");
    EXPECT_EQ(lunar::StemBranchName(f.dayStemBranch), "庚戌");
    EXPECT_EQ(lunar::ConstellationName(f.constellation), "宝瓶");
    EXPECT_EQ(f.lunarFestival, Festival::SpringFestival);
    EXPECT_EQ(f.festival, Festival::None);
    EXPECT_EQ(f.solarTerm, -1);
    EXPECT_EQ(f.era, eras::Era{});
}

// The era of a day is that of its lunar year before 1912 and of its Gregorian year
// from 1912, for every view alike.
TEST(DayFacts, TheEraOfADay)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        {Day(1900, 1, 15), "光绪25年"},  // 己亥年腊月
        {Day(1875, 1, 20), "同治13年"},  // 甲戌年腊月
        {Day(1911, 1, 15), "宣统2年"},  {Day(1912, 1, 1), "民国元年"}, {Day(1949, 1, 1), ""},
    };
    for (const auto& [day, ending] : cases) {
        const std::string era = eras::EraText(FactsOfDay(day).era);
        EXPECT_TRUE(era.size() >= ending.size() && era.compare(era.size() - ending.size(), ending.size(), ending) == 0)
            << era << " for " << ending;
        EXPECT_EQ(era.empty(), ending.empty()) << era;
    }
}

// The control's set has every festival in every year; 万年历's keeps each from the year
// it was first kept and has no 老人节; both follow the date as written.
TEST(DayFacts, FestivalSetsAndWrittenDates)
{
    using festivals::FestivalSet;
    const auto festival = [](std::int64_t day, FestivalSet set, Calendar calendar = Calendar::Gregorian) {
        return FactsOfDay(day, {calendar, set, nullptr}).festival;
    };
    EXPECT_EQ(festival(Day(1935, 10, 1), FestivalSet::EveryYear), Festival::NationalDay);
    EXPECT_EQ(festival(Day(1935, 10, 1), FestivalSet::SinceFirstKept), Festival::None);
    EXPECT_EQ(festival(Day(2024, 10, 6), FestivalSet::EveryYear), Festival::EldersDay);
    EXPECT_EQ(festival(Day(2024, 10, 6), FestivalSet::SinceFirstKept), Festival::None);
    EXPECT_EQ(festival(Day(2024, 10, 31), FestivalSet::EveryYear), Festival::AllSaints);
    EXPECT_EQ(festival(Day(2024, 10, 31), FestivalSet::SinceFirstKept), Festival::HallowsEve);
    EXPECT_EQ(festival(Day(2024, 5, 12), FestivalSet::SinceFirstKept), Festival::MothersDay);  // second Sunday
    EXPECT_EQ(festival(Day(2024, 5, 5), FestivalSet::SinceFirstKept), Festival::None);
    // Julian 1500-12-25 is the proleptic Gregorian 1501-01-04.
    EXPECT_EQ(festival(Day(1501, 1, 4), FestivalSet::SinceFirstKept, Calendar::Historical), Festival::Christmas);
    EXPECT_EQ(festival(Day(1500, 12, 25), FestivalSet::SinceFirstKept, Calendar::Historical), Festival::None);
    EXPECT_EQ(FactsOfDay(Day(1501, 1, 4), {Calendar::Historical}).date, (lunar::civil::Date{1500, 12, 25}));
}

TEST(DayFacts, TheScheduleOfADayWithTheFestivalItBelongsTo)
{
    const holidays::HolidaySchedule schedule;
    const DayFacts newYear =
        FactsOfDay(Day(2024, 1, 1), {Calendar::Gregorian, festivals::FestivalSet::EveryYear, &schedule});
    EXPECT_EQ(newYear.scheduleKind, holidays::DayKind::Off);
    EXPECT_EQ(newYear.scheduleFestival, Festival::NewYear);  // the notices' 元旦 is 元旦节
    EXPECT_EQ(newYear.festival, Festival::NewYear);
    EXPECT_TRUE(newYear.scheduleKnown);
    const DayFacts makeUp =
        FactsOfDay(Day(2024, 2, 4), {Calendar::Gregorian, festivals::FestivalSet::EveryYear, &schedule});
    EXPECT_EQ(makeUp.scheduleKind, holidays::DayKind::MakeUpWork);
    EXPECT_EQ(makeUp.scheduleFestival, Festival::SpringFestival);
    const DayFacts unknown =
        FactsOfDay(Day(2028, 1, 26), {Calendar::Gregorian, festivals::FestivalSet::EveryYear, &schedule});
    EXPECT_EQ(unknown.scheduleKind, holidays::DayKind::Normal);
    EXPECT_FALSE(unknown.scheduleKnown);
    EXPECT_FALSE(FactsOfDay(Day(2024, 1, 1)).scheduleKnown);  // no schedule asked about
}

TEST(DayFacts, DaysBeyondTheCalendarHaveTheirDateOnly)
{
    for (const std::int64_t day : {lunar::kFirstCoveredDay - 1, lunar::kLastCoveredDay + 1}) {
        const DayFacts f = FactsOfDay(day);
        EXPECT_FALSE(f.covered);
        EXPECT_EQ(f.date, lunar::civil::CivilFromDays(day));
        EXPECT_EQ(f.lunarDay, 0);
        EXPECT_EQ(f.festival, Festival::None);  // 2101-01-01 is no 元旦节 of the calendar
        EXPECT_EQ(f.dayStemBranch, -1);
    }
    const DayFacts far = FactsOfDay(lunar::civil::kLastDay + 1);
    EXPECT_EQ(far.date, lunar::civil::Date{});
    EXPECT_FALSE(far.covered);
}

// Day after day over the whole calendar, the facts are those of the lookups they come
// from, whatever the day before was.
TEST(DayFacts, EveryDayAgreesWithItsLookups)
{
    for (std::int64_t day = lunar::kFirstCoveredDay; day <= lunar::kLastCoveredDay; ++day) {
        const DayFacts f = FactsOfDay(day);
        const lunar::civil::Date g = lunar::civil::CivilFromDays(day);
        lunar::LunarDate lunarDate;
        ASSERT_TRUE(lunar::GregorianToLunar(g.year, g.month, g.day, lunarDate));
        ASSERT_TRUE(f.covered);
        ASSERT_EQ(f.lunarYear, lunarDate.year) << day;
        ASSERT_EQ(f.lunarMonth, lunarDate.month) << day;
        ASSERT_EQ(f.lunarDay, lunarDate.day) << day;
        ASSERT_EQ(f.leap, lunarDate.leap) << day;
        ASSERT_EQ(f.solarTerm, lunar::SolarTermOnDay(g.year, g.month, g.day)) << day;
        ASSERT_EQ(f.yearStemBranch, lunar::YearStemBranchIndex(g.year, g.month, g.day)) << day;
        ASSERT_EQ(f.monthStemBranch, lunar::MonthStemBranchIndex(g.year, g.month, g.day)) << day;
        ASSERT_EQ(f.dayStemBranch, lunar::DayStemBranchIndex(g.year, g.month, g.day)) << day;
    }
}

}  // namespace
