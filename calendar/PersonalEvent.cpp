// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/PersonalEvent.h"

#include <algorithm>
#include <array>

#include "lunar/Names.h"
#include "lunar/Utf8.h"

namespace chncalendar::calendar::personal_dates {

namespace {

struct KindNames {
    std::string_view key;   // as stored
    std::string_view name;  // as shown
};
// KindName and KindKey index this table by the enum's value and ParseKind casts the index back, so
// a new kind needs its row at the same position as in EventKind.
constexpr std::array<KindNames, 4> kKinds{{
    {"birthday", "生日"},
    {"anniversary", "纪念日"},
    {"memorial", "忌日"},
    {"other", "其他"},
}};  // in enum order

// The code points of `text`, or -1 when it is not well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
long CountCharacters(std::string_view text)
{
    long count = 0;
    // `at` moves by bytes and `count` by characters, so 生日 is six bytes but counts 2.
    for (std::size_t at = 0; at < text.size(); ++count) {
        const lunar::utf8::Character character = lunar::utf8::Decode(text.substr(at));
        if (!character.valid) return -1;
        at += character.bytes;
    }
    return count;
}

bool HasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20, so
        // without the cast every Chinese name would be refused. In UTF-8 such bytes belong to
        // longer characters, so a byte scan finds ASCII controls correctly.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

// The search compares bytes, not characters: U+3000 is the three bytes E3 80 80. In well-formed
// UTF-8 those bytes and the space can form no other character, so CheckEvent has to rule out bad
// UTF-8 first.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \u3000") == std::string_view::npos;
}

}  // namespace

// The first fault found is the one returned, so the order matters: a name of tabs alone is
// NameNotOneLine, not EmptyName.
EventFault CheckEvent(const PersonalEvent& event)
{
    const long characters = CountCharacters(event.name);
    if (characters < 0) return EventFault::NameNotUtf8;
    if (HasControlCharacter(event.name)) return EventFault::NameNotOneLine;
    if (event.name.empty() || IsBlank(event.name)) return EventFault::EmptyName;
    if (characters > static_cast<long>(kMaxNameCharacters)) return EventFault::NameTooLong;
    if (!IsValidRule(event.rule)) return EventFault::InvalidRule;
    if (event.firstYear && (*event.firstYear < kFirstRuleYear || *event.firstYear > kLastRuleYear))
        return EventFault::FirstYearOutside;
    if (event.remindDaysBefore && (*event.remindDaysBefore < 0 || *event.remindDaysBefore > kMaxRemindDaysBefore))
        return EventFault::RemindOutside;
    return EventFault::None;
}

std::string_view KindName(EventKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)].name;
}
std::string_view KindKey(EventKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)].key;
}

// The match is exact, including case, and `kind` is unchanged when the result is false.
bool ParseKind(std::string_view text, EventKind& kind)
{
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (text == kKinds[i].key || text == kKinds[i].name) {
            kind = static_cast<EventKind>(i);
            return true;
        }
    }
    return false;
}

std::string CountText(const PersonalEvent& event, int year)
{
    if (!event.firstYear || year < *event.firstYear) return {};
    const int count = year - *event.firstYear;
    // Birthdays are settled before the zero test below because their first year has a text of its
    // own: born in 1966, the year 1966 gives 出生 and 2026 gives 60岁生日.
    if (event.kind == EventKind::Birthday) return count == 0 ? "出生" : std::to_string(count) + "岁生日";
    if (count == 0) return {};
    if (event.kind == EventKind::Memorial) return "逝世" + std::to_string(count) + "周年";
    return std::to_string(count) + "周年";
}

std::string RuleText(const YearlyRule& rule)
{
    if (rule.calendar == RuleCalendar::Gregorian) return "公历" + lunar::MonthDayText(rule.month, rule.day);
    if (rule.month < 1 || rule.month > 12) return {};
    return "农历" + lunar::LunarDateText(rule.month, rule.leap, rule.day);
}

void AppendEventOccurrences(const PersonalEvent& event, std::int64_t fromDay, std::int64_t toDay,
                            std::vector<Occurrence>& out)
{
    // `out` may already hold other days; only those appended from here on are trimmed.
    const std::size_t start = out.size();
    AppendOccurrencesBetween(event.rule, fromDay, toDay, out);
    if (!event.firstYear) return;
    // This relies on the rule's days coming in ascending years. `early` ends up at the first day
    // to keep: with first year 2000, years 1998, 1999, 2000, 2001 lose the first two, and if no
    // year qualifies all the new days go.
    const auto early = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                                    [&](const Occurrence& o) { return o.year >= *event.firstYear; });
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(start), early);
}

std::optional<Occurrence> NextEventOccurrence(const PersonalEvent& event, std::int64_t day)
{
    const std::optional<Occurrence> next = NextOccurrence(event.rule, day);
    if (!next || !event.firstYear || next->year >= *event.firstYear) return next;
    // The first year is still ahead: the years before it are passed over.
    for (int year = *event.firstYear; year <= kLastRuleYear; ++year) {
        const std::optional<Occurrence> occurrence = OccurrenceIn(event.rule, year);
        // A year without the rule's day, such as a 29 February in a common year, is passed over
        // and the next one tried, up to kLastRuleYear.
        if (occurrence && occurrence->day >= day) return occurrence;
    }
    return std::nullopt;
}

}  // namespace chncalendar::calendar::personal_dates
