// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal ics FROM TO: an iCalendar file (RFC 5545) of the range, written by libical:
// one all-day event for each Gregorian festival (from the year it was first kept, as
// 万年历 shows them), lunar festival, official day off (休) and make-up working day (班),
// and an event at its moment (UTC) for each solar term and phase of the Moon. Each
// event's UID is made of its date and kind alone, so importing a range again updates
// the events instead of doubling them.
// The events are written one by one, so a long range needs no more memory than a day.
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "cli/HolidaysOption.h"
#include "cli/IcsMoments.h"
#include "cli/IcsOutput.h"
#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/Names.h"
#include "platform/DateRoutines.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

namespace day_facts = calendar::day_facts;
namespace festivals = calendar::festivals;
namespace holidays = calendar::holidays;

namespace {

constexpr std::string_view kName = "ics";

constexpr std::string_view kHelp =
    "Usage: chncal ics FROM TO\n"
    "Writes an iCalendar file (RFC 5545, UTF-8) of the days FROM to TO to stdout: an all-day\n"
    "event for each Gregorian festival (CATEGORIES 节日; each from the year it was first kept,\n"
    "国庆节 from 1950), lunar festival (农历节日), official day off (休, \"春节 · 休\") and make-up\n"
    "working day (班, \"春节 · 补班\"), and an event at its moment, in UTC, for each solar term\n"
    "(节气, on the day the calendar shows it on) and phase of the Moon (月相: 朔 上弦 望 下弦).\n"
    "Every event has a UID made of its date and kind (20240210-off@chncal.invalid), so a\n"
    "calendar program that imports the file again replaces the events instead of adding them.\n"
    "FROM and TO are days of 0001-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal ics 2025-01-01 2025-12-31 > 2025.ics\n";

// The kinds of event; `uidKind` goes into the UID and must never change.
struct EventKind {
    const char* uidKind;
    const char* category;
};
constexpr EventKind kHoliday{"holiday", "节日"};
constexpr EventKind kLunarHoliday{"lunar-holiday", "农历节日"};
constexpr EventKind kSolarTerm{"solar-term", "节气"};
constexpr EventKind kDayOff{"off", "休"};
constexpr EventKind kMakeUpDay{"work", "班"};
constexpr EventKind kMoonPhase{"moon-phase", "月相"};

icaltimetype IcalUtcTime(lunar::Moment moment)
{
    const UtcDateTime utc = UtcOf(moment);
    icaltimetype time = icaltime_null_time();
    time.year = utc.year;
    time.month = utc.month;
    time.day = utc.day;
    time.hour = utc.hour;
    time.minute = utc.minute;
    return icaltime_set_timezone(&time, icaltimezone_get_utc_timezone());
}

std::string Uid(std::int64_t serialDay, const EventKind& kind) {
    int year = 0, month = 0, day = 0;
    CivilFromSerialDay(serialDay, year, month, day);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%s@chncal.invalid", year, month, day, kind.uidKind);
    return text;
}

// Writes the calendar around its events. One event component of each shape (a whole
// day, a moment) is made once and refilled for each event: a fifth less of libical's
// time per event than a new one each.
class IcsWriter {
public:
    explicit IcsWriter(OutputBuffer& output)
        : output_(output), event_(icalcomponent_new(ICAL_VEVENT_COMPONENT)),
          timed_(icalcomponent_new(ICAL_VEVENT_COMPONENT))
    {
        const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
        uid_ = AddTo(event_, icalproperty_new_uid(""));
        AddTo(event_, icalproperty_new_dtstamp(stamp));
        start_ = AddTo(event_, icalproperty_new_dtstart(IcalDate(0)));
        end_ = AddTo(event_, icalproperty_new_dtend(IcalDate(0)));
        summary_ = AddTo(event_, icalproperty_new_summary(""));
        category_ = AddTo(event_, icalproperty_new_categories(""));
        AddTo(event_, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        // A moment: a start and no end, an event of no duration (RFC 5545 3.6.1).
        timedUid_ = AddTo(timed_, icalproperty_new_uid(""));
        AddTo(timed_, icalproperty_new_dtstamp(stamp));
        timedStart_ = AddTo(timed_, icalproperty_new_dtstart(IcalUtcTime({})));
        timedSummary_ = AddTo(timed_, icalproperty_new_summary(""));
        timedCategory_ = AddTo(timed_, icalproperty_new_categories(""));
        AddTo(timed_, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    }

    // The calendar's own lines, split around where the events go.
    bool WriteCalendarStart()
    {
        return WriteComponent(output_, NewCalendar("中国农历").get(), ComponentPart::BeforeEnd);
    }
    bool WriteCalendarEnd() { return WriteComponent(output_, NewCalendar("中国农历").get(), ComponentPart::FromEnd); }

    bool WriteEvent(std::int64_t serialDay, const EventKind& kind, const std::string& summary) {
        icalproperty_set_uid(uid_, Uid(serialDay, kind).c_str());
        icalproperty_set_dtstart(start_, IcalDate(serialDay));
        icalproperty_set_dtend(end_, IcalDate(serialDay + 1));
        icalproperty_set_summary(summary_, summary.c_str());
        icalproperty_set_categories(category_, kind.category);
        return WriteComponent(output_, event_.get(), ComponentPart::Whole);
    }

    // An event at `event`'s moment, its UID of the day it belongs to.
    bool WriteMomentEvent(std::int64_t serialDay, const EventKind& kind, const MomentEvent& event)
    {
        icalproperty_set_uid(timedUid_, Uid(serialDay, kind).c_str());
        icalproperty_set_dtstart(timedStart_, IcalUtcTime(event.moment));
        icalproperty_set_summary(timedSummary_, event.summary.c_str());
        icalproperty_set_categories(timedCategory_, kind.category);
        if (event.description.empty()) return WriteComponent(output_, timed_.get(), ComponentPart::Whole);
        const Component described(icalcomponent_new_clone(timed_.get()));
        icalcomponent_add_property(described.get(), icalproperty_new_description(event.description.c_str()));
        return WriteComponent(output_, described.get(), ComponentPart::Whole);
    }

private:
    static icalproperty* AddTo(const Component& component, icalproperty* property) {
        icalcomponent_add_property(component.get(), property);
        return property;
    }

    OutputBuffer& output_;
    Component event_;
    icalproperty* uid_ = nullptr;  // the properties of event_ that change from event to event
    icalproperty* start_ = nullptr;
    icalproperty* end_ = nullptr;
    icalproperty* summary_ = nullptr;
    icalproperty* category_ = nullptr;
    Component timed_;
    icalproperty* timedUid_ = nullptr;
    icalproperty* timedStart_ = nullptr;
    icalproperty* timedSummary_ = nullptr;
    icalproperty* timedCategory_ = nullptr;
};

bool WriteDayEvents(IcsWriter& writer, std::int64_t serialDay)
{
    const holidays::HolidaySchedule& schedule = Schedule();
    const day_facts::DayFacts facts =
        day_facts::FactsOfDay(serialDay, {Options().calendar, festivals::FestivalSet::SinceFirstKept, &schedule});
    bool ok = true;
    const auto write = [&](const EventKind& kind, std::string_view summary) {
        if (!summary.empty()) ok = ok && writer.WriteEvent(serialDay, kind, std::string(summary));
    };
    write(kHoliday, lunar::FestivalName(facts.festival));
    write(kLunarHoliday, lunar::FestivalName(facts.lunarFestival));
    for (const MomentEvent& event : MomentEventsOn(serialDay)) {
        if (UtcOf(event.moment).year < kFirstIcsYear) continue;  // the first hours of 0001-01-01, Beijing time
        ok = ok &&
            writer.WriteMomentEvent(serialDay, event.kind == MomentEvent::Kind::SolarTerm ? kSolarTerm : kMoonPhase,
                                    event);
    }
    if (facts.scheduleKind != holidays::DayKind::Normal) {
        const std::string line =
            holidays::ScheduleText(facts.scheduleKind, schedule.StatusOfSerialDay(serialDay).festival);
        write(facts.scheduleKind == holidays::DayKind::Off ? kDayOff : kMakeUpDay, line);
    }
    return ok;
}

}  // namespace

int RunIcs(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    if (arguments.size() != 2) return ReportBadInput(kName, "expected FROM and TO (chncal ics --help)");
    std::int64_t from = 0, to = 0;
    std::string error;
    if (!ParseIcsRange(arguments[0], arguments[1], from, to, error)) return ReportBadInput(kName, error);

    static OutputBuffer output;  // 64 KB: static rather than on the stack
    IcsWriter writer(output);
    bool ok = writer.WriteCalendarStart();
    for (std::int64_t serial = from; ok && serial <= to; ++serial) ok = WriteDayEvents(writer, serial);
    ok = ok && writer.WriteCalendarEnd();
    const int status = output.Finish();
    if (!ok) {
        platform::WriteStandardStream(stderr, "chncal ics: libical could not write an event\n");
        return kExitWriteFailed;
    }
    return status;
}

}  // namespace chncalendar::cli
