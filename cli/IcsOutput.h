// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// iCalendar output through libical, shared by chncal ics and chncal events: components
// owned as unique pointers, dates, and a calendar written around its events one event
// at a time, so a long range needs no more memory than one event.
#include <libical/ical.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/OutputBuffer.h"
#include "platform/DateRoutines.h"

namespace chncalendar::cli {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

constexpr int kFirstIcsYear = 1;  // iCalendar dates have four year digits

// The days FROM and TO of an iCalendar file: days the calendar covers, from 0001-01-01
// on (iCalendar writes years in four digits), FROM not after TO; otherwise false and
// `error` says why in one line.
bool ParseIcsRange(std::string_view fromText, std::string_view toText, std::int64_t& from, std::int64_t& to,
                   std::string& error);

// The all-day date of a day number, written with VALUE=DATE (also 0001-01-01).
icaltimetype IcalDate(std::int64_t serialDay);

// A VCALENDAR with chncal's PRODID, VERSION 2.0, CALSCALE GREGORIAN and the calendar
// name `name` (X-WR-CALNAME, which calendar programs show).
Component NewCalendar(const char* name);

// libical's text of a component, or of the part of it before or from its
// END:VCALENDAR line (a calendar's lines before and after its events).
enum class ComponentPart { Whole, BeforeEnd, FromEnd };
bool ComponentText(icalcomponent* component, ComponentPart part, std::string& text);
// The same, written into `output`.
bool WriteComponent(OutputBuffer& output, icalcomponent* component, ComponentPart part);

}  // namespace chncalendar::cli
