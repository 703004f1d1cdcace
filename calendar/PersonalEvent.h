// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A person's own date: a birthday, an anniversary, a memorial day (忌日) or another
// yearly date, kept by a yearly rule (calendar/YearlyRule.h), with the year it began
// when known (so 万年历 can say 60岁生日 or 结婚10周年) and a reminder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/YearlyRule.h"

namespace chncalendar::calendar::personal_dates {

enum class EventKind { Birthday, Anniversary, Memorial, Other };

struct PersonalEvent {
    std::int64_t id = 0;  // the store's number for it; 0 until stored
    std::string uid;      // iCalendar UID, kept across export and import; the store makes one when empty
    std::string name;     // UTF-8, one line
    EventKind kind = EventKind::Birthday;
    YearlyRule rule;
    std::optional<int> firstYear;  // the rule's year it began (year of birth), when known
    // Days before the day the reminder comes (0: on the day); none for no reminder.
    std::optional<int> remindDaysBefore = kDefaultRemindDaysBefore;

    static constexpr int kDefaultRemindDaysBefore = 1;
    friend bool operator==(const PersonalEvent&, const PersonalEvent&) = default;
};

// Limits of what an event may hold.
constexpr std::size_t kMaxNameCharacters = 100;
constexpr int kMaxRemindDaysBefore = 90;

// What is wrong with an event, for the caller to word where the input was typed.
enum class EventFault {
    None,
    EmptyName,       // nothing but blanks
    NameTooLong,     // more than kMaxNameCharacters characters
    NameNotOneLine,  // a tab, line break or other control character
    NameNotUtf8,
    InvalidRule,       // a month and day no year has
    FirstYearOutside,  // not a year of kFirstRuleYear..kLastRuleYear
    RemindOutside,     // not 0..kMaxRemindDaysBefore days
};

EventFault CheckEvent(const PersonalEvent& event);

// 生日, 纪念日, 忌日, 其他: the kinds' names, which the store and iCalendar files keep
// as birthday, anniversary, memorial and other.
std::string_view KindName(EventKind kind);
std::string_view KindKey(EventKind kind);
// Either form.
bool ParseKind(std::string_view text, EventKind& kind);

// The count an occurrence in `year` (the rule's year) marks, by the event's kind:
// 60岁生日, 10周年 (an anniversary or another date), 逝世10周年 (a memorial day); 出生
// for a birthday in its first year; empty without a first year, in the first year of
// the others, and before the first year.
std::string CountText(const PersonalEvent& event, int year);

// The rule as people say it: 农历闰四月初五, 公历2月29日.
std::string RuleText(const YearlyRule& rule);

// The days of the event from day number fromDay to toDay (inclusive), in order,
// appended to `out`: its rule's days, none before its first year.
void AppendEventOccurrences(const PersonalEvent& event, std::int64_t fromDay, std::int64_t toDay,
                            std::vector<Occurrence>& out);

// The event's first day on or after day number `day`, or none.
std::optional<Occurrence> NextEventOccurrence(const PersonalEvent& event, std::int64_t day);

}  // namespace chncalendar::calendar::personal_dates
