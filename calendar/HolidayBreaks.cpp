// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/HolidayBreaks.h"

#include "lunar/CivilDay.h"

namespace chncalendar::calendar::holidays {

namespace {

// A make-up day serves the break of its festival that lies within this many days of it
// (the farthest in the notices: 2008's 国庆节, make-up days a week before).
constexpr std::int64_t kMakeUpReach_days = 20;

std::int64_t SerialDay(int year, int month, int day)
{
    return lunar::civil::DaysFromCivil(year, month, day);
}

// The breaks whose days lie in [from, to], and the make-up days around them.
std::vector<HolidayBreak> BreaksBetween(const HolidaySchedule& schedule, std::int64_t from, std::int64_t to)
{
    std::vector<HolidayBreak> breaks;
    std::vector<std::pair<std::int64_t, std::string>> makeUps;
    for (std::int64_t day = from - kMakeUpReach_days; day <= to + kMakeUpReach_days; ++day) {
        const DayStatus status = schedule.StatusOfSerialDay(day);
        if (status.kind == DayKind::MakeUpWork) makeUps.emplace_back(day, std::string(status.festival));
        if (status.kind != DayKind::Off || day < from || day > to) continue;
        if (!breaks.empty() && breaks.back().lastDay == day - 1 && breaks.back().festival == status.festival)
            breaks.back().lastDay = day;
        else
            breaks.push_back({std::string(status.festival), day, day, {}});
    }
    for (const auto& [day, festival] : makeUps) {
        HolidayBreak* nearest = nullptr;
        std::int64_t nearestDistance = kMakeUpReach_days + 1;
        for (HolidayBreak& b : breaks) {
            const std::int64_t distance = day < b.firstDay ? b.firstDay - day : day - b.lastDay;
            if (b.festival == festival && distance < nearestDistance) {
                nearest = &b;
                nearestDistance = distance;
            }
        }
        if (nearest != nullptr) nearest->makeUpDays.push_back(day);
    }
    return breaks;
}

}  // namespace

std::vector<HolidayBreak> BreaksOfYear(const HolidaySchedule& schedule, int year)
{
    if (!schedule.HasNotice(year)) return {};
    // A break that ends in the year may start in the last week of the year before.
    std::vector<HolidayBreak> breaks = BreaksBetween(schedule, SerialDay(year - 1, 12, 20), SerialDay(year, 12, 31));
    std::erase_if(breaks, [&](const HolidayBreak& b) { return b.lastDay < SerialDay(year, 1, 1); });
    // The year's last days may begin the next year's 元旦 break.
    if (!breaks.empty() && schedule.StatusOfSerialDay(breaks.back().lastDay + 1).kind == DayKind::Off &&
        schedule.StatusOfSerialDay(breaks.back().lastDay + 1).festival == breaks.back().festival)
        breaks.pop_back();
    return breaks;
}

std::vector<HolidayBreak> NextBreaks(const HolidaySchedule& schedule, std::int64_t serialDay, std::size_t count)
{
    std::vector<HolidayBreak> next;
    const lunar::civil::Date date = lunar::civil::CivilFromDays(serialDay);
    for (int year = date.year; next.size() < count && year <= date.year + 1; ++year) {
        for (HolidayBreak& b : BreaksOfYear(schedule, year)) {
            if (b.lastDay >= serialDay && next.size() < count) next.push_back(std::move(b));
        }
    }
    return next;
}

}  // namespace chncalendar::calendar::holidays
