// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/DayFacts.h"

#include "lunar/CalendarRange.h"
#include "lunar/Constellation.h"
#include "lunar/LunarDate.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"

namespace chncalendar::calendar::day_facts {

namespace {

using lunar::civil::Date;

// The Gregorian month of the last day asked, per thread: a walk through the days
// (a month page, a table of days) finds each day's date by counting from the month's
// first day. A month holds one 节 (term 2M - 2 from 小寒), on which the month of the
// solar terms changes (and on 立春 its year): the days before it and from it on each
// share their year and month stems-branches, so the term table is asked once a month.
struct GregorianMonth {
    std::int64_t first = 1, end = 0;  // day numbers [first, end); none yet
    int year = 0, month = 0;
    int sectionalDay = 0;           // of the month; 0 beyond the term table
    lunar::Pillars before, fromIt;  // the pillars of its 1st and of its 节
};

const GregorianMonth& GregorianMonthOf(std::int64_t dayNumber)
{
    thread_local GregorianMonth cached;
    if (dayNumber < cached.first || dayNumber >= cached.end) {
        const Date g = lunar::civil::CivilFromDays(dayNumber);
        GregorianMonth month;
        month.first = dayNumber - (g.day - 1);
        month.end = month.first + lunar::civil::MonthLength(g.year, g.month);
        month.year = g.year;
        month.month = g.month;
        int termMonth = 0;
        if (lunar::SolarTermDate(g.year, 2 * (g.month - 1), termMonth, month.sectionalDay)) {
            month.before = lunar::PillarsOfDay(g.year, g.month, 1);
            month.fromIt = lunar::PillarsOfDay(g.year, g.month, month.sectionalDay);
        }
        cached = month;
    }
    return cached;
}

// The lunar date and everything that follows from the tables of the covered days.
void FillLunarFacts(DayFacts& facts, const GregorianMonth& month)
{
    lunar::LunarDate lunarDate;
    if (!lunar::LunarDateOfDay(facts.dayNumber, lunarDate)) return;
    facts.covered = true;
    facts.lunarYear = lunarDate.year;
    facts.lunarMonth = lunarDate.month;
    facts.lunarDay = lunarDate.day;
    facts.leap = lunarDate.leap;
    const Date& g = facts.gregorian;
    facts.solarTerm = lunar::SolarTermOnDay(g.year, g.month, g.day);
    const lunar::Pillars& pillars = g.day >= month.sectionalDay ? month.fromIt : month.before;
    facts.yearStemBranch = pillars.year;
    facts.monthStemBranch = pillars.month;
    facts.dayStemBranch = lunar::StemBranchOfDayNumber(facts.dayNumber);
    facts.lunarYearStemBranch = lunar::StemBranchOfYear(lunarDate.year);
    facts.animal = lunar::AnimalIndex(lunarDate.year);
    facts.constellation = lunar::ConstellationIndex(g.month, g.day);
}

// 除夕 is the last day of the twelfth month: the next day is 正月初一.
bool IsEveOfLunarNewYear(const DayFacts& facts)
{
    if (facts.lunarMonth != 12 || facts.lunarDay < festivals::kShortestLunarMonth_days) return false;
    lunar::LunarDate next;
    return lunar::LunarDateOfDay(facts.dayNumber + 1, next) && next.month == 1 && next.day == 1;
}

void FillFestivals(DayFacts& facts, festivals::FestivalSet set)
{
    facts.festival = festivals::GregorianFestival(set, facts.date, facts.weekday);
    facts.lunarFestival = festivals::LunarFestival(facts.lunarMonth, facts.lunarDay, IsEveOfLunarNewYear(facts));
}

void FillSchedule(DayFacts& facts, const holidays::HolidaySchedule& schedule)
{
    const holidays::DayStatus status = schedule.StatusOfSerialDay(facts.dayNumber);
    facts.scheduleKind = status.kind;
    facts.scheduleFestival = status.festivalId;
    facts.scheduleKnown = status.known;
}

}  // namespace

DayFacts FactsOfDay(std::int64_t dayNumber, const FactsRequest& request)
{
    DayFacts facts;
    facts.dayNumber = dayNumber;
    facts.weekday = lunar::civil::WeekdayOfDayNumber(dayNumber);
    if (dayNumber < lunar::civil::kFirstDay || dayNumber > lunar::civil::kLastDay) return facts;
    const GregorianMonth& month = GregorianMonthOf(dayNumber);
    facts.gregorian = {month.year, month.month, static_cast<int>(dayNumber - month.first) + 1};
    facts.date = request.calendar == lunar::civil::Calendar::Gregorian
        ? facts.gregorian
        : lunar::civil::DateFromDays(request.calendar, dayNumber);
    FillLunarFacts(facts, month);
    if (facts.covered && request.wantsFestivals) FillFestivals(facts, request.festivals);
    if (facts.covered && request.wantsEra && facts.gregorian.year < eras::kFirstYearWithoutEra)
        facts.era = eras::EraOfYear(eras::CountedYear(facts.gregorian.year, facts.lunarYear));
    if (request.schedule != nullptr) FillSchedule(facts, *request.schedule);
    return facts;
}

}  // namespace chncalendar::calendar::day_facts
