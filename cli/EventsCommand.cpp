// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal events ACTION: the personal dates of 万年历's store (or of --events FILE):
// add, list and remove here; ics, export and import in EventsIcs.cpp.
#include "cli/EventsCommand.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "calendar/QuotedText.h"
#include "cli/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "platform/DateRoutines.h"

namespace chncalendar::cli {

namespace personal_dates = calendar::personal_dates;
namespace quoted_text = calendar::quoted_text;

namespace {

// Runs the actions on the store of personal dates. RunEvents picks an action from a table and
// passes it the arguments after its name. Adding goes in steps: TakeAddOptions sorts the words
// into options, EventFromOptions turns them into a checked event, and only then is the store
// touched. The actions share the one store that Store() creates, and ReportStoreFault reads the
// fault the last call left there, so it must run before another store call.
constexpr std::string_view kName = "events";

// EventFromOptions leaves a field alone when its option is absent, so the defaults named here must
// be those a new PersonalEvent starts with.
constexpr std::string_view kHelp =
    "Usage: chncal [--events FILE] events ACTION [ARGUMENTS]\n"
    "Personal dates (birthdays, anniversaries, memorial days) by yearly lunar or Gregorian\n"
    "rules, kept in 万年历's store (events.sqlite in its data folder), or in FILE.\n"
    "\n"
    "  events add --name TEXT (--lunar [闰]MM-DD | --date MM-DD) [--skip omit|backward|forward]\n"
    "             [--kind 生日|纪念日|忌日|其他] [--first-year YYYY] [--remind DAYS|none]\n"
    "      adds an event and prints its id. --lunar takes a lunar month and day (闰 for the\n"
    "      leap month), --date a Gregorian one. --skip says what a year without that date\n"
    "      gives (RFC 7529; chncal recur --help): backward (the default) the month of the leap\n"
    "      month's number or the month's last day, forward the next month or its first day,\n"
    "      omit nothing. --first-year is the (lunar) year it began, for 60岁生日 and 10周年;\n"
    "      --remind the days before the day a reminder comes (default 1; 0 on the day).\n"
    "      --kind also reads birthday, anniversary, memorial, other (default 生日).\n"
    "  events list\n"
    "      one line per event, tab-separated: id, name, kind, rule (lunar 闰04-05 backward,\n"
    "      date 02-29 backward) and the next date on or after today (empty when none).\n"
    "  events remove ID\n"
    "  events ics FROM TO\n"
    "      every day of every event from FROM to TO (YYYY-MM-DD, 0001-01-01..2100-12-31) as an\n"
    "      all-day iCalendar event, with an alarm where the event has a reminder. Each has a UID\n"
    "      of its event and year, so importing a range again replaces the days.\n"
    "  events export FILE\n"
    "      the events as iCalendar yearly rules: RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=4L;\n"
    "      BYMONTHDAY=5;SKIP=BACKWARD for a lunar date (RFC 7529), FREQ=YEARLY for a Gregorian one.\n"
    "  events import FILE\n"
    "      adds the yearly events of an iCalendar file (such rules, or plain Gregorian ones), or\n"
    "      replaces those of a UID the store has; a file with any line it cannot take changes\n"
    "      nothing and that line is named.\n"
    "Several programs may use the store at once; a store that is not one, is damaged or comes\n"
    "from a newer version is refused and left as it is.\n";

// --name and the like: the option's name and where its value goes.
struct AddOptions {
    // An unset value means the option was not given, which differs from one given with empty text.
    // The views do not own their text; the arguments must outlive them.
    std::optional<std::string_view> name, lunar, date, skip, kind, firstYear, remind;
};

// Reads the arguments as pairs of name and value, in any order, and checks the form only; what a
// value means is left to EventFromOptions. On failure `options` may be partly filled.
bool TakeAddOptions(Arguments arguments, AddOptions& options, std::string& error)
{
    struct Option {
        std::string_view name;
        std::optional<std::string_view> AddOptions::*value;
    };
    // A new option needs a member in AddOptions and a row here; the loop below reaches the member
    // through the row's pointer.
    static constexpr Option kOptions[] = {
        {"--name", &AddOptions::name},     {"--lunar", &AddOptions::lunar}, {"--date", &AddOptions::date},
        {"--skip", &AddOptions::skip},     {"--kind", &AddOptions::kind},   {"--first-year", &AddOptions::firstYear},
        {"--remind", &AddOptions::remind},
    };
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const Option* option = nullptr;
        for (const Option& o : kOptions)
            if (arguments[i] == o.name) option = &o;
        if (option == nullptr) {
            error = "unknown option " + quoted_text::Quoted(arguments[i]) + " (chncal events --help)";
            return false;
        }
        // Three arguments show the case: at i = 2 the third is a name, and i + 1 equals the size,
        // so no value follows it.
        if (i + 1 == arguments.size()) {
            error = std::string(option->name) + " needs a value";
            return false;
        }
        // Tests whether a value was set, not its text, so a repeated option is refused even after
        // an empty value.
        if (options.*(option->value)) {
            error = std::string(option->name) + " is given twice";
            return false;
        }
        // The next word is taken whatever it looks like. This lets --first-year -100 work, and it
        // also means that --name --lunar makes "--lunar" the name.
        options.*(option->value) = arguments[i + 1];
    }
    return true;
}

// A whole number of at most nine digits with an optional '-' within [low, high].
bool ParseNumber(std::string_view text, int low, int high, int& value)
{
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative ? 1 : 0);
    int number = 0;
    // Digits must be present and nothing may follow them: "-" alone and "12x" both fail. For
    // "-849" the sign is cut off, 849 is read and the next line makes it -849.
    if (!TakeNumber(digits, 1, true, number) || !digits.empty()) return false;
    // The value is set before the range is checked, so callers may use it only when the result is
    // true.
    value = negative ? -number : number;
    return value >= low && value <= high;
}

