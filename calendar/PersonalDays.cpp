// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/PersonalDays.h"

#include <algorithm>

namespace chncalendar::calendar::personal_dates {

namespace {

// Callers fill the list event by event, so a stable sort keeps events of the same day in list
// order; std::sort could swap them.
void SortByDay(std::vector<EventDay>& days)
{
    std::stable_sort(days.begin(), days.end(),
                     [](const EventDay& a, const EventDay& b) { return a.occurrence.day < b.occurrence.day; });
}

}  // namespace

std::vector<EventDay> EventDaysBetween(const std::vector<PersonalEvent>& events, std::int64_t fromDay,
                                       std::int64_t toDay)
{
    std::vector<EventDay> days;
    std::vector<Occurrence> occurrences;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // AppendEventOccurrences adds to what the buffer holds. Without the clear, the days of
        // earlier events would be listed again under this event's index.
        occurrences.clear();
        AppendEventOccurrences(events[i], fromDay, toDay, occurrences);
        for (const Occurrence& o : occurrences) days.push_back({i, o, o.day - fromDay});
    }
    SortByDay(days);
    return days;
}

std::vector<EventDay> UpcomingEventDays(const std::vector<PersonalEvent>& events, std::int64_t day, int horizon_days)
{
    std::vector<EventDay> days;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::optional<Occurrence> next = NextEventOccurrence(events[i], day);
        // The horizon is inclusive: from day 100 with a horizon of 30, day 130 is listed and day
        // 131 is not.
        if (next && next->day - day <= horizon_days) days.push_back({i, *next, next->day - day});
    }
    SortByDay(days);
    return days;
}

std::vector<EventDay> RemindersDueOn(const std::vector<PersonalEvent>& events, std::int64_t today)
{
    std::vector<EventDay> due;
    std::vector<Occurrence> occurrences;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // This tests whether a reminder is set, not its value: 0 still asks for one on the day
        // itself.
        if (!events[i].remindDaysBefore) continue;
        occurrences.clear();
        // With today 100 and a reminder 3 days before, days 100 to 103 are searched. Nothing
        // records what was already reported, so an event on day 103 comes back on each call for
        // 100 to 103.
        AppendEventOccurrences(events[i], today, today + *events[i].remindDaysBefore, occurrences);
        for (const Occurrence& o : occurrences) due.push_back({i, o, o.day - today});
    }
    SortByDay(due);
    return due;
}

}  // namespace chncalendar::calendar::personal_dates
