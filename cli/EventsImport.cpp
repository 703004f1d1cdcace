// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal events import FILE: the yearly events of an iCalendar file into the store,
// all of them or none. The file is checked line by line first (libical reports what
// it cannot read inside the components, not where), then read by libical; every event
// must be a yearly date chncal can keep, and a fault names its line.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/QuotedText.h"
#include "calendar/PersonalEvent.h"
#include "calendar/TextFile.h"
#include "cli/EventsCommand.h"
#include "cli/EventsIcsFields.h"
#include "cli/IcsOutput.h"
#include "lunar/CivilDay.h"

namespace chncalendar::cli {

namespace day_facts = calendar::day_facts;
namespace quoted_text = calendar::quoted_text;

namespace {

using namespace calendar::personal_dates;

// A calendar of personal dates is small; a larger file is not one.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// One content line with its folded continuations joined, and the file line it starts on.
struct ContentLine {
    int number = 0;
    std::string text;
};

// ASCII letters in upper case (iCalendar names are case-insensitive).
std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return upper;
}

// The property or keyword of a content line: "DTSTART", "BEGIN".
std::string NameOf(std::string_view line)
{
    return Upper(line.substr(0, line.find_first_of(";:")));
}

// The value of a BEGIN or END line: "VEVENT".
std::string ValueOf(std::string_view line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string() : Upper(line.substr(colon + 1));
}

// RFC 5545 lines: CRLF or LF; a line that starts with a blank or tab continues the one
// before it. Empty lines are passed over.
std::vector<ContentLine> ContentLines(std::string_view text)
{
    std::vector<ContentLine> lines;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        start = end + 1;
        if ((line.starts_with(' ') || line.starts_with('\t')) && !lines.empty())
            lines.back().text.append(line.substr(1));
        else if (!line.empty())
            lines.push_back({number, std::string(line)});
    }
    return lines;
}

struct ImportError {
    int line = 0;
    std::string message;
};

// An iana-token or x-name: letters, digits and '-'.
bool IsName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The span of lines of one VEVENT.
struct EventLines {
    std::size_t begin = 0;  // index of its BEGIN:VEVENT line
    std::size_t end = 0;    // index of its END:VEVENT line
};

// Checks the lines' form and nesting and that libical can read every property it
// knows; finds the VEVENTs. Properties libical does not know are passed over.
std::optional<ImportError> CheckLines(const std::vector<ContentLine>& lines, std::vector<EventLines>& events)
{
    if (lines.empty() || NameOf(lines.front().text) != "BEGIN" || ValueOf(lines.front().text) != "VCALENDAR")
        return ImportError{lines.empty() ? 1 : lines.front().number, "not an iCalendar file (no BEGIN:VCALENDAR)"};
    std::vector<std::pair<std::string, std::size_t>> open;  // component and its BEGIN line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i].text;
        const std::string name = NameOf(line);
        if (line.find(':') == std::string::npos || !IsName(name))
            return ImportError{lines[i].number, "not an iCalendar line (NAME:VALUE)"};
        if (name == "BEGIN") {
            if (open.empty() && i != 0) return ImportError{lines[i].number, "more than one calendar in the file"};
            open.emplace_back(ValueOf(line), i);
        } else if (name == "END") {
            if (open.empty()) return ImportError{lines[i].number, "END:" + ValueOf(line) + " without its BEGIN"};
            if (open.back().first != ValueOf(line))
                return ImportError{lines[i].number,
                                   "END:" + ValueOf(line) + " while BEGIN:" + open.back().first + " of line " +
                                       std::to_string(lines[open.back().second].number) + " is open"};
            if (open.back().first == "VEVENT") events.push_back({open.back().second, i});
            open.pop_back();
        } else if (open.empty()) {
            return ImportError{lines[i].number, "a line after END:VCALENDAR"};
        } else if (icalproperty_string_to_kind(name.c_str()) != ICAL_NO_PROPERTY) {
            icalproperty* property = icalproperty_new_from_string(line.c_str());
            if (property == nullptr) return ImportError{lines[i].number, "libical cannot read the value of " + name};
            icalproperty_free(property);
        }
    }
    if (!open.empty())
        return ImportError{lines[open.back().second].number,
                           "BEGIN:" + open.back().first + " is not closed before the end of the file"};
    return std::nullopt;
}

// The file line of an event's first `property`, else of its BEGIN:VEVENT.
int LineOf(const std::vector<ContentLine>& lines, const EventLines& span, std::string_view property)
{
    for (std::size_t i = span.begin; i <= span.end; ++i)
        if (NameOf(lines[i].text) == property) return lines[i].number;
    return lines[span.begin].number;
}