// Fills `event` from the options and stops at the first fault, with `error` saying why. The event
// may be half filled then and must not be stored. The returns use the comma operator: the message
// is assigned first, then false is returned.
bool EventFromOptions(const AddOptions& options, personal_dates::PersonalEvent& event, std::string& error)
{
    using namespace personal_dates;
    if (!options.name) return error = "--name TEXT is missing", false;
    event.name = *options.name;
    // Equal means both or neither were given; either way there is not exactly one date.
    if (options.lunar.has_value() == options.date.has_value())
        return error = "give the date as one of --lunar [闰]MM-DD and --date MM-DD", false;
    // The skip goes into the same rule that the date readers below fill, so they must leave it as
    // it is.
    if (options.skip && !ParseSkip(*options.skip, event.rule.skip))
        return error = "--skip takes omit, backward or forward", false;
    if (options.lunar && !ParseLunarMonthDay(*options.lunar, event.rule))
        return error = "--lunar " + quoted_text::Quoted(*options.lunar) +
                   " is no lunar month and day: [闰]MM-DD with MM 01..12 and DD 01..30",
               false;
    if (options.date && !ParseGregorianMonthDay(*options.date, event.rule))
        return error = "--date " + quoted_text::Quoted(*options.date) + " is no month and day: MM-DD (02-29, 10-01)",
               false;
    if (options.kind && !ParseKind(*options.kind, event.kind))
        return error = "--kind takes 生日, 纪念日, 忌日 or 其他 (birthday, anniversary, memorial, other)", false;
    int number = 0;
    if (options.firstYear) {
        if (!ParseNumber(*options.firstYear, kFirstRuleYear, kLastRuleYear, number))
            return error = "--first-year " + quoted_text::Quoted(*options.firstYear) + " is no year of -849..2100",
                   false;
        event.firstYear = number;
    }
    // There are three cases: "none" clears the reminder, a number sets it (0 is the day itself),
    // and no option keeps what the event started with.
    if (options.remind && *options.remind == "none") {
        event.remindDaysBefore.reset();
    } else if (options.remind) {
        if (!ParseNumber(*options.remind, 0, kMaxRemindDaysBefore, number))
            return error = "--remind takes the days before, 0.." + std::to_string(kMaxRemindDaysBefore) + ", or none",
                   false;
        event.remindDaysBefore = number;
    }
    // Comes last because it judges the finished event, including the name, which nothing above has
    // looked at.
    if (const EventFault fault = CheckEvent(event); fault != EventFault::None)
        return error = EventFaultText(fault), false;
    return true;
}

