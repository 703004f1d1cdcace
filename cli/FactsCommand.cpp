// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal facts DATE: every Chinese fact of one date, one "key<TAB>value" line each.
// Scripts read these lines by key, so the keys and their order stay as they are.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/Eras.h"
#include "cli/AlmanacFacts.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "cli/HolidaysOption.h"
#include "cli/Subcommand.h"
#include "lunar/Names.h"

namespace chncalendar::cli {

namespace day_facts = calendar::day_facts;
namespace eras = calendar::eras;
namespace festivals = calendar::festivals;
namespace holidays = calendar::holidays;

namespace {

// Turns one date into lines of a key, a tab and a value. RunFacts parses the argument into a day
// number, FactsOf turns that number into ordered pairs for the calendar and holiday keys, and
// AppendAlmanacFacts adds its own lines to the same string. The text is written in one call at the
// end, so a bad argument yields a report and no partial facts. The chosen calendar and the holiday
// schedule come from Options() and Schedule(), not through parameters.
constexpr std::string_view kName = "facts";

// The key list here repeats by hand what the code emits: date to off_festival come from FactsOf,
// the later keys from AppendAlmanacFacts. A key added or moved there needs the same change here.
constexpr std::string_view kHelp =
    "Usage: chncal facts DATE\n"
    "Every Chinese fact of DATE, one line each: key, a tab, the value (UTF-8), in this order:\n"
    "  date           the date, YYYY-MM-DD (proleptic Gregorian, astronomical years: -0849-03-01;\n"
    "                 Julian before 1582-10-15 with chncal --julian)\n"
    "  weekday        星期日 .. 星期六\n"
    "  lunar_year     the lunar year: the Gregorian year in which its month 1 day 1 falls\n"
    "  lunar_month    正月 .. 腊月; 闰 and the month's name in a leap month (闰四)\n"
    "  lunar_day      初一 .. 三十\n"
    "  leap           1 in a leap month, else 0\n"
    "  year_ganzhi    stems and branches of the year (it changes on 立春)\n"
    "  month_ganzhi   stems and branches of the month (it changes on the sectional terms)\n"
    "  day_ganzhi     stems and branches of the day\n"
    "  animal         the zodiac animal of the lunar year\n"
    "  constellation  the Western constellation\n"
    "  holiday        the Gregorian festival\n"
    "  lunar_holiday  the lunar festival\n"
    "  solar_term     the solar term that falls on the day (Beijing time)\n"
    "  era            the historical era: of the lunar year before 1912, of the\n"
    "                 Gregorian year from 1912 (empty from 1949 on)\n"
    "  off            休 for an official day off, 班 for a make-up working day\n"
    "  off_festival   the festival of the day off or make-up day\n"
    "  officer        建除十二值星: 建 除 满 平 定 执 破 危 成 收 开 闭\n"
    "  duty_god       值神: 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈\n"
    "  lodge          the day's lodge of the 二十八宿, one character (角 .. 轸)\n"
    "  clash          冲 with the animal and stems-branches it clashes with: 冲蛇(丁巳)\n"
    "  sha            the direction of 煞: 煞东, 煞南, 煞西 or 煞北\n"
    "  nayin          the day's 纳音\n"
    "  yi             宜: the activities of the classical month table, separated by spaces\n"
    "  ji             忌: the same for what the day is bad for\n"
    "  term_moment    the moment of the day's solar term, YYYY-MM-DD HH:MM (Beijing time);\n"
    "                 its date can be the next day's (chncal terms)\n"
    "A fact the day does not have is an empty value after the tab.\n"
    "DATE is a day of -0849-01-01..2100-12-31. Example: chncal facts 2024-02-10\n";

// Makes an owned string of a name, because a string_view does not convert implicitly to the
// std::string in the pairs of FactsOf. An empty name stays an empty string, which gives the empty
// value the help promises.
std::string Text(std::string_view name)
{
    return std::string(name);
}

// The Gregorian festivals are the control's, in every year: scripts read this key as
// it always was.
std::vector<std::pair<const char*, std::string>> FactsOf(std::int64_t day)
{
    // Held by reference and used twice below, so that off and off_festival are read from the same
    // schedule.
    const holidays::HolidaySchedule& schedule = Schedule();
    const day_facts::DayFacts f =
        day_facts::FactsOfDay(day, {Options().calendar, festivals::FestivalSet::EveryYear, &schedule});
    // The order of this list is the order of the output; a sorted container would break it. For
    // 2024-02-10 it holds lunar_year 2024, lunar_month 正月, lunar_day 初一 and leap 0.
    return {
        {"date", FormatDay(day)},
        {"weekday", Text(lunar::WeekdayName(f.weekday))},
        {"lunar_year", std::to_string(f.lunarYear)},
        {"lunar_month", Text(lunar::LunarMonthText(f.lunarMonth, f.leap))},
        {"lunar_day", Text(lunar::LunarDayText(f.lunarDay))},
        {"leap", f.leap ? "1" : "0"},
        {"year_ganzhi", Text(lunar::StemBranchName(f.yearStemBranch))},
        {"month_ganzhi", Text(lunar::StemBranchName(f.monthStemBranch))},
        {"day_ganzhi", Text(lunar::StemBranchName(f.dayStemBranch))},
        {"animal", Text(lunar::AnimalName(f.animal))},
        {"constellation", Text(lunar::ConstellationName(f.constellation))},
        {"holiday", Text(lunar::FestivalName(f.festival))},
        {"lunar_holiday", Text(lunar::FestivalName(f.lunarFestival))},
        {"solar_term", Text(lunar::SolarTermName(f.solarTerm))},
        {"era", eras::EraText(f.era)},
        {"off", Text(holidays::KindText(f.scheduleKind))},
        {"off_festival", Text(schedule.StatusOfSerialDay(day).festival)},
    };
}

}  // namespace

// Help is tested first, since a lone request for it would otherwise pass the count check and reach
// the date parser.
int RunFacts(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    // Also guards the access to arguments[0] below, which needs at least one element.
    if (arguments.size() != 1) return ReportBadInput(kName, "expected one date (chncal facts --help)");
    std::int64_t date = 0;
    std::string error;
    if (!ParseCalendarDate(arguments[0], date, error)) return ReportBadInput(kName, error);
    std::string text;
    for (const auto& [key, value] : FactsOf(date)) {
        // The key and tab are written even when the value is empty, so a script finds the line of
        // each key on every date.
        text.append(key).append("\t").append(value).append("\n");
    }
    // Must follow the loop: the help lists these keys, from officer on, after off_festival.
    AppendAlmanacFacts(text, date);
    return WriteOutput(text);
}

}  // namespace chncalendar::cli
