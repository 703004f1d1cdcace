// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What a list of personal events means for the days around one: the events of a range
// of days (the month grid's marks, the panel's lines), the next day of each (the
// 即将到来 list) and the reminders due on a day.
#include <cstdint>
#include <vector>

#include "calendar/PersonalEvent.h"

namespace chncalendar::calendar::personal_dates {

// A day of one event of the caller's list.
struct EventDay {
    std::size_t event = 0;  // index in the list
    Occurrence occurrence;
    std::int64_t daysFrom = 0;  // days from the day asked about (0: that day)
};

// Every event's days from fromDay to toDay, by day (then by list order); daysFrom counts
// from fromDay.
std::vector<EventDay> EventDaysBetween(const std::vector<PersonalEvent>& events, std::int64_t fromDay,
                                       std::int64_t toDay);

// Each event's next day on or after `day` and no more than `horizon_days` after it, by day.
std::vector<EventDay> UpcomingEventDays(const std::vector<PersonalEvent>& events, std::int64_t day, int horizon_days);

// The reminders due on `today`: for each event with a reminder N days before, each of its
// days from today to N days ahead. One comes ahead of the day (daysFrom > 0: the first
// chance in those days, so a program that was not running N days before still says it)
// and one on the day itself (daysFrom 0).
std::vector<EventDay> RemindersDueOn(const std::vector<PersonalEvent>& events, std::int64_t today);

}  // namespace chncalendar::calendar::personal_dates
