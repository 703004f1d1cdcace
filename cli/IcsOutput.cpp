// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/IcsOutput.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "lunar/CivilDay.h"
#include "platform/DateRoutines.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

namespace {

struct TextFree {
    void operator()(char* text) const { std::free(text); }
};

constexpr std::string_view kCalendarEnd = "END:VCALENDAR";

}  // namespace

bool ParseIcsRange(std::string_view fromText, std::string_view toText, std::int64_t& from, std::int64_t& to,
                   std::string& error)
{
    if (!ParseCalendarDate(fromText, from, error) || !ParseCalendarDate(toText, to, error)) return false;
    if (lunar::civil::CivilFromDays(from).year < kFirstIcsYear) {
        error = quoted_text::Quoted(fromText) + " is before 0001-01-01, the first day iCalendar can write";
        return false;
    }
    if (to < from) {
        error = "FROM " + quoted_text::Quoted(fromText) + " is after TO " + quoted_text::Quoted(toText);
        return false;
    }
    return true;
}

// Not built on icaltime_null_date(): that marks the time of day -1, and libical takes
// a time whose fields add up to 0 for its null time, which 0001-01-01 then is
// (1 + 1 + 1 - 3); a property given the null time is written as a DATE-TIME, without
// the VALUE=DATE that every all-day date needs. With the time of day at 0, no date is
// null.
icaltimetype IcalDate(std::int64_t serialDay)
{
    icaltimetype date = icaltime_null_time();
    date.is_date = 1;
    CivilFromSerialDay(serialDay, date.year, date.month, date.day);
    return date;
}

Component NewCalendar(const char* name)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//chncal//Chinese calendar//ZH"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* calendarName = icalproperty_new_x(name);
    icalproperty_set_x_name(calendarName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarName);
    return calendar;
}

namespace {

// Calls `use` with libical's text of the component, or the part of it asked for.
template <class Use> bool WithText(icalcomponent* component, ComponentPart part, Use use)
{
    const std::unique_ptr<char, TextFree> all(icalcomponent_as_ical_string_r(component));
    if (!all) return false;
    std::string_view text(all.get());
    const std::size_t end = std::min(text.rfind(kCalendarEnd), text.size());
    if (part == ComponentPart::BeforeEnd) text = text.substr(0, end);
    if (part == ComponentPart::FromEnd) text = text.substr(end);
    use(text);
    return true;
}

}  // namespace

bool ComponentText(icalcomponent* component, ComponentPart part, std::string& text)
{
    return WithText(component, part, [&](std::string_view part) { text.assign(part); });
}

bool WriteComponent(OutputBuffer& output, icalcomponent* component, ComponentPart part)
{
    return WithText(component, part, [&](std::string_view text) {
        for (std::size_t at = 0; at < text.size(); at += OutputBuffer::kCapacity) {
            const std::string_view piece = text.substr(at, OutputBuffer::kCapacity);
            output.Commit(std::copy(piece.begin(), piece.end(), output.Reserve(piece.size())));
        }
    });
}

}  // namespace chncalendar::cli