// The month and day of a lunar or Gregorian rule: BYMONTH and BYMONTHDAY, or DTSTART's
// (as a lunar date for RSCALE=CHINESE) where they are not given.
std::optional<std::string> RuleDate(const icalrecurrencetype& recurrence, icaltimetype start, YearlyRule& rule)
{
    if (rule.calendar == RuleCalendar::Lunar) {
        const bool date = lunar::civil::IsDate(start.year, start.month, start.day);
        const day_facts::DayFacts facts = day_facts::FactsOfDay(
            date ? lunar::civil::DaysFromCivil(start.year, start.month, start.day) : 0, day_facts::kLunarDateOnly);
        if (!date || !facts.covered) return "DTSTART lies outside the years -849..2100";
        rule.month = facts.lunarMonth;
        rule.leap = facts.leap;
        rule.day = facts.lunarDay;
    } else {
        rule.month = start.month;
        rule.day = start.day;
    }
    if (recurrence.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX) {
        if (recurrence.by_month[1] != ICAL_RECURRENCE_ARRAY_MAX) return "more than one month in BYMONTH";
        rule.month = icalrecurrencetype_month_month(recurrence.by_month[0]);
        rule.leap = icalrecurrencetype_month_is_leap(recurrence.by_month[0]) != 0;
        if (recurrence.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX) rule.day = start.day;
    }
    if (recurrence.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX) {
        if (recurrence.by_month_day[1] != ICAL_RECURRENCE_ARRAY_MAX) return "more than one day in BYMONTHDAY";
        rule.day = recurrence.by_month_day[0];
    }
    if (!IsValidRule(rule)) return "no year has that month and day";
    return std::nullopt;
}

bool HasNone(const short* values)
{
    return values[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

Skip SkipOf(icalrecurrencetype_skip skip)
{
    switch (skip) {
    case ICAL_SKIP_BACKWARD: return Skip::Backward;
    case ICAL_SKIP_FORWARD: return Skip::Forward;
    default: return Skip::Omit;  // also what libical reads where SKIP is not given
    }
}

// The yearly rule of an RRULE, or why it is none chncal can keep.
std::optional<std::string> ReadRule(const icalrecurrencetype& recurrence, icaltimetype start, YearlyRule& rule)
{
    if (recurrence.freq != ICAL_YEARLY_RECURRENCE) return "the event does not repeat yearly (FREQ=YEARLY)";
    if (recurrence.interval != 1) return "the event repeats every " + std::to_string(recurrence.interval) + " years";
    if (recurrence.count != 0 || !icaltime_is_null_time(recurrence.until))
        return "the rule ends (COUNT or UNTIL); chncal keeps dates that come every year";
    if (!HasNone(recurrence.by_day) || !HasNone(recurrence.by_year_day) || !HasNone(recurrence.by_week_no) ||
        !HasNone(recurrence.by_set_pos) || !HasNone(recurrence.by_hour) || !HasNone(recurrence.by_minute) ||
        !HasNone(recurrence.by_second))
        return "the rule names weekdays, weeks, days of the year or times; chncal keeps a month and a day";
    const std::string scale = Upper(recurrence.rscale ? recurrence.rscale : "GREGORIAN");
    if (scale == "CHINESE") {
        rule.calendar = RuleCalendar::Lunar;
    } else if (scale == "GREGORIAN") {
        rule.calendar = RuleCalendar::Gregorian;
    } else {
        return "RSCALE=" + scale + ": chncal keeps Chinese and Gregorian dates";
    }
    // Without RSCALE a year without the date has none (RFC 5545); only 2-29 lacks a year.
    rule.skip = SkipOf(recurrence.skip);
    if (const std::optional<std::string> fault = RuleDate(recurrence, start, rule)) return fault;
    // The skip of a Gregorian date every year has changes nothing: keep the default.
    if (rule.calendar == RuleCalendar::Gregorian && !(rule.month == 2 && rule.day == 29)) rule.skip = Skip::Backward;
    return std::nullopt;
}

// The reminder of an event's first alarm, as days before the day.
std::optional<int> ReadReminder(icalcomponent* vevent, icaltimetype start)
{
    icalcomponent* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT);
    if (alarm == nullptr) return std::nullopt;
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (trigger == nullptr) return std::nullopt;
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    int offset_s = icaldurationtype_as_int(when.duration);
    if (!icaltime_is_null_time(when.time)) {
        icaltimetype dayStart = start;
        dayStart.is_date = 0;
        offset_s = static_cast<int>(icaltime_as_timet(when.time) - icaltime_as_timet(dayStart));
    }
    return std::min(DaysBeforeOfOffset(offset_s), kMaxRemindDaysBefore);
}

EventKind ReadKind(icalcomponent* vevent)
{
    EventKind kind = EventKind::Other;
    for (icalproperty* category = icalcomponent_get_first_property(vevent, ICAL_CATEGORIES_PROPERTY);
         category != nullptr; category = icalcomponent_get_next_property(vevent, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(category);
        if (value != nullptr && ParseKind(value, kind)) break;
    }
    return kind;
}

std::optional<std::string> ReadFirstYear(icalcomponent* vevent, std::optional<int>& firstYear)
{
    for (icalproperty* x = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); x != nullptr;
         x = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
        if (Upper(icalproperty_get_x_name(x)) != kFirstYearProperty) continue;
        const std::string value = icalproperty_get_x(x) ? icalproperty_get_x(x) : "";
        char* end = nullptr;
        const long year = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || year < kFirstRuleYear || year > kLastRuleYear)
            return "not a year of -849..2100";
        firstYear = static_cast<int>(year);
    }
    return std::nullopt;
}

