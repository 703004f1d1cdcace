// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal events through the program: the store of --events FILE, bad input, the
// expanded days read back with libical, export and import, and several chncal
// processes at once.
#include <libical/ical.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChncalProcess.h"
#include "calendar/PersonalEvent.h"
#include "platform/DateRoutines.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A folder of the test's own for stores and files, removed afterwards.
class ChncalEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
            ("chncal_events_" + std::string(test->name()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    std::string Store(const std::string& name = "events.sqlite") const { return "--events \"" + PathOf(name) + "\" "; }
    ChncalRun Events(const std::string& arguments, const std::string& store = "events.sqlite") const
    {
        return RunChncal(Store(store) + "events " + arguments);
    }
    std::string Add(const std::string& arguments) const
    {
        const ChncalRun run = Events("add " + arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        return run.out;
    }
    void WriteFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    std::filesystem::path folder_;
};

// The next day of an event as the calendar gives it, for the list's last column.
std::string NextDay(const char* lunarMonthDay, std::optional<int> firstYear = std::nullopt)
{
    personal_dates::PersonalEvent event;
    event.firstYear = firstYear;
    EXPECT_TRUE(personal_dates::ParseLunarMonthDay(lunarMonthDay, event.rule));
    const auto next = personal_dates::NextEventOccurrence(event, static_cast<std::int64_t>(std::floor(Now())));
    return next ? FormatYYYYMMDD(static_cast<TDateTime>(next->day)) : "";
}

TEST_F(ChncalEvents, AddListRemove)
{
    EXPECT_EQ(Events("list").out, "");
    EXPECT_FALSE(std::filesystem::exists(PathOf("events.sqlite")));
    EXPECT_EQ(Add("--name 妈妈生日 --lunar 闰04-05 --first-year 1966"), "1\n");
    EXPECT_EQ(Add("--name 结婚纪念日 --date 10-01 --kind 纪念日 --remind 7"), "2\n");
    EXPECT_EQ(Add("--kind memorial --skip omit --name 爷爷忌日 --lunar 12-30"), "3\n");
    std::string gregorianNext;
    {
        personal_dates::PersonalEvent wedding;
        ASSERT_TRUE(personal_dates::ParseGregorianMonthDay("10-01", wedding.rule));
        gregorianNext = FormatYYYYMMDD(static_cast<TDateTime>(
            personal_dates::NextEventOccurrence(wedding, static_cast<std::int64_t>(std::floor(Now())))->day));
    }
    personal_dates::PersonalEvent memorial;
    ASSERT_TRUE(personal_dates::ParseLunarMonthDay("12-30", memorial.rule));
    memorial.rule.skip = personal_dates::Skip::Omit;
    const auto memorialNext =
        personal_dates::NextEventOccurrence(memorial, static_cast<std::int64_t>(std::floor(Now())));
    const std::vector<std::string> expected = {
        "1\t妈妈生日\t生日\tlunar 闰04-05 backward\t" + NextDay("闰04-05", 1966),
        "2\t结婚纪念日\t纪念日\tdate 10-01 backward\t" + gregorianNext,
        "3\t爷爷忌日\t忌日\tlunar 12-30 omit\t" +
            (memorialNext ? FormatYYYYMMDD(static_cast<TDateTime>(memorialNext->day)) : std::string()),
    };
    const ChncalRun list = Events("list");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(OutputLines(list.out), expected);

    const ChncalRun removed = Events("remove 2");
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(removed.out, "");
    EXPECT_EQ(OutputLines(Events("list").out), (std::vector<std::string>{expected[0], expected[2]}));
    // An id is never given again.
    EXPECT_EQ(Add("--name 又一个 --date 02-29"), "4\n");
}

TEST_F(ChncalEvents, BadInput)
{
    Add("--name 有一个 --lunar 01-01");
    const std::string store = Store();
    for (const char* arguments : {
             "add --lunar 01-01",                         // no name
             "add --name \"\" --lunar 01-01",             // empty name
             "add --name 甲 --lunar 01-01 --date 01-01",  // two dates
             "add --name 甲",                             // no date
             "add --name 甲 --lunar 13-01",               // no such month
             "add --name 甲 --lunar 01-31",               // no such lunar day
             "add --name 甲 --date 02-30",                // no such Gregorian day
             "add --name 甲 --date 闰02-01",              // a leap month in a Gregorian date
             "add --name 甲 --lunar 01-01 --skip sideways",
             "add --name 甲 --lunar 01-01 --kind 生",
             "add --name 甲 --lunar 01-01 --first-year 2101",
             "add --name 甲 --lunar 01-01 --first-year 19x0",
             "add --name 甲 --lunar 01-01 --remind -1",
             "add --name 甲 --lunar 01-01 --remind 91",
             "add --name 甲 --lunar 01-01 --colour red",
             "add --name 甲 --lunar 01-01 --name 乙",
             "add --name 甲 --lunar",
             "list extra",
             "remove",
             "remove x",
             "remove 0",
             "remove 99",  // no such event
             "ics 2026-01-01",
             "ics 2026-12-31 2026-01-01",
             "ics 2026-02-30 2026-12-31",
             "ics 0000-01-01 0000-12-31",
             "export",
             "import",
             "sideways",
         }) {
        const ChncalRun run = RunChncal(store + "events " + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(OutputLines(run.err).size(), 1u) << arguments << ": " << run.err;
        EXPECT_EQ(run.err.rfind("chncal events", 0), 0u) << arguments << ": " << run.err;
    }
    ExpectBadInput("events", "");
    EXPECT_EQ(RunChncal("--events").exitCode, 2);
    EXPECT_EQ(OutputLines(Events("list").out).size(), 1u);  // nothing was added or removed
}

// A file that is not a store, or not ours, is refused and left as it was.
TEST_F(ChncalEvents, RefusesAFileThatIsNoStore)
{
    const std::string text = "BEGIN:VCALENDAR\nEND:VCALENDAR\n";
    WriteFile("notes.ics", text);
    for (const char* arguments : {"list", "add --name 甲 --lunar 01-01", "remove 1", "ics 2026-01-01 2026-12-31"}) {
        const ChncalRun run = Events(arguments, "notes.ics");
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(OutputLines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("is not an events store"), std::string::npos) << run.err;
    }
    std::ifstream in(PathOf("notes.ics"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);
}

struct IcsDay {
    std::string date, summary, category, uid, description;
    int alarmOffset_s = 1;  // 1: no alarm
};

// The days of a chncal events ics run, read back with libical after checking what
// every event must have: a whole day with a time stamp and a UID.
std::vector<IcsDay> ReadIcs(const std::string& text)
{
    const Component calendar(icalparser_parse_string(text.c_str()));
    if (!calendar) {
        ADD_FAILURE() << "libical could not parse:\n" << text;
        return {};
    }
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    std::vector<IcsDay> days;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        EXPECT_TRUE(start.is_date);
        EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(event)));
        IcsDay day;
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", start.year, start.month, start.day);
        day.date = date;
        day.summary = icalcomponent_get_summary(event);
        day.uid = icalcomponent_get_uid(event);
        day.description = icalcomponent_get_description(event);
        const icalproperty* category = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY);
        day.category = category ? icalproperty_get_categories(category) : "";
        if (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT)) {
            const icaltriggertype trigger =
                icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
            day.alarmOffset_s = icaldurationtype_as_int(trigger.duration);
        }
        days.push_back(day);
    }
    return days;
}

