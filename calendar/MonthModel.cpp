// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/MonthModel.h"

#include <algorithm>
#include <cstdint>

#include "calendar/Eras.h"
#include "lunar/CivilDateText.h"
#include "lunar/CivilDay.h"
#include "lunar/MoonPhases.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::month_model {

namespace {

using lunar::civil::WeekdayOfDayNumber;

// The request's selected day, within its month: clamped to the month's last day, and
// a day the historical reckoning skipped in October 1582 moved on to the 15th.
CivilDate SelectedDate(const MonthRequest& request) {
    const int lastDay = lunar::civil::LastDayOfMonth(request.calendar, request.year, request.month);
    const CivilDate selected{request.year, request.month, std::clamp(request.selectedDay, 1, std::max(lastDay, 1))};
    if (request.calendar == lunar::civil::Calendar::Historical && lunar::civil::IsReformGap(selected))
        return lunar::civil::kFirstGregorianDate;
    return selected;
}

void FillCell(MonthCell& cell, const day_facts::DayFacts& facts, const holidays::HolidaySchedule* schedule)
{
    cell.facts = facts;
    cell.covered = facts.covered;
    if (facts.covered) {
        cell.lunarMonthText = lunar::LunarMonthText(facts.lunarMonth, facts.leap);
        cell.lunarDayText = lunar::LunarDayText(facts.lunarDay);
        cell.lower = DayCellText(facts);
    }
    cell.offKind = facts.scheduleKind;
    if (schedule != nullptr && facts.scheduleKind != holidays::DayKind::Normal)
        cell.offFestival = std::string(schedule->StatusOfSerialDay(facts.dayNumber).festival);
}

MonthTitle TitleOf(const MonthRequest& request, const CivilDate& selected, const day_facts::FactsRequest& asked)
{
    MonthTitle title;
    title.year = request.year;
    title.month = request.month;
    title.selected = selected;
    const day_facts::DayFacts facts =
        day_facts::FactsOfDay(lunar::civil::DaysFromDate(request.calendar, selected), asked);
    if (!facts.covered) return title;
    title.lunarMonthText = lunar::LunarMonthText(facts.lunarMonth, facts.leap);
    title.lunarDayText = lunar::LunarDayText(facts.lunarDay);
    title.yearStemBranch = lunar::StemBranchName(facts.yearStemBranch);
    title.monthStemBranch = lunar::StemBranchName(facts.monthStemBranch);
    title.dayStemBranch = lunar::StemBranchName(facts.dayStemBranch);
    title.animal = lunar::AnimalName(facts.animal);
    title.constellation = lunar::ConstellationName(facts.constellation);
    title.eraText = eras::EraText(facts.era);
    title.dateLine = DateLine(selected, title.eraText, title.lunarMonthText + title.lunarDayText);
    return title;
}

// Every row shows the week of its Monday, which every row holds whatever the week start.
void FillWeeks(Month& result, lunar::civil::Calendar calendar)
{
    const int mondayColumn = ColumnOfWeekday(1, result.weekStart);
    for (int row = 0; row < kRows; ++row) {
        const MonthCell& monday = result.cells[static_cast<std::size_t>(row * kColumns + mondayColumn)];
        result.weeks[static_cast<std::size_t>(row)] = lunar::civil::WeekOfYear(calendar, monday.dayNumber).week;
    }
}

// The days of the grid on which a phase of the Moon falls: one look at the phases of
// its six weeks.
void FillMoonPhases(Month& result)
{
    const std::int64_t firstDay = result.cells.front().dayNumber;
    for (const lunar::MoonPhaseMoment& phase : lunar::MoonPhasesBetween(firstDay, result.cells.back().dayNumber))
        result.cells[static_cast<std::size_t>(phase.moment.Day() - firstDay)].moonPhase = static_cast<int>(phase.phase);
}

}  // namespace

std::string DateLine(const CivilDate& date, const std::string& eraText, const std::string& lunarDate) {
    const std::string lunar = " 农历" + lunarDate;
    if (date.year < eras::kFirstYearWithoutEra) return eraText + lunar;
    return lunar::civil::DateText(date) + lunar;
}

Month BuildMonth(const MonthRequest& request) {
    Month result;
    result.weekStart = request.weekStart;
    const CivilDate selected = SelectedDate(request);

    const std::int64_t firstOfMonth = lunar::civil::DaysFromDate(request.calendar, {request.year, request.month, 1});
    const std::int64_t gridStart = firstOfMonth - ColumnOfWeekday(WeekdayOfDayNumber(firstOfMonth), request.weekStart);
    day_facts::FactsRequest asked{request.calendar, request.festivals, request.schedule};
    // The selected day first: the lunar table then goes on from its month to the grid's
    // first days, as a control refills (the selected day, then the month's days).
    result.title = TitleOf(request, selected, asked);
    asked.wantsEra = false;  // the title's alone
    for (int index = 0; index < kCells; ++index) {
        MonthCell& cell = result.cells[static_cast<std::size_t>(index)];
        const day_facts::DayFacts facts = day_facts::FactsOfDay(gridStart + index, asked);
        cell.dayNumber = static_cast<int>(gridStart + index);
        cell.date = facts.date;
        cell.weekday = facts.weekday;
        cell.inMonth = cell.date.year == request.year && cell.date.month == request.month;
        cell.weekend = cell.weekday == 0 || cell.weekday == 6;
        cell.today = cell.date == request.today;
        cell.selected = cell.date == selected;
        FillCell(cell, facts, request.schedule);
    }
    FillWeeks(result, request.calendar);
    FillMoonPhases(result);
    return result;
}

int Month::CellOf(const CivilDate& date) const {
    for (int index = 0; index < kCells; ++index)
        if (cells[static_cast<std::size_t>(index)].date == date) return index;
    return -1;
}

int Month::FirstInMonthCell() const {
    for (int index = 0; index < kCells; ++index)
        if (cells[static_cast<std::size_t>(index)].inMonth) return index;
    return -1;
}

int Month::LastInMonthCell() const {
    for (int index = kCells - 1; index >= 0; --index)
        if (cells[static_cast<std::size_t>(index)].inMonth) return index;
    return -1;
}

}  // namespace chncalendar::calendar::month_model