// One VEVENT as an event, or the fault and its line.
std::optional<ImportError> ReadEvent(icalcomponent* vevent, const std::vector<ContentLine>& lines,
                                     const EventLines& span, PersonalEvent& event)
{
    const auto at = [&](std::string_view property, std::string message) {
        return ImportError{LineOf(lines, span, property), std::move(message)};
    };
    if (icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY) != nullptr)
        return at("RECURRENCE-ID", "a change to one day of a recurring event; chncal keeps whole yearly dates");
    if (icalcomponent_count_properties(vevent, ICAL_RRULE_PROPERTY) != 1)
        return at("RRULE", "the event needs one yearly rule (RRULE:FREQ=YEARLY)");
    if (icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY) != nullptr ||
        icalcomponent_get_first_property(vevent, ICAL_EXDATE_PROPERTY) != nullptr)
        return at(icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY) ? "RDATE" : "EXDATE",
                  "single days added to or taken from the rule; chncal keeps whole yearly dates");
    icalproperty* summary = icalcomponent_get_first_property(vevent, ICAL_SUMMARY_PROPERTY);
    if (summary == nullptr) return at("BEGIN", "the event has no name (SUMMARY)");
    icalproperty* start = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    if (start == nullptr) return at("BEGIN", "the event has no DTSTART");
    const icaltimetype startTime = icalproperty_get_dtstart(start);

    event.name = icalproperty_get_summary(summary) ? icalproperty_get_summary(summary) : "";
    const char* uid = icalcomponent_get_uid(vevent);
    event.uid = uid ? uid : "";
    event.kind = ReadKind(vevent);
    event.remindDaysBefore = ReadReminder(vevent, startTime);
    const icalrecurrencetype recurrence =
        icalproperty_get_rrule(icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY));
    if (const auto fault = ReadRule(recurrence, startTime, event.rule)) return at("RRULE", *fault);
    if (const auto fault = ReadFirstYear(vevent, event.firstYear)) return at(kFirstYearProperty, *fault);
    if (const EventFault fault = CheckEvent(event); fault != EventFault::None)
        return at("SUMMARY", EventFaultText(fault));
    return std::nullopt;
}

// The events of an iCalendar text, or the first fault and its line.
std::optional<ImportError> ReadEvents(const std::string& text, std::vector<PersonalEvent>& events)
{
    const std::vector<ContentLine> lines = ContentLines(text);
    std::vector<EventLines> spans;
    if (const std::optional<ImportError> error = CheckLines(lines, spans)) return error;
    const Component calendar(icalparser_parse_string(text.c_str()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return ImportError{1, "libical cannot read the calendar"};
    std::size_t index = 0;
    for (icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         vevent != nullptr; vevent = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT), ++index) {
        if (index >= spans.size()) return ImportError{1, "libical found more events than the file's lines hold"};
        if (const std::optional<ImportError> error = ReadEvent(vevent, lines, spans[index], events.emplace_back()))
            return error;
    }
    return std::nullopt;
}

}  // namespace

int RunEventsImport(Arguments arguments)
{
    const std::string action = EventsAction("import");
    if (arguments.size() != 1 || arguments[0].empty())
        return ReportBadInput(action, "expected the iCalendar file to read (chncal events --help)");
    const std::string path(arguments[0]);
    std::string text, error;
    if (!calendar::text_file::ReadTextFile(path, kMaxFileBytes, text, error)) return ReportBadInput(action, error);
    std::vector<PersonalEvent> events;
    if (const std::optional<ImportError> fault = ReadEvents(text, events))
        return ReportBadInput(action,
                              quoted_text::Quoted(path) + " line " + std::to_string(fault->line) + ": " +
                                  fault->message + "; nothing was imported");
    if (!Store().Import(events)) return ReportStoreFault("import");
    std::string ids;
    for (const PersonalEvent& event : events) ids.append(std::to_string(event.id)).append("\n");
    return WriteOutput(ids);
}

}  // namespace chncalendar::cli
