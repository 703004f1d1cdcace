// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/HolidayNotices.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "calendar/QuotedText.h"
#include "lunar/CivilDateText.h"
#include "lunar/CivilDay.h"

namespace chncalendar::calendar::holidays {

namespace {

// Turns the text of a schedule into NoticeLine records, or refuses the whole text at its first bad
// line. ParseNoticeLines cuts the text into lines and passes those that hold data to ParseLine,
// which checks the fields from left to right and stops at the first problem. A date listed twice
// is found one level up, in ParseNoticeLines, because that needs the lines already read. An error
// is gathered as a code with its values and becomes a sentence only in EnglishText, so another
// reader can word it differently.
constexpr std::string_view kOff = "休";
constexpr std::string_view kMakeUpWork = "班";

// A field of exactly `digits` decimal digits as a number, else -1.
int FixedDigits(std::string_view text, std::size_t digits) {
    int value = -1;
    if (text.size() != digits) return -1;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "20x4"
    // reads as 20 but ends early and gives -1.
    return problem == std::errc() && end == text.data() + text.size() ? value : -1;
}

// YYYY-MM-DD of an existing date with a four-digit year from kFirstNoticeFileYear.
bool ParseDate(std::string_view text, Date& date) {
    lunar::civil::Date read;
    if (!lunar::civil::ReadDateText(text, read) || read.year < kFirstNoticeFileYear ||
        read.year > kLastNoticeFileYear || !lunar::civil::IsDate(read.year, read.month, read.day))
        return false;
    // Written only after every check has passed, so a refused field leaves the caller's date as it
    // was.
    date = {read.year, read.month, read.day};
    return true;
}

// Splits at tabs; false unless there are exactly `count` fields.
bool SplitFields(std::string_view line, std::string_view* fields, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t start = 0;; ++n) {
        const std::size_t tab = line.find('\t', start);
        // Tested before the write below: a line with a fifth field returns here instead of writing
        // past the caller's array.
        if (n == count) return false;
        fields[n] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        // n is still the index of the field just stored, hence n + 1. Adjacent tabs and a tab at
        // the end give empty fields that count, so "a\tb\tc\t" has four.
        if (tab == std::string_view::npos) return n + 1 == count;
        start = tab + 1;
    }
}

// A field as a message may quote it (quoted_text::Escaped), so an error line stays one
// harmless line whatever the field holds.
void Quote(std::string_view field, NoticeError& error)
{
    error.value = quoted_text::Escaped(field);
}

std::string DateText(const Date& date)
{
    return lunar::civil::DateText({date.year, date.month, date.day});
}

// False with `error` (but its line) filled when the line is refused; true when `out`
// holds it.
bool ParseLine(std::string_view line, NoticeLine& out, NoticeError& error)
{
    // Sets the problem alone; a branch whose message needs a value or a number fills it in before
    // calling this.
    const auto refuse = [&error](NoticeProblem problem) {
        error.problem = problem;
        return false;
    };
    std::string_view fields[4];
    if (!SplitFields(line, fields, 4)) return refuse(NoticeProblem::FieldCount);
    if (!ParseDate(fields[0], out.date)) {
        Quote(fields[0], error);
        return refuse(NoticeProblem::BadDate);
    }
    // Computed before the kind is looked at, because the weekday test for 班 needs it. Years up to
    // 9999 keep the number well within an int.
    out.dayNumber = static_cast<int>(lunar::civil::DaysFromCivil(out.date.year, out.date.month, out.date.day));
    if (fields[1] == kOff) {
        out.kind = DayKind::Off;
    } else if (fields[1] == kMakeUpWork) {
        out.kind = DayKind::MakeUpWork;
        const int weekday = lunar::civil::WeekdayOfDayNumber(out.dayNumber);
        if (weekday != 0 && weekday != 6) {
            error.value = DateText(out.date);
            return refuse(NoticeProblem::MakeUpDayOnWeekday);
        }
    } else {
        Quote(fields[1], error);
        return refuse(NoticeProblem::BadKind);
    }
    // The size is in bytes, so the limit of 64 holds 21 Chinese characters of three bytes. No
    // value is kept for this error, since its message does not quote the field.
    if (fields[2].empty() || fields[2].size() > kMaxFestivalBytes || !quoted_text::IsPrintable(fields[2]))
        return refuse(NoticeProblem::BadFestival);
    out.festival = std::string(fields[2]);
    out.noticeYear = FixedDigits(fields[3], 4);
    // One lower bound refuses both the -1 of a malformed field and a year such as 0999. No upper
    // bound is needed, as four digits end at 9999.
    if (out.noticeYear < kFirstNoticeFileYear) {
        Quote(fields[3], error);
        return refuse(NoticeProblem::BadNoticeYear);
    }
    // For notice year 2024 this admits 2023-12-25 to 2023-12-31; 2023-12-24 is refused.
    const bool lateDecemberBefore = out.date.year == out.noticeYear - 1 && out.date.month == 12 &&
                                    out.date.day >= kFirstDecemberDayOfNextNotice;
    if (out.date.year != out.noticeYear && !lateDecemberBefore) {
        error.value = DateText(out.date);
        error.number = out.noticeYear;
        return refuse(NoticeProblem::DateOutsideNoticeYear);
    }
    return true;
}

// Adds the quotation marks only; the fields shown this way were already escaped by Quote when the
// error was made.
std::string Quoted(const NoticeError& error)
{
    return "\"" + error.value + "\"";
}

}  // namespace