int RunAdd(Arguments arguments)
{
    AddOptions options;
    personal_dates::PersonalEvent event;
    std::string error;
    // The event is built only if the options were well formed, so `error` holds the first fault
    // found.
    if (!TakeAddOptions(arguments, options, error) || !EventFromOptions(options, event, error))
        return ReportBadInput(EventsAction("add"), error);
    if (!Store().Add(event)) return ReportStoreFault("add");
    // The id printed is the one in `event`, so Add has to have filled it in.
    return WriteOutput(std::to_string(event.id) + "\n");
}

// lunar 闰04-05 backward, date 02-29 backward.
std::string RuleColumn(const personal_dates::YearlyRule& rule)
{
    // The space at the end of each word separates it from the month and day.
    const char* calendar = rule.calendar == personal_dates::RuleCalendar::Lunar ? "lunar " : "date ";
    return calendar + personal_dates::MonthDayText(rule) + " " + std::string(personal_dates::SkipName(rule.skip));
}

int RunList(Arguments arguments)
{
    if (!arguments.empty()) return ReportBadInput(EventsAction("list"), "takes no arguments");
    std::vector<personal_dates::PersonalEvent> events;
    if (!Store().Load(events)) return ReportStoreFault("list");
    // Now() carries the time of day as a fraction; floor drops it. A plain cast would round
    // negative values toward zero, to the following day.
    const auto today = static_cast<std::int64_t>(std::floor(Now()));
    std::string text;
    for (const personal_dates::PersonalEvent& event : events) {
        const std::optional<personal_dates::Occurrence> next = personal_dates::NextEventOccurrence(event, today);
        // The name is written as it is. The one-line rule among the event faults matters here,
        // since a tab or a line break in a name would shift the columns.
        text.append(std::to_string(event.id)).append("\t").append(event.name).append("\t");
        text.append(personal_dates::KindName(event.kind)).append("\t").append(RuleColumn(event.rule)).append("\t");
        // An event with no further date still gets its fifth field, left empty.
        text.append(next ? FormatDay(next->day) : "").append("\n");
    }
    return WriteOutput(text);
}

int RunRemove(Arguments arguments)
{
    int id = 0;
    // The count is tested first, so arguments[0] exists. The upper limit is the largest number of
    // nine digits, the most ParseNumber reads; 0 and negative ids are refused before the store is
    // asked.
    if (arguments.size() != 1 || !ParseNumber(arguments[0], 1, 999999999, id))
        return ReportBadInput(EventsAction("remove"), "expected the id of an event (chncal events list shows them)");
    if (!Store().Remove(id)) return ReportStoreFault("remove");
    return kExitOk;
}

struct Action {
    std::string_view name;
    int (*run)(Arguments);
};
// The two messages in RunEvents spell out these names, so a new action must be added there as
// well.
constexpr Action kActions[] = {
    {"add", RunAdd},       {"list", RunList},           {"remove", RunRemove},
    {"ics", RunEventsIcs}, {"export", RunEventsExport}, {"import", RunEventsImport},
};

}  // namespace

// The store is created at the first call and its path is fixed then, so the global options must
// have been read before. Later calls return the same object, which is how ReportStoreFault sees
// the fault of the call before it.
store::EventStore& Store()
{
    static store::EventStore store(Options().eventsFile.empty() ? store::DefaultEventStorePath()
                                                                : Options().eventsFile);
    return store;
}

