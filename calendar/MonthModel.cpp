#include "calendar/MonthModel.h"

#include <algorithm>
#include <cstdint>

#include "calendar/ChnCalendarUse.h"
#include "calendar/HolidaySchedule.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "platform/DateRoutines.h"

namespace month_model {

namespace {

constexpr int kFirstYearWithoutEra = 1949;

bool IsCovered(const CivilDate& date) { return date.year >= lunar::kFirstYear && date.year <= lunar::kLastYear; }

CivilDate DateOfDayNumber(std::int64_t dayNumber) {
    CivilDate date;
    CivilFromSerialDay(dayNumber, date.year, date.month, date.day);
    return date;
}

void FillLunarFacts(MonthCell& cell, TChnCal& cal) {
    cell.covered = IsCovered(cell.date);
    if (!cell.covered) return;
    cal.SetDate(static_cast<TDateTime>(cell.dayNumber));
    cell.lunarMonthText = cal.FLunarMonthText;
    cell.lunarDayText = cal.FLunarDayText;
    cell.lower = DayCellText(cal);
}

MonthTitle TitleOf(int year, int month, const CivilDate& selected, TChnCal& cal) {
    MonthTitle title;
    title.year = year;
    title.month = month;
    title.selected = selected;
    if (!IsCovered(selected)) return title;
    cal.SetDate(static_cast<TDateTime>(SerialDayFromCivil(selected.year, selected.month, selected.day)));
    title.lunarMonthText = cal.FLunarMonthText;
    title.lunarDayText = cal.FLunarDayText;
    title.yearStemBranch = cal.FYearStemBranch;
    title.monthStemBranch = cal.FMonthStemBranch;
    title.dayStemBranch = cal.FDayStemBranch;
    title.animal = cal.FAnimal;
    title.constellation = cal.FConstellation;
    title.eraText = cal.FEraText;
    title.dateLine = DateLine(selected, cal.FEraText, cal.FLunarMonthText + cal.FLunarDayText);
    return title;
}

void FillOffDay(MonthCell& cell, const holidays::HolidaySchedule& schedule) {
    const holidays::DayStatus status = schedule.StatusOfSerialDay(cell.dayNumber);
    switch (status.kind) {
    case holidays::DayKind::Normal: return;
    case holidays::DayKind::Off: cell.offMark = OffDayMark::DayOff; break;
    case holidays::DayKind::MakeUpWork: cell.offMark = OffDayMark::WorkDay; break;
    }
    cell.offFestival = std::string(status.festival);
}

// The ISO week of a row is the week of its Monday, which every row holds whatever the
// week start; a row without a day of the month has none.
void FillIsoWeeks(Month& result) {
    const int mondayColumn = ColumnOfWeekday(1, result.weekStart);
    for (int row = 0; row < kRows; ++row) {
        const MonthCell* rowCells = &result.cells[static_cast<std::size_t>(row * kColumns)];
        const bool hasMonthDay = std::any_of(rowCells, rowCells + kColumns, [](const MonthCell& c) { return c.inMonth; });
        const CivilDate monday = rowCells[mondayColumn].date;
        result.isoWeeks[static_cast<std::size_t>(row)] =
            hasMonthDay ? WeekOfTheYear(EncodeDate(monday.year, monday.month, monday.day)) : 0;
    }
}

}  // namespace

std::string DateLine(const CivilDate& date, const std::string& eraText, const std::string& lunarDate) {
    const std::string lunar = " 农历" + lunarDate;
    if (date.year < kFirstYearWithoutEra) return eraText + lunar;
    return FormatYYYYMMDD(date.year, date.month, date.day) + lunar;
}

Month BuildMonth(const MonthRequest& request) {
    Month result;
    result.weekStart = request.weekStart;
    const int monthLength = DaysInAMonth(request.year, request.month);
    const CivilDate selected{request.year, request.month, std::clamp(request.selectedDay, 1, std::max(monthLength, 1))};

    const std::int64_t firstOfMonth = SerialDayFromCivil(request.year, request.month, 1);
    const std::int64_t gridStart = firstOfMonth - ColumnOfWeekday(lunar::civil::WeekdayOfDayNumber(firstOfMonth), request.weekStart);
    TChnCal cal;
    for (int index = 0; index < kCells; ++index) {
        MonthCell& cell = result.cells[static_cast<std::size_t>(index)];
        cell.dayNumber = static_cast<int>(gridStart + index);
        cell.date = DateOfDayNumber(gridStart + index);
        cell.weekday = lunar::civil::WeekdayOfDayNumber(gridStart + index);
        cell.inMonth = cell.date.year == request.year && cell.date.month == request.month;
        cell.weekend = cell.weekday == 0 || cell.weekday == 6;
        cell.today = cell.date == request.today;
        cell.selected = cell.date == selected;
        FillLunarFacts(cell, cal);
        if (request.schedule != nullptr) FillOffDay(cell, *request.schedule);
    }
    FillIsoWeeks(result);
    result.title = TitleOf(request.year, request.month, selected, cal);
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

}  // namespace month_model
