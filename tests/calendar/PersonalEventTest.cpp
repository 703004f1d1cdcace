// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Personal events: what an event may hold, and the words for its rule and its count.
#include <gtest/gtest.h>

#include <string>

#include "calendar/PersonalEvent.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using namespace calendar::personal_dates;

PersonalEvent Birthday()
{
    PersonalEvent event;
    event.name = "妈妈生日";
    EXPECT_TRUE(ParseLunarMonthDay("闰04-05", event.rule));
    return event;
}

TEST(PersonalEvent, WhatAnEventMayHold)
{
    struct Case {
        const char* what;
        void (*change)(PersonalEvent&);
        EventFault fault;
    };
    const Case cases[] = {
        {"as made", [](PersonalEvent&) {}, EventFault::None},
        {"empty name", [](PersonalEvent& e) { e.name.clear(); }, EventFault::EmptyName},
        {"blank name", [](PersonalEvent& e) { e.name = " \u3000 "; }, EventFault::EmptyName},
        {"a tab", [](PersonalEvent& e) { e.name = "a\tb"; }, EventFault::NameNotOneLine},
        {"a line break", [](PersonalEvent& e) { e.name = "a\nb"; }, EventFault::NameNotOneLine},
        {"cut UTF-8", [](PersonalEvent& e) { e.name = "\xE5\xA6"; }, EventFault::NameNotUtf8},
        {"overlong UTF-8", [](PersonalEvent& e) { e.name = "\xC0\xAF"; }, EventFault::NameNotUtf8},
        {"a surrogate", [](PersonalEvent& e) { e.name = "\xED\xA0\x80"; }, EventFault::NameNotUtf8},
        {"100 characters",
         [](PersonalEvent& e) {
             e.name.clear();
             for (int i = 0; i < 100; ++i) e.name += "字";
         },
         EventFault::None},
        {"101 characters", [](PersonalEvent& e) { e.name.assign(101, 'a'); }, EventFault::NameTooLong},
        {"lunar day 31", [](PersonalEvent& e) { e.rule.day = 31; }, EventFault::InvalidRule},
        {"Gregorian 02-30",
         [](PersonalEvent& e) {
             e.rule = {RuleCalendar::Gregorian, 2, false, 30};
         },
         EventFault::InvalidRule},
        {"Gregorian leap month",
         [](PersonalEvent& e) {
             e.rule = {RuleCalendar::Gregorian, 2, true, 1};
         },
         EventFault::InvalidRule},
        {"first year 2101", [](PersonalEvent& e) { e.firstYear = 2101; }, EventFault::FirstYearOutside},
        {"first year -849", [](PersonalEvent& e) { e.firstYear = -849; }, EventFault::None},
        {"no reminder", [](PersonalEvent& e) { e.remindDaysBefore.reset(); }, EventFault::None},
        {"reminder -1", [](PersonalEvent& e) { e.remindDaysBefore = -1; }, EventFault::RemindOutside},
        {"reminder 91 days", [](PersonalEvent& e) { e.remindDaysBefore = 91; }, EventFault::RemindOutside},
    };
    for (const Case& c : cases) {
        PersonalEvent event = Birthday();
        c.change(event);
        EXPECT_EQ(CheckEvent(event), c.fault) << c.what;
    }
}

TEST(PersonalEvent, CountsByKind)
{
    PersonalEvent event = Birthday();
    EXPECT_EQ(CountText(event, 2026), "");  // no first year
    event.firstYear = 1966;
    EXPECT_EQ(CountText(event, 2026), "60岁生日");
    EXPECT_EQ(CountText(event, 1966), "出生");
    EXPECT_EQ(CountText(event, 1965), "");
    event.kind = EventKind::Anniversary;
    EXPECT_EQ(CountText(event, 1976), "10周年");
    EXPECT_EQ(CountText(event, 1966), "");
    event.kind = EventKind::Memorial;
    EXPECT_EQ(CountText(event, 1976), "逝世10周年");
    event.kind = EventKind::Other;
    EXPECT_EQ(CountText(event, 1967), "1周年");
}

// An event has no days before its first year.
TEST(PersonalEvent, DaysFromTheFirstYearOn)
{
    PersonalEvent event = Birthday();
    event.firstYear = 2020;
    std::vector<Occurrence> days;
    AppendEventOccurrences(event, lunar::civil::DaysFromCivil(2018, 1, 1), lunar::civil::DaysFromCivil(2021, 12, 31),
                           days);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].year, 2020);
    EXPECT_EQ(days[1].year, 2021);

    // 闰四月 kept by omit, from 2030 on: the first 闰四月 after that is 2058's.
    event.rule.skip = Skip::Omit;
    event.firstYear = 2030;
    const std::optional<Occurrence> next = NextEventOccurrence(event, lunar::civil::DaysFromCivil(2026, 1, 1));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->year, 2058);
    event.firstYear.reset();
    EXPECT_EQ(NextEventOccurrence(event, lunar::civil::DaysFromCivil(2026, 1, 1))->year, 2058);
    event.firstYear = 2097;
    EXPECT_FALSE(NextEventOccurrence(event, lunar::civil::DaysFromCivil(2026, 1, 1)));
}

TEST(PersonalEvent, Names)
{
    EXPECT_EQ(RuleText(Birthday().rule), "农历闰四月初五");
    YearlyRule rule;
    ASSERT_TRUE(ParseLunarMonthDay("12-30", rule));
    EXPECT_EQ(RuleText(rule), "农历腊月三十");
    ASSERT_TRUE(ParseGregorianMonthDay("02-29", rule));
    EXPECT_EQ(RuleText(rule), "公历2月29日");
    for (const EventKind kind : {EventKind::Birthday, EventKind::Anniversary, EventKind::Memorial, EventKind::Other}) {
        EventKind read = EventKind::Other;
        EXPECT_TRUE(ParseKind(KindName(kind), read) && read == kind) << KindName(kind);
        EXPECT_TRUE(ParseKind(KindKey(kind), read) && read == kind) << KindKey(kind);
    }
    EventKind kind = EventKind::Birthday;
    EXPECT_FALSE(ParseKind("生", kind));
}

}  // namespace
