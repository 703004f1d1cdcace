// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// TChnCal: the texts of a day's facts.
#include "calendar/ChnCal.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "calendar/DayFacts.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/SolarTerms.h"

namespace lunar = chncalendar::lunar;
namespace day_facts = chncalendar::calendar::day_facts;
namespace eras = chncalendar::calendar::eras;

namespace {

// A text made again only when the number it names differs from the one shown.
template <class Number, class MakeText>
void Refresh(bool shown, Number before, Number now, std::string& text, MakeText makeText)
{
    if (!shown || before != now) text = makeText(now);
}

std::string Named(std::string_view name)
{
    return std::string(name);
}

}  // namespace

void TChnCal::SetDate(TDateTime date) {
    FDate = date;
    // Whole days of a finite date; NaN, infinities and serials too large for any year
    // have none.
    constexpr double kMaxExactSerial = 9007199254740992.0;  // 2^53
    if (!(std::fabs(date) < kMaxExactSerial)) {
        return;
    }
    const day_facts::DayFacts facts = day_facts::FactsOfDay(static_cast<std::int64_t>(date));
    if (!facts.covered) {
        return;  // outside the calendar: the texts keep describing the last date that was inside
    }
    FLunarYear = facts.lunarYear;
    FLunarMonth = facts.lunarMonth;
    const day_facts::DayFacts& was = FShown;
    const bool shown = FHasShown;
    Refresh(shown, was.lunarYear, facts.lunarYear, FLunarYearText, [](int year) { return std::to_string(year); });
    Refresh(shown, was.animal, facts.animal, FAnimal, [](int i) { return Named(lunar::AnimalName(i)); });
    Refresh(shown, was.era, facts.era, FEraText, [](const eras::Era& era) { return eras::EraText(era); });
    const auto stemBranch = [](int i) { return Named(lunar::StemBranchName(i)); };
    Refresh(shown, was.yearStemBranch, facts.yearStemBranch, FYearStemBranch, stemBranch);
    Refresh(shown, was.monthStemBranch, facts.monthStemBranch, FMonthStemBranch, stemBranch);
    Refresh(shown, was.dayStemBranch, facts.dayStemBranch, FDayStemBranch, stemBranch);
    Refresh(shown, 2 * was.lunarMonth + was.leap, 2 * facts.lunarMonth + facts.leap, FLunarMonthText,
            [&facts](int) { return Named(lunar::LunarMonthText(facts.lunarMonth, facts.leap)); });
    Refresh(shown, was.lunarDay, facts.lunarDay, FLunarDayText,
            [](int day) { return Named(lunar::LunarDayText(day)); });
    Refresh(shown, was.constellation, facts.constellation, FConstellation,
            [](int i) { return Named(lunar::ConstellationName(i)); });
    const auto festival = [](lunar::Festival f) { return Named(lunar::FestivalName(f)); };
    Refresh(shown, was.festival, facts.festival, FHoliday, festival);
    Refresh(shown, was.lunarFestival, facts.lunarFestival, FLunarHoliday, festival);
    Refresh(shown, was.solarTerm, facts.solarTerm, FSolarTerm,
            [](int term) { return Named(lunar::SolarTermName(term)); });
    FShown = facts;
    FHasShown = true;
}
