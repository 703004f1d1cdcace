// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// A list of personal events around a day: the days of a range, the next days and the
// reminders due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/PersonalDays.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using namespace calendar::personal_dates;

std::int64_t Day(int year, int month, int day)
{
    return lunar::civil::DaysFromCivil(year, month, day);
}

PersonalEvent Event(const char* name, const char* lunarMonthDay, std::optional<int> remind = 1)
{
    PersonalEvent event;
    event.name = name;
    event.remindDaysBefore = remind;
    EXPECT_TRUE(ParseLunarMonthDay(lunarMonthDay, event.rule));
    return event;
}

// "name +daysFrom" for each day.
std::vector<std::string> Names(const std::vector<PersonalEvent>& events, const std::vector<EventDay>& days)
{
    std::vector<std::string> names;
    for (const EventDay& day : days) names.push_back(events[day.event].name + " +" + std::to_string(day.daysFrom));
    return names;
}

// 2026: 腊八 (12-08) is 2027-01-15; 正月初一 2026-02-17; 端午 (05-05) 2026-06-19.
const std::vector<PersonalEvent> kEvents = {
    Event("端午", "05-05", 3),
    Event("春节", "01-01"),
    Event("腊八", "12-08", std::nullopt),
};

TEST(PersonalDays, DaysOfARangeInOrder)
{
    EXPECT_EQ(Names(kEvents, EventDaysBetween(kEvents, Day(2026, 1, 1), Day(2026, 6, 30))),
              (std::vector<std::string>{"腊八 +25", "春节 +47", "端午 +169"}));  // 腊八 of lunar 2025: 2026-01-26
    EXPECT_TRUE(EventDaysBetween(kEvents, Day(2026, 3, 1), Day(2026, 3, 31)).empty());
}

TEST(PersonalDays, TheNextDayOfEachWithinTheHorizon)
{
    EXPECT_EQ(Names(kEvents, UpcomingEventDays(kEvents, Day(2026, 2, 17), 365)),
              (std::vector<std::string>{"春节 +0", "端午 +122", "腊八 +332"}));
    EXPECT_EQ(Names(kEvents, UpcomingEventDays(kEvents, Day(2026, 2, 18), 200)),
              (std::vector<std::string>{"端午 +121"}));
}

// 端午 reminds three days ahead, 春节 one, 腊八 never.
TEST(PersonalDays, RemindersFromNDaysBeforeToTheDay)
{
    const std::int64_t duanwu = Day(2026, 6, 19);
    EXPECT_TRUE(RemindersDueOn(kEvents, duanwu - 4).empty());
    EXPECT_EQ(Names(kEvents, RemindersDueOn(kEvents, duanwu - 3)), (std::vector<std::string>{"端午 +3"}));
    EXPECT_EQ(Names(kEvents, RemindersDueOn(kEvents, duanwu - 1)), (std::vector<std::string>{"端午 +1"}));
    EXPECT_EQ(Names(kEvents, RemindersDueOn(kEvents, duanwu)), (std::vector<std::string>{"端午 +0"}));
    EXPECT_EQ(Names(kEvents, RemindersDueOn(kEvents, Day(2026, 2, 16))), (std::vector<std::string>{"春节 +1"}));
    EXPECT_TRUE(RemindersDueOn(kEvents, Day(2027, 1, 14)).empty());  // 腊八 has no reminder
}

}  // namespace