std::string EventsAction(std::string_view action)
{
    return std::string(kName) + " " + std::string(action);
}

// Serves both the check before adding and the InvalidEvent fault of the store, so both give the
// same wording. None gives an empty text.
std::string EventFaultText(personal_dates::EventFault fault)
{
    using personal_dates::EventFault;
    // There is no default label, so a compiler can warn when a new fault has no text; the return
    // at the end covers values outside the enumeration.
    switch (fault) {
    case EventFault::None: return {};
    case EventFault::EmptyName: return "the name is empty";
    case EventFault::NameTooLong:
        return "the name is longer than " + std::to_string(personal_dates::kMaxNameCharacters) + " characters";
    case EventFault::NameNotOneLine: return "the name holds a tab, a line break or another control character";
    case EventFault::NameNotUtf8: return "the name is not UTF-8 text";
    case EventFault::InvalidRule: return "no year has that month and day";
    case EventFault::FirstYearOutside: return "the first year is not one of -849..2100";
    case EventFault::RemindOutside:
        return "the reminder is not 0.." + std::to_string(personal_dates::kMaxRemindDaysBefore) + " days before";
    }
    return {};
}

// Writes a message for the store's current fault and returns the exit status. A locked store, a
// full disk and a failed write give kExitWriteFailed; the other faults keep kExitBadInput. With no
// fault it prints nothing and returns kExitOk.
int ReportStoreFault(std::string_view action)
{
    using store::StoreFault;
    const store::EventStore& store = Store();
    const std::string path = quoted_text::Quoted(store.path());
    // The detail brings its own leading space and parentheses, so the messages can append it
    // without asking whether it is empty.
    const std::string detail = store.faultDetail().empty() ? "" : " (" + store.faultDetail() + ")";
    const std::string untouched = detail + "; it was left as it is";
    std::string message;
    int status = kExitBadInput;
    switch (store.fault()) {
    case StoreFault::None: return kExitOk;
    case StoreFault::CannotOpen: message = "cannot open the events store " + path + detail; break;
    case StoreFault::NotOurs: message = path + " is not an events store" + untouched; break;
    case StoreFault::Damaged: message = "the events store " + path + " is damaged" + untouched; break;
    case StoreFault::Newer:
        message = "the events store " + path + " comes from a newer version of chncal" + untouched;
        break;
    case StoreFault::NoSuchEvent: message = "no event has that id (chncal events list shows them)"; break;
    case StoreFault::InvalidEvent: message = EventFaultText(store.eventFault()) + detail; break;
    case StoreFault::Busy:
        message = "the events store " + path + " stayed locked by another program; nothing was changed";
        status = kExitWriteFailed;
        break;
    case StoreFault::Full:
        message = "the disk is full; nothing was changed in " + path;
        status = kExitWriteFailed;
        break;
    case StoreFault::WriteFailed:
        message = "cannot write the events store " + path + detail + "; nothing was changed";
        status = kExitWriteFailed;
        break;
    }
    // Used here only to print; its result is dropped because the status may be kExitWriteFailed.
    ReportBadInput(EventsAction(action), message);
    return status;
}

int RunEvents(Arguments arguments)
{
    // Must come first, as front() below needs at least one argument.
    if (arguments.empty()) return ReportBadInput(kName, "expected an action: add, list, remove, ics, export, import");
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    // The action's own name is cut off, so "events list" hands RunList an empty span, which is
    // what it asks for.
    for (const Action& action : kActions)
        if (arguments.front() == action.name) return action.run(arguments.subspan(1));
    return ReportBadInput(kName,
                          "unknown action " + quoted_text::Quoted(arguments.front()) +
                              " (add, list, remove, ics, export, import)");
}

}  // namespace chncalendar::cli
