// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TChnCal: the Chinese facts of one Gregorian date as texts: lunar date texts, stems
// and branches, zodiac animal, constellation, festivals, solar term and era text. All
// texts UTF-8; an empty text means the date has no such fact.
#include <string>

#include "calendar/DayFacts.h"
#include "platform/DateRoutines.h"

// The texts of a day's facts (calendar/DayFacts.h) for the calendar control and the
// windows built on it; nothing else reads a day through this class.
class TChnCal {
public:
    // Fills the fields for date. For a date the calendar arithmetic does not cover
    // (years outside -849..2100, NaN, infinities) only FDate changes. After a call
    // every text describes date, whatever dates were set before it.
    void SetDate(TDateTime date);

    int FLunarYear = 0;     // lunar year of the last date that could be computed
    int FLunarMonth = 0;    // its lunar month, 1..12 (a leap month has the number it follows)
    TDateTime FDate = 0;    // the date last passed to SetDate
    std::string FSolarTerm;        // "清明", else empty
    std::string FHoliday;          // Gregorian festival ("国庆节"), else empty
    std::string FLunarMonthText;   // 正月 .. 腊月, or 闰 + name for a leap month (闰四)
    std::string FDayStemBranch;
    std::string FYearStemBranch;
    std::string FMonthStemBranch;
    std::string FLunarHoliday;     // "春节", "除夕", else empty
    std::string FLunarYearText;    // "2023"
    std::string FLunarDayText;     // 初一 .. 三十
    std::string FAnimal;           // "兔"
    std::string FConstellation;    // "白羊"
    std::string FEraText;          // era text of the day (chncalendar::calendar::eras::CountedYear), empty from 1949 on

private:
    // The facts the texts were last made from. A month refill sets 29 to 32
    // consecutive days, and most texts stay the same from one day to the next: each is
    // made again only when the number it names changes.
    chncalendar::calendar::day_facts::DayFacts FShown;
    bool FHasShown = false;
};
