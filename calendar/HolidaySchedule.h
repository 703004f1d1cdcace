// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The official days off (休) and make-up working days (班) of the State Council
// General Office's yearly notices (国务院办公厅关于N年部分节假日安排的通知), and
// working-day arithmetic on them.
//
// A schedule is the built-in table (HolidayTable.generated.cpp, written by
// tools/gen_holidays from data/holidays_cn.tsv: the notices 2004..2027) with the
// notices of user files layered on top: a notice year a file holds replaces the
// built-in notice of that year entirely (the file wins for its years).
//
// A notice of year N lists dates of N and, for its 元旦 break, of the last week of
// December of N - 1 (2023-12-30 is off under the 2024 notice). So a date's schedule is
// known when the notice of its year is in the schedule and, for 25..31 December, the
// next year's notice too. Where it is not known, the answers follow the normal week
// (Monday..Friday work) and say so.
//
// Dates are proleptic Gregorian with astronomical years; a serial day is the day count
// of TDateTime (days since 1899-12-30, SerialDayFromCivil in platform/DateRoutines.h).
// A schedule is a value; const member functions are safe from several threads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lunar/Names.h"

namespace chncalendar::calendar::holidays {

struct NoticeError;  // HolidayNotices.h

enum class DayKind : std::uint8_t {
    Normal,      // the normal week decides
    Off,         // 休: an official day off, weekend days of a break included
    MakeUpWork,  // 班: a Saturday or Sunday made a working day
};

// "休", "班", or "" for a normal day.
std::string_view KindText(DayKind kind);

// A day's schedule as a line says it: "春节 · 休", "春节 · 补班" ("休" or "补班" without a
// festival); "" for a normal day.
std::string ScheduleText(DayKind kind, std::string_view festival);

struct DayStatus {
    DayKind kind = DayKind::Normal;
    // The notice item the date belongs to (元旦, 春节, 清明节, 劳动节, 端午节, 中秋节,
    // 国庆节, 抗战胜利纪念日, or a name from a user file); empty for a normal day.
    // Valid while the schedule it came from lives and is not changed.
    std::string_view festival;
    // The same festival as the calendar's names know it (元旦 is 元旦节), so a view
    // names a festival once; Other for a name of a user file the names lack.
    lunar::Festival festivalId = lunar::Festival::None;
    bool working = false;  // Monday..Friday unless 休, plus 班
    bool known = false;    // the notices deciding this date are in the schedule
};

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

struct NthWorkingDayResult {
    Date date;
    std::int64_t serialDay = 0;
    bool known = false;  // every date from the start to the result was known
};

struct WorkingDayCount {
    std::int64_t count = 0;
    bool known = false;  // every date of the range was known
};

// The largest file of notices read. A year's notice is some 40 lines of 30 bytes, so
// this holds thousands of years; anything larger (a device, a pipe that never ends) is
// no file of notices, and is refused after reading this much.
constexpr std::size_t kMaxNoticeFileBytes = 4 * 1024 * 1024;

class HolidaySchedule {
public:
    // The built-in notices 2004..2027.
    HolidaySchedule();

    // Layers the notices of a text in the format of data/holidays_cn.tsv (a header
    // line `date kind festival notice_year`, then one tab-separated line per date;
    // blank lines and lines starting with '#' are skipped). Each notice year of the
    // text replaces that year's notice. False when any line is malformed: `error`
    // says which and why, and the schedule is left as it was.
    bool AddNotices(std::string_view text, NoticeError& error);
    // The same, with the error as "line N: reason" (EnglishText).
    bool AddNotices(std::string_view text, std::string& error);
    // The same for a file (path in UTF-8) of at most kMaxNoticeFileBytes; a file that
    // cannot be read or is larger is refused with a line that says why
    // (text_file::ReadTextFile).
    bool AddNoticesFromFile(const std::string& path, std::string& error);

    // Whether the schedule holds the notice of year N.
    bool HasNotice(int noticeYear) const;
    // The notice years the schedule holds, ascending.
    std::vector<int> NoticeYears() const;

    // The status of a date; an invalid triple is a normal, unknown, non-working day.
    DayStatus StatusOn(int year, int month, int day) const;
    DayStatus StatusOn(const Date& date) const { return StatusOn(date.year, date.month, date.day); }
    DayStatus StatusOfSerialDay(std::int64_t serialDay) const;

    bool IsWorkingDay(const Date& date) const { return StatusOn(date).working; }
    bool IsWorkingSerialDay(std::int64_t serialDay) const;

    // The n-th working day after `from` (n > 0) or before it (n < 0), not counting
    // `from` itself; `from` for n == 0.
    NthWorkingDayResult NthWorkingDay(const Date& from, int n) const;
    NthWorkingDayResult NthWorkingDayFromSerial(std::int64_t fromSerialDay, int n) const;

    // Working days from `first` to `last`, both included; 0 (and known) when last is
    // before first.
    WorkingDayCount CountWorkingDays(const Date& first, const Date& last) const;
    WorkingDayCount CountWorkingSerialDays(std::int64_t firstSerialDay, std::int64_t lastSerialDay) const;

    // One date of a notice; `festival` indexes the schedule's festival names.
    struct Entry {
        std::int64_t serialDay = 0;
        DayKind kind = DayKind::Normal;
        std::uint16_t festival = 0;
    };
    struct Notice {
        int year = 0;
        std::vector<Entry> entries;
    };

private:
    void Rebuild();

    std::vector<Notice> notices_;          // by notice year, ascending
    std::vector<std::string> festivals_;   // names a day's code points at
    std::vector<lunar::Festival> festivalIds_;  // the festival of each name
    std::int64_t firstSerialDay_ = 0;      // serial day of codes_[0]
    std::vector<std::uint16_t> codes_;     // one per day, layout in HolidaySchedule.cpp
};

}  // namespace chncalendar::calendar::holidays
