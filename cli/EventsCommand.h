// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What the parts of chncal events share: the store of this run and how its faults
// are reported.
#include <string>
#include <string_view>

#include "calendar/PersonalEvent.h"
#include "cli/Subcommand.h"
#include "store/EventStore.h"

namespace chncalendar::cli {

// The store of this run: the file of --events FILE, else 万年历's.
store::EventStore& Store();

// Reports the store's last fault in one line, "chncal events <action>: ...";
// kExitBadInput for a file it refuses, an unknown id or an invalid event,
// kExitWriteFailed for a change that could not be written.
int ReportStoreFault(std::string_view action);

// Why an event cannot be kept, in a few words.
std::string EventFaultText(calendar::personal_dates::EventFault fault);

// The subcommand's name with its action, for the report of bad input: "events add".
std::string EventsAction(std::string_view action);

// The events ... actions that read or write iCalendar files (EventsIcs.cpp).
int RunEventsIcs(Arguments arguments);
int RunEventsExport(Arguments arguments);
int RunEventsImport(Arguments arguments);

}  // namespace chncalendar::cli