std::string EnglishText(const NoticeError& error)
{
    std::string reason;
    switch (error.problem) {
    case NoticeProblem::FieldCount:
        reason = "expected 4 tab-separated fields: date, kind, festival, notice_year";
        break;
    case NoticeProblem::BadDate:
        reason = "bad date " + Quoted(error) + " (YYYY-MM-DD, an existing date from year 1000)";
        break;
    case NoticeProblem::MakeUpDayOnWeekday:
        reason = "班 on a weekday (" + error.value + "): a make-up working day is a Saturday or Sunday";
        break;
    case NoticeProblem::BadKind: reason = "kind must be 休 or 班, not " + Quoted(error); break;
    case NoticeProblem::BadFestival:
        reason = "the festival must be a name of printable UTF-8 text, at most " + std::to_string(kMaxFestivalBytes) +
            " bytes";
        break;
    case NoticeProblem::BadNoticeYear: reason = "bad notice year " + Quoted(error) + " (four digits)"; break;
    case NoticeProblem::DateOutsideNoticeYear:
        reason = error.value + " is not in the notice year " + std::to_string(error.number) +
            " (nor in the last week of the December before)";
        break;
    case NoticeProblem::DateListedTwice:
        reason = error.value + " is listed twice (line " + std::to_string(error.number) + ")";
        break;
    case NoticeProblem::TooManyFestivalNames: reason = "too many different festival names"; break;
    }
    return "line " + std::to_string(error.line) + ": " + reason;
}

bool ParseNoticeLines(std::string_view text, std::vector<NoticeLine>& lines, NoticeError& error)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Removed before the text is split, or the first line would start with these bytes and match
    // neither the header nor '#'.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<NoticeLine> parsed;
    std::map<int, int> lineOfDay;  // day number -> line listing it
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // Moved on before any continue below, so a skipped line cannot be read again. A last line
        // without a newline is still read, and a newline at the end adds no empty line.
        start = newline == std::string_view::npos ? text.size() : newline + 1;
        // Counts skipped lines too, so the number in an error matches the line in the user's file.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The header may follow comments and blank lines, but once a date has been read the same
        // text goes to ParseLine and is refused as a bad date.
        if (line.empty() || line.starts_with('#') || (line == kNoticeHeader && parsed.empty())) continue;
        NoticeLine notice;
        notice.lineNumber = lineNumber;
        NoticeError refused;
        refused.line = lineNumber;
        bool ok = ParseLine(line, notice, refused);
        if (ok) {
            // emplace keeps the existing entry, so on a duplicate `at` still names the line that
            // came first. The key is the day alone: 2023-12-30 under both notice 2023 and notice
            // 2024 in one text is a duplicate.
            const auto [at, added] = lineOfDay.emplace(notice.dayNumber, lineNumber);
            if (!added) {
                refused.problem = NoticeProblem::DateListedTwice;
                refused.value = DateText(notice.date);
                refused.number = at->second;
                ok = false;
            }
        }
        if (!ok) {
            error = refused;
            return false;
        }
        parsed.push_back(std::move(notice));
    }
    // Replaces what the caller had instead of adding to it, and happens only once all lines have
    // passed.
    lines = std::move(parsed);
    return true;
}

bool ParseNoticeLines(std::string_view text, std::vector<NoticeLine>& lines, std::string& error)
{
    NoticeError refused;
    if (ParseNoticeLines(text, lines, refused)) return true;
    error = EnglishText(refused);
    return false;
}

}  // namespace chncalendar::calendar::holidays
