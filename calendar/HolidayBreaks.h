// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The breaks of a schedule of official days off, as people read a notice: 国庆节 from
// 10月1日 to 10月7日, 7 days, with the make-up working days 9月29日 and 10月8日. Read
// off the days of the schedule (calendar/HolidaySchedule.h), so a user's file of later
// notices counts as the built-in ones.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/HolidaySchedule.h"

namespace chncalendar::calendar::holidays {

struct HolidayBreak {
    std::string festival;
    std::int64_t firstDay = 0;  // serial days (days since 1899-12-30)
    std::int64_t lastDay = 0;
    std::vector<std::int64_t> makeUpDays;  // the 班 days of the same festival that serve it
    int Days() const { return static_cast<int>(lastDay - firstDay + 1); }
};

// The breaks of notice year `year`: the runs of days off of one festival whose last
// day lies in that year (the 元旦 break that starts in late December belongs to the
// next year's notice), in order. None for a year the schedule has no notice of.
std::vector<HolidayBreak> BreaksOfYear(const HolidaySchedule& schedule, int year);

// The breaks that end on or after `serialDay`, in order, at most `count`, from the
// notices the schedule holds.
std::vector<HolidayBreak> NextBreaks(const HolidaySchedule& schedule, std::int64_t serialDay, std::size_t count);

}  // namespace chncalendar::calendar::holidays
