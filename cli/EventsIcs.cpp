// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal events ics FROM TO and chncal events export FILE: the personal dates as
// iCalendar, written by libical. ics expands every event with our own calendar into
// all-day events, for any calendar program; export writes each event once with its
// yearly rule (RFC 7529's RSCALE=CHINESE for a lunar date) for programs that read
// such rules, and for chncal events import.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/QuotedText.h"
#include "calendar/PersonalEvent.h"
#include "cli/EventsCommand.h"
#include "cli/EventsIcsFields.h"
#include "cli/IcsOutput.h"
#include "platform/DateRoutines.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

namespace {

using namespace calendar::personal_dates;

constexpr const char* kCalendarName = "纪念日";

icalproperty* AddTo(icalcomponent* component, icalproperty* property)
{
    icalcomponent_add_property(component, property);
    return property;
}

// An alarm at 9:00 of the day `daysBefore` days before the event's day.
Component NewAlarm(const PersonalEvent& event, int daysBefore)
{
    Component alarm(icalcomponent_new(ICAL_VALARM_COMPONENT));
    AddTo(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    AddTo(alarm.get(), icalproperty_new_description(event.name.c_str()));
    AddTo(alarm.get(), icalproperty_new_trigger(icaltriggertype_from_int(AlarmOffset_s(daysBefore))));
    return alarm;
}

// The properties every event of chncal events has: UID, time stamp, the day (or the
// first day of a rule), name, kind, and an alarm where the event has a reminder.
Component NewEvent(const PersonalEvent& event, const std::string& uid, std::int64_t day)
{
    Component component(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent* vevent = component.get();
    AddTo(vevent, icalproperty_new_uid(uid.c_str()));
    AddTo(vevent, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    AddTo(vevent, icalproperty_new_dtstart(IcalDate(day)));
    AddTo(vevent, icalproperty_new_dtend(IcalDate(day + 1)));
    AddTo(vevent, icalproperty_new_summary(event.name.c_str()));
    AddTo(vevent, icalproperty_new_categories(std::string(KindName(event.kind)).c_str()));
    AddTo(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (event.remindDaysBefore) icalcomponent_add_component(vevent, NewAlarm(event, *event.remindDaysBefore).release());
    return component;
}

// 农历闰四月初五 · 60岁生日
std::string Description(const PersonalEvent& event, int year)
{
    const std::string count = CountText(event, year);
    return RuleText(event.rule) + (count.empty() ? "" : " · " + count);
}

struct Day {
    std::int64_t day;
    std::size_t event;
    int year;
};

bool WriteDays(OutputBuffer& output, const std::vector<PersonalEvent>& events, const std::vector<Day>& days)
{
    const Component calendar = NewCalendar(kCalendarName);
    bool ok = WriteComponent(output, calendar.get(), ComponentPart::BeforeEnd);
    for (const Day& day : days) {
        if (!ok) break;
        const PersonalEvent& event = events[day.event];
        const Component vevent = NewEvent(event, std::to_string(day.year) + "-" + event.uid, day.day);
        AddTo(vevent.get(), icalproperty_new_description(Description(event, day.year).c_str()));
        ok = WriteComponent(output, vevent.get(), ComponentPart::Whole);
    }
    return ok && WriteComponent(output, calendar.get(), ComponentPart::FromEnd);
}

// The day DTSTART names for an event's rule: its first day from its first year on, or
// from 1970 for an event without one. A rule that gives no day from then on (a leap
// month that never comes again, kept by omit) names the day backward would give.
std::int64_t FirstDay(const PersonalEvent& event)
{
    constexpr int kYearWithoutFirstYear = 1970;
    const int from = event.firstYear.value_or(kYearWithoutFirstYear);
    for (int year = from; year <= kLastRuleYear; ++year) {
        if (const std::optional<Occurrence> occurrence = OccurrenceIn(event.rule, year)) return occurrence->day;
    }
    YearlyRule backward = event.rule;
    backward.skip = Skip::Backward;
    return OccurrenceIn(backward, from)->day;
}

Component NewRuleEvent(const PersonalEvent& event)
{
    Component vevent = NewEvent(event, event.uid, FirstDay(event));
    // The rule's text, read back by libical's own parser so what it writes is what it reads.
    icalcomponent_add_property(vevent.get(),
                               icalproperty_new_from_string(("RRULE:" + RecurrenceText(event.rule)).c_str()));
    icalcomponent_add_property(vevent.get(), icalproperty_new_description(RuleText(event.rule).c_str()));
    if (event.firstYear) {
        icalproperty* firstYear = icalproperty_new_x(std::to_string(*event.firstYear).c_str());
        icalproperty_set_x_name(firstYear, kFirstYearProperty);
        icalcomponent_add_property(vevent.get(), firstYear);
    }
    return vevent;
}

// Writes `text` to `path` whole or not at all: into a file beside it, renamed over it.
bool WriteFileWhole(const std::string& path, const std::string& text, std::string& error)
{
    const std::filesystem::path target = platform::Utf8Path(path);
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            error = "cannot write " + quoted_text::Quoted(path);
            return false;
        }
    }
    std::error_code renameError;
    std::filesystem::rename(partial, target, renameError);
    if (renameError) {
        std::filesystem::remove(partial, renameError);
        error = "cannot write " + quoted_text::Quoted(path);
        return false;
    }
    return true;
}

}  // namespace

int RunEventsIcs(Arguments arguments)
{
    const std::string action = EventsAction("ics");
    if (arguments.size() != 2) return ReportBadInput(action, "expected FROM and TO (chncal events --help)");
    std::int64_t from = 0, to = 0;
    std::string error;
    if (!ParseIcsRange(arguments[0], arguments[1], from, to, error)) return ReportBadInput(action, error);

    std::vector<PersonalEvent> events;
    if (!Store().Load(events)) return ReportStoreFault("ics");
    std::vector<Day> days;
    std::vector<Occurrence> occurrences;
    for (std::size_t i = 0; i < events.size(); ++i) {
        occurrences.clear();
        AppendEventOccurrences(events[i], from, to, occurrences);
        for (const Occurrence& o : occurrences) days.push_back({o.day, i, o.year});
    }
    std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
    static OutputBuffer output;  // 64 KB: static rather than on the stack
    const bool ok = WriteDays(output, events, days);
    const int status = output.Finish();
    if (!ok) {
        platform::WriteStandardStream(stderr, "chncal events ics: libical could not write an event\n");
        return kExitWriteFailed;
    }
    return status;
}

int RunEventsExport(Arguments arguments)
{
    const std::string action = EventsAction("export");
    if (arguments.size() != 1 || arguments[0].empty())
        return ReportBadInput(action, "expected the file to write (chncal events --help)");
    std::vector<PersonalEvent> events;
    if (!Store().Load(events)) return ReportStoreFault("export");
    const Component calendar = NewCalendar(kCalendarName);
    for (const PersonalEvent& event : events)
        icalcomponent_add_component(calendar.get(), NewRuleEvent(event).release());
    std::string text, error;
    if (!ComponentText(calendar.get(), ComponentPart::Whole, text)) {
        platform::WriteStandardStream(stderr, "chncal events export: libical could not write the events\n");
        return kExitWriteFailed;
    }
    if (!WriteFileWhole(std::string(arguments[0]), text, error)) {
        platform::WriteStandardStream(stderr, "chncal events export: " + error + "\n");
        return kExitWriteFailed;
    }
    return kExitOk;
}

}  // namespace chncalendar::cli
