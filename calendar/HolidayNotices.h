// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading a schedule of official days off: the tab-separated lines of
// data/holidays_cn.tsv (`date kind festival notice_year`), from the built-in data (by
// tools/gen_holidays) and from user files (by HolidaySchedule) alike, so both are
// held to the same rules. Standard library only, so the generator can compile it in.
#include <string>
#include <string_view>
#include <vector>

#include "calendar/HolidaySchedule.h"

namespace chncalendar::calendar::holidays {

// The header line of a schedule file; optional in user files.
constexpr std::string_view kNoticeHeader = "date\tkind\tfestival\tnotice_year";

// A notice of year N may list dates of N and, for its 元旦 break, of 25..31 December
// of N - 1 (the earliest any notice reached back is 29 December).
constexpr int kFirstDecemberDayOfNextNotice = 25;

// Dates and notice years of a schedule file have four digits.
constexpr int kFirstNoticeFileYear = 1000;
constexpr int kLastNoticeFileYear = 9999;

// Festival names are short (抗战胜利纪念日 is 21 bytes); a longer one is refused.
constexpr std::size_t kMaxFestivalBytes = 64;

struct NoticeLine {
    Date date;
    int dayNumber = 0;  // days since 1899-12-30
    DayKind kind = DayKind::Normal;
    std::string festival;
    int noticeYear = 0;
    int lineNumber = 0;  // 1-based, in the text
};

// What is wrong with a line of a schedule text, for each reader to word in its own
// language: chncal in English (EnglishText), 万年历 in Chinese.
enum class NoticeProblem {
    FieldCount,             // not four tab-separated fields
    BadDate,                // value: the date field
    MakeUpDayOnWeekday,     // value: the date (YYYY-MM-DD)
    BadKind,                // value: the kind field
    BadFestival,            // empty, too long or not printable UTF-8
    BadNoticeYear,          // value: the notice-year field
    DateOutsideNoticeYear,  // value: the date; number: the notice year
    DateListedTwice,        // value: the date; number: the line that listed it first
    TooManyFestivalNames,   // more different festival names than a schedule holds
};

struct NoticeError {
    int line = 0;  // 1-based, in the text
    NoticeProblem problem = NoticeProblem::FieldCount;
    // A field as the line has it, escaped and cut as quoted_text::Escaped does, so a
    // message that quotes it stays one harmless line; or a date.
    std::string value;
    int number = 0;
};

// "line N: reason", as chncal prints it.
std::string EnglishText(const NoticeError& error);

// The lines of a schedule text, in text order. False when a line is malformed:
// `error` says which and why, and `lines` is left as it was. Checked: four
// tab-separated fields; a date YYYY-MM-DD that exists; kind 休 or 班; a 班 on a
// Saturday or Sunday; a festival of printable UTF-8 text up to kMaxFestivalBytes; a notice year of four digits that the
// date belongs to (see kFirstDecemberDayOfNextNotice); no date listed twice. Blank
// lines, lines starting with '#', the header line, a byte-order mark and CR LF line
// ends are accepted.
bool ParseNoticeLines(std::string_view text, std::vector<NoticeLine>& lines, NoticeError& error);
// The same, with the error as EnglishText words it.
bool ParseNoticeLines(std::string_view text, std::vector<NoticeLine>& lines, std::string& error);

}  // namespace chncalendar::calendar::holidays
