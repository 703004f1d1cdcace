// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Chinese facts of one Gregorian date: lunar date texts, stems and branches,
// zodiac animal, constellation, festivals, solar term and era text. All texts UTF-8;
// an empty text means the date has no such fact.
#include <array>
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

// Lunar month names indexed 1..12 (index 0 unused): 正 二 … 冬 腊.
extern const std::array<const char*, 13> LunarMonthNames;

bool GetLunarDate(TDateTime date, int& lunarYear, int& lunarMonth, int& lunarDay, bool& isLeap);
std::string GetSolarTerm(TDateTime date);
std::string GetHoliday(int dayOfMonth, TDateTime date);
std::string GetLunarHoliday(int lunarMonth, int lunarDay, TDateTime date);
// The era of a year before 1949 ("[明]孝宗 朱祐樘 弘治元年"), else empty.
// A row that continues an era begun before its start year counts its years on.
std::string GetEraText(int year);
// Field index (from 1) of text split at separator, trimmed of blanks and control
// characters; empty when there is no such field. An empty separator occurs nowhere,
// so the whole text is field 1.
std::string GetField(const std::string& text, const std::string& separator, int index);