TEST_F(ChncalEvents, IcsHoldsEveryDayReadBackByLibical)
{
    Add("--name 妈妈生日 --lunar 闰04-05 --first-year 1966");
    Add("--name 结婚纪念日 --date 10-01 --kind 纪念日 --first-year 2016 --remind 0");
    Add("--name 爷爷忌日 --kind 忌日 --lunar 12-30 --remind none");
    const ChncalRun run = Events("ics 2025-01-01 2026-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<IcsDay> days = ReadIcs(run.out);
    std::vector<std::string> lines;
    for (const IcsDay& day : days)
        lines.push_back(day.date + " " + day.summary + " " + day.category + " " + day.description + " " +
                        std::to_string(day.alarmOffset_s));
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "2025-01-28 爷爷忌日 忌日 农历腊月三十 1",
                  "2025-05-02 妈妈生日 生日 农历闰四月初五 · 59岁生日 -54000",
                  "2025-10-01 结婚纪念日 纪念日 公历10月1日 · 9周年 32400",
                  "2026-02-16 爷爷忌日 忌日 农历腊月三十 1",
                  "2026-05-21 妈妈生日 生日 农历闰四月初五 · 60岁生日 -54000",
                  "2026-10-01 结婚纪念日 纪念日 公历10月1日 · 10周年 32400",
              }));
    // One UID per event and year, the same in every run.
    std::set<std::string> uids;
    for (const IcsDay& day : days) uids.insert(day.uid);
    EXPECT_EQ(uids.size(), days.size());
    std::set<std::string> again;
    for (const IcsDay& day : ReadIcs(Events("ics 2025-01-01 2026-12-31").out)) again.insert(day.uid);
    EXPECT_EQ(again, uids);
    // The expanded days are recur's.
    const ChncalRun recur = RunChncal("recur 闰04-05 2025 2026");
    EXPECT_EQ(recur.out, "2025-05-02\t2025-04-05\n2026-05-21\t2026-04-05\n");
}

