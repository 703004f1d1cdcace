// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// BuildDayDetails: the facts of one day gathered into the lines a detail panel shows.
#include "calendar/DayDetails.h"

#include "calendar/Eras.h"
#include "calendar/MomentText.h"
#include "lunar/CivilDay.h"
#include "lunar/Names.h"
#include "lunar/SolarTerms.h"

namespace chncalendar::calendar::day_details {

namespace {

std::int64_t DayNumber(const CivilDate& date) { return lunar::civil::DaysFromCivil(date.year, date.month, date.day); }

constexpr int kReformYear = 1582;

std::string Text(std::string_view name)
{
    return std::string(name);
}

// The terms around `date`: the last one before it and the first one after it, looked
// for from 冬至 of the year before to 小寒 of the year after. A term the table lacks
// (beyond the calendar's years) leaves its name empty.
void FindNeighbourTerms(const CivilDate& date, TermDate& previous, TermDate& next) {
    const std::int64_t day = DayNumber(date);
    for (int index = -1; index <= 24; ++index) {
        const int year = date.year + (index < 0 ? -1 : index / 24);
        const int term = (index + 24) % 24;
        int month = 0, termDay = 0;
        if (!lunar::SolarTermDate(year, term, month, termDay)) continue;
        const CivilDate termDate{year, month, termDay};
        const std::int64_t termNumber = DayNumber(termDate);
        if (termNumber < day) {
            previous = {Text(lunar::SolarTermName(term)), termDate};
        } else if (termNumber > day && next.name.empty()) {
            next = {Text(lunar::SolarTermName(term)), termDate};
        }
    }
}

void SetTermLines(DayDetails& details, lunar::civil::Calendar calendar) {
    FindNeighbourTerms(details.date, details.previousTerm, details.nextTerm);
    if (!details.solarTerm.empty()) {
        details.termLine = details.solarTerm;
        return;
    }
    std::string line;
    if (!details.previousTerm.name.empty()) {
        line = details.previousTerm.name + " " + MonthDayText(DayNumber(details.previousTerm.date), calendar);
    }
    if (!details.nextTerm.name.empty()) {
        line += (line.empty() ? "" : " · ") + details.nextTerm.name + " " +
            MonthDayText(DayNumber(details.nextTerm.date), calendar);
        const std::int64_t days = DayNumber(details.nextTerm.date) - DayNumber(details.date);
        details.termCountdown = "距" + details.nextTerm.name + "还有" + std::to_string(days) + "天";
    }
    details.termLine = line;
}

// The era table leaves a blank field empty (民国 has no personal name); one blank
// between the parts reads better than two.
std::string CollapseBlanks(const std::string& text) {
    std::string collapsed;
    for (const char c : text) {
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
        collapsed += c;
    }
    return collapsed;
}

void SetLunarLines(DayDetails& details, lunar::civil::Calendar calendar)
{
    const day_facts::DayFacts& f = details.facts;
    details.lunarDate = lunar::LunarDateText(f.lunarMonth, f.leap, f.lunarDay);
    // The animal goes with the lunar year it belongs to; the stems-branches of the
    // year and month are those of the solar terms, which change on 立春 and the 节.
    details.lunarLine = "农历" + Text(lunar::StemBranchName(f.lunarYearStemBranch)) +
        Text(lunar::AnimalName(f.animal)) + "年" + details.lunarDate;
    details.stemsBranchesLine = "干支（立春起）：" + Text(lunar::StemBranchName(f.yearStemBranch)) + "年 " +
        Text(lunar::StemBranchName(f.monthStemBranch)) + "月 " + Text(lunar::StemBranchName(f.dayStemBranch)) + "日";
    details.constellation = Text(lunar::ConstellationName(f.constellation)) + "座";
    details.solarTerm = Text(lunar::SolarTermName(f.solarTerm));
    for (const lunar::Festival festival : {f.lunarFestival, f.festival}) {
        if (festival != lunar::Festival::None) details.festivals.push_back(Text(lunar::FestivalName(festival)));
    }
    SetTermLines(details, calendar);
    details.eraLine = CollapseBlanks(eras::EraText(f.era, true));
}

// Only what the notices decide: a year they do not cover has no 休 or 班, and where
// a notice is still to come (a year after the first one the schedule holds) the note
// says so.
void SetSchedule(DayDetails& details, const holidays::HolidaySchedule& schedule) {
    const holidays::DayStatus status = schedule.StatusOfSerialDay(details.facts.dayNumber);
    details.officialKind = status.kind;
    details.officialFestival = std::string(status.festival);
    details.scheduleLine = holidays::ScheduleText(status.kind, status.festival);
    const std::vector<int> years = schedule.NoticeYears();
    if (!status.known && !years.empty() && details.date.year >= years.front()) details.scheduleNote = "放假安排未公布";
}

}  // namespace

DayDetails BuildDayDetails(const CivilDate& date, const CivilDate& today, const holidays::HolidaySchedule* schedule,
                           lunar::civil::Calendar calendar) {
    DayDetails details;
    details.date = date;
    details.writtenDate = date;
    if (!lunar::civil::IsDate(date.year, date.month, date.day)) {
        return details;
    }
    details.facts =
        day_facts::FactsOfDay(DayNumber(date), {calendar, festivals::FestivalSet::SinceFirstKept, schedule});
    details.writtenDate = details.facts.date;
    details.weekday = Text(lunar::WeekdayName(details.facts.weekday));
    details.dateLine = lunar::YearText(details.writtenDate.year) +
        lunar::MonthDayText(details.writtenDate.month, details.writtenDate.day) + " " + details.weekday;
    // Named where it is in question: up to the end of the reform year.
    if (calendar != lunar::civil::Calendar::Gregorian && details.writtenDate.year <= kReformYear) {
        details.calendarName = lunar::civil::WritesJulian(calendar, DayNumber(date)) ? "儒略历" : "格里历";
        details.dateLine += " · " + details.calendarName;
    }
    details.covered = details.facts.covered;
    if (details.covered) SetLunarLines(details, calendar);
    if (schedule != nullptr) SetSchedule(details, *schedule);
    if (lunar::civil::IsDate(today.year, today.month, today.day)) {
        details.relativeDay = RelativeDayText(DayNumber(date) - DayNumber(today));
    }
    return details;
}

}  // namespace chncalendar::calendar::day_details