TEST_F(ChncalEvents, ExportThenImportKeepsTheEvents)
{
    Add("--name 妈妈生日 --lunar 闰04-05 --first-year 1966 --remind 3");
    Add("--name 结婚纪念日 --date 10-01 --kind 纪念日 --first-year 2016 --remind 0");
    Add("--name 爷爷忌日 --kind 忌日 --lunar 12-30 --skip forward --remind none");
    Add("--name 闰日 --date 02-29 --skip omit --kind 其他");
    ASSERT_EQ(Events("export \"" + PathOf("out.ics") + "\"").exitCode, 0);
    std::ifstream in(PathOf("out.ics"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTHDAY=5;BYMONTH=4L;SKIP=BACKWARD"), std::string::npos)
        << text;
    EXPECT_NE(text.find("RRULE:FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=10\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RRULE:FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2\r\n"), std::string::npos) << text;
    EXPECT_EQ(ReadIcs(text).size(), 4u);

    const ChncalRun imported = Events("import \"" + PathOf("out.ics") + "\"", "copy.sqlite");
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "1\n2\n3\n4\n");
    EXPECT_EQ(Events("list", "copy.sqlite").out, Events("list").out);
    // Importing again replaces the events of the same UID instead of adding them.
    EXPECT_EQ(Events("import \"" + PathOf("out.ics") + "\"", "copy.sqlite").out, "1\n2\n3\n4\n");
    EXPECT_EQ(Events("ics 2020-01-01 2030-12-31", "copy.sqlite").out.size(),
              Events("ics 2020-01-01 2030-12-31").out.size());
}

// A plain calendar of yearly Gregorian dates, as other programs write them.
TEST_F(ChncalEvents, ImportsAPlainCalendar)
{
    WriteFile("plain.ics",
              "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//EN\n"
              "BEGIN:VEVENT\nUID:anna@example.org\nDTSTAMP:20240101T000000Z\n"
              "DTSTART;VALUE=DATE:19900512\nRRULE:FREQ=YEARLY\nSUMMARY:Anna's birthday\n"
              "CATEGORIES:birthday\nX-OTHER-THING:ignored\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:leap@example.org\nDTSTAMP:20240101T000000Z\n"
              "DTSTART;VALUE=DATE:20000229\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29\n"
              "SUMMARY:Leap\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P2D\nEND:VALARM\nEND:VEVENT\n"
              "END:VCALENDAR\n");
    const ChncalRun run = Events("import \"" + PathOf("plain.ics") + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(Events("list").out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(TabFields(lines[0])[1] + "|" + TabFields(lines[0])[2] + "|" + TabFields(lines[0])[3],
              "Anna's birthday|生日|date 05-12 backward");
    EXPECT_EQ(TabFields(lines[1])[3], "date 02-29 omit");
}

// A file with a line chncal cannot take changes nothing, and the message names the line.
TEST_F(ChncalEvents, BadFilesChangeNothing)
{
    Add("--name 有一个 --lunar 01-01");
    const std::string before = Events("list").out;
    const std::string head = "BEGIN:VCALENDAR\nVERSION:2.0\n";
    const std::string good = "BEGIN:VEVENT\nUID:good\nSUMMARY:好\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY\n"
                             "END:VEVENT\n";  // lines 3..8
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"not iCalendar", "hello\n", 1},
        {"empty", "", 1},
        {"not a line", head + good + "garbage\nEND:VCALENDAR\n", 9},
        {"unclosed event", head + good + "BEGIN:VEVENT\nUID:x\nEND:VCALENDAR\n", 11},
        {"unclosed calendar", head + good, 1},
        {"a bad date",
         head + good + "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:2024011\nEND:VEVENT\nEND:VCALENDAR\n", 11},
        {"monthly",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=MONTHLY\n"
             "END:VEVENT\nEND:VCALENDAR\n",
         12},
        {"no rule", head + good + "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\nEND:VEVENT\nEND:VCALENDAR\n",
         9},
        {"no name",
         head + good +
             "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"
             "END:VCALENDAR\n",
         9},
        {"Hebrew",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\n"
             "RRULE:RSCALE=HEBREW;FREQ=YEARLY\nEND:VEVENT\nEND:VCALENDAR\n",
         12},
        {"lunar day 31",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\n"
             "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=31\nEND:VEVENT\n"
             "END:VCALENDAR\n",
         12},
        {"weekdays",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\n"
             "RRULE:FREQ=YEARLY;BYDAY=MO\nEND:VEVENT\nEND:VCALENDAR\n",
         12},
        {"a name with a tab",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:a\\tb\tc\nDTSTART;VALUE=DATE:20240101\n"
             "RRULE:FREQ=YEARLY\nEND:VEVENT\nEND:VCALENDAR\n",
         10},
        {"first year",
         head + good +
             "BEGIN:VEVENT\nSUMMARY:坏\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY\n"
             "X-CHNCAL-FIRST-YEAR:soon\nEND:VEVENT\nEND:VCALENDAR\n",
         13},
        {"a changed day",
         head + good +
             "BEGIN:VEVENT\nUID:good\nSUMMARY:改\nRECURRENCE-ID;VALUE=DATE:20250101\n"
             "DTSTART;VALUE=DATE:20250102\nEND:VEVENT\nEND:VCALENDAR\n",
         12},
    };
    for (const Case& c : cases) {
        WriteFile("bad.ics", c.text);
        const ChncalRun run = Events("import \"" + PathOf("bad.ics") + "\"");
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        EXPECT_EQ(OutputLines(run.err).size(), 1u) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(" line " + std::to_string(c.line) + ": "), std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(Events("list").out, before) << c.what;
    }
    // Files that are no calendar at all: each says why in one line.
    struct Unreadable {
        std::string path, reason;
    };
    std::vector<Unreadable> unreadable = {{PathOf("missing.ics"), "no such file or folder"},
                                          {PathOf(""), "it is a folder"}};
#ifndef _WIN32
    unreadable.push_back({"/dev/zero", "larger than 16 MB"});  // a device that never ends
#endif
    for (const Unreadable& c : unreadable) {
        const ChncalRun run = Events("import \"" + c.path + "\"");
        EXPECT_EQ(run.exitCode, 2) << c.path;
        EXPECT_EQ(OutputLines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

// Several chncal processes adding at once: every event is kept.
TEST_F(ChncalEvents, SeveralProgramsAtOnce)
{
    constexpr int kPrograms = 4, kEventsEach = 8;
    std::string script;
    for (int program = 0; program < kPrograms; ++program) {
        script += "(";
        for (int i = 0; i < kEventsEach; ++i)
            script += "\"" CHNCAL_EXE "\" " + Store() + "events add --name p" + std::to_string(program) + "-" +
                std::to_string(i) + " --lunar 01-01 >/dev/null || echo failed; ";
        script += ") & ";
    }
    script += "wait";
    EXPECT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(OutputLines(Events("list").out).size(), std::size_t{kPrograms * kEventsEach});
}

}  // namespace
