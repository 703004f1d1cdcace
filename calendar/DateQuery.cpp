// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/DateQuery.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/Utf8.h"

namespace chncalendar::calendar::date_query {

namespace {

constexpr int kMaxYearDigits = 6;
const char* const kUnreadable = "无法识别的日期：请输入如 2027-02-06 或 农历2027年正月初一";

// UTF-8 to code points, with full-width digits and signs made ASCII; nullopt for a
// text that is no UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const lunar::utf8::Character character = lunar::utf8::Decode(text.substr(i));
        if (!character.valid) return std::nullopt;
        char32_t c = character.code;
        if (c >= U'０' && c <= U'９') c = U'0' + (c - U'０');
        if (c == U'－') c = U'-';
        if (c == U'／') c = U'/';
        if (c == U'．') c = U'.';
        out.push_back(c);
        i += character.bytes;
    }
    return out;
}

// A name of the names module as code points.
std::u32string Spelled(std::string_view name)
{
    return CodePoints(name).value_or(std::u32string());
}

// Names a reader takes and the numbers they stand for, the longest first, so that
// 十一 is read before 十.
using Spellings = std::vector<std::pair<std::u32string, int>>;
Spellings LongestFirst(Spellings spellings)
{
    std::stable_sort(spellings.begin(), spellings.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return spellings;
}

// A lunar month by its name (正, 冬, 腊) or its number in Chinese (一 .. 十二).
const Spellings& MonthSpellings()
{
    static const Spellings spellings = [] {
        Spellings all;
        for (int month = 1; month <= 12; ++month) {
            all.emplace_back(Spelled(lunar::LunarMonthName(month)), month);
            all.emplace_back(Spelled(lunar::ChineseNumeral(month)), month);
        }
        return LongestFirst(std::move(all));
    }();
    return spellings;
}

// A lunar day as the calendar writes it (初一 .. 三十), or as it is also said: the
// twenties with 二十 (二十一), 三十 as 卅, and 十, 廿 alone.
const Spellings& DaySpellings()
{
    static const Spellings spellings = [] {
        Spellings all;
        for (int day = 1; day <= 30; ++day) all.emplace_back(Spelled(lunar::LunarDayText(day)), day);
        for (int unit = 1; unit <= 9; ++unit)
            all.emplace_back(Spelled(lunar::ChineseNumeral(20)) + Spelled(lunar::ChineseDigit(unit)), 20 + unit);
        all.emplace_back(U"卅", 30);
        all.emplace_back(U"廿", 20);
        all.emplace_back(Spelled(lunar::ChineseNumeral(10)), 10);
        return LongestFirst(std::move(all));
    }();
    return spellings;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\n' || c == U'\r'; }

// A reading position in the text, with the small grammar of the accepted forms.
class Reader {
public:
    explicit Reader(std::u32string text) : text_(std::move(text)) {
        while (!text_.empty() && IsBlank(text_.back())) text_.pop_back();
        while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
    }

    bool AtEnd() const { return position_ >= text_.size(); }
    bool Take(std::u32string_view word) {
        if (text_.compare(position_, word.size(), word) != 0) return false;
        position_ += word.size();
        return true;
    }
    bool TakeAny(std::u32string_view characters) {
        if (AtEnd() || characters.find(text_[position_]) == std::u32string_view::npos) return false;
        ++position_;
        return true;
    }
    // Up to `maxDigits` ASCII digits; nullopt when none (or too many) stand here.
    std::optional<int> Number(int maxDigits) {
        int value = 0, digits = 0;
        while (!AtEnd() && text_[position_] >= U'0' && text_[position_] <= U'9') {
            if (++digits > maxDigits) return std::nullopt;
            value = value * 10 + static_cast<int>(text_[position_++] - U'0');
        }
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }
    // The number of the first spelling that stands here; 0 when none does.
    int Spelling(const Spellings& spellings)
    {
        for (const auto& [text, number] : spellings)
            if (Take(text)) return number;
        return 0;
    }

private:
    std::u32string text_;
    std::size_t position_ = 0;
};

struct Parsed {
    int year = 0;  // astronomical
    int month = 0;
    int day = 0;
    bool leap = false;
    bool lunar = false;
};

std::optional<int> ReadYear(Reader& reader) {
    if (reader.Take(Spelled(lunar::kBeforeCommonEra))) {
        const auto years = reader.Number(kMaxYearDigits);
        if (!years || *years == 0) return std::nullopt;
        return 1 - *years;
    }
    const bool negative = reader.Take(U"-");
    const auto year = reader.Number(kMaxYearDigits);
    if (!year) return std::nullopt;
    return negative ? -*year : *year;
}

bool ReadMonth(Reader& reader, Parsed& parsed) {
    parsed.leap = reader.Take(U"闰");
    if (const auto number = reader.Number(2)) {
        parsed.month = *number;
        return reader.Take(U"月") || reader.TakeAny(U"-/.");
    }
    parsed.month = reader.Spelling(MonthSpellings());
    parsed.lunar = parsed.lunar || parsed.month != 0;
    return parsed.month != 0 && reader.Take(U"月");
}

bool ReadDay(Reader& reader, Parsed& parsed) {
    if (const auto number = reader.Number(2)) {
        parsed.day = *number;
        reader.TakeAny(U"日号");
        return true;
    }
    parsed.day = reader.Spelling(DaySpellings());
    parsed.lunar = parsed.lunar || parsed.day != 0;
    return parsed.day != 0;
}

std::optional<Parsed> Parse(Reader& reader) {
    Parsed parsed;
    parsed.lunar = reader.Take(U"农历") || reader.Take(U"阴历");
    const auto year = ReadYear(reader);
    if (!year || !(reader.Take(U"年") || reader.TakeAny(U"-/."))) return std::nullopt;
    parsed.year = *year;
    if (!ReadMonth(reader, parsed) || !ReadDay(reader, parsed) || !reader.AtEnd()) return std::nullopt;
    parsed.lunar = parsed.lunar || parsed.leap;
    return parsed;
}

// A date as the calendar shown writes it: 公元前850年1月9日, with （儒略历） for a Julian one.
std::string WrittenDateText(lunar::civil::Calendar calendar, std::int64_t day)
{
    const lunar::civil::Date date = lunar::civil::DateFromDays(calendar, day);
    const bool julian = calendar != lunar::civil::Calendar::Gregorian && lunar::civil::WritesJulian(calendar, day);
    return lunar::YearText(date.year) + lunar::MonthDayText(date.month, date.day) + (julian ? "（儒略历）" : "");
}

// The first and last day the calendar covers, as `calendar` writes them.
std::string OutOfRange(lunar::civil::Calendar calendar)
{
    return "超出范围：可查的日期为" + WrittenDateText(calendar, lunar::kFirstCoveredDay) + "至" +
        WrittenDateText(calendar, lunar::kLastCoveredDay);
}

Answer Refused(std::string message, bool lunar = false) {
    Answer answer;
    answer.lunar = lunar;
    answer.message = std::move(message);
    return answer;
}

// A date written in `calendar`, answered as the proleptic Gregorian date of its day.
Answer GregorianAnswer(const Parsed& parsed, lunar::civil::Calendar calendar) {
    using namespace lunar::civil;
    if (parsed.year < lunar::kFirstYear - 1 || parsed.year > lunar::kLastYear) return Refused(OutOfRange(calendar));
    if (parsed.month < 1 || parsed.month > 12) return Refused("没有" + std::to_string(parsed.month) + "月：月份为1至12");
    const Date written{parsed.year, parsed.month, parsed.day};
    if (calendar == Calendar::Historical && IsReformGap(written))
        return Refused("1582年10月5日至14日不存在：改用格里历时，10月4日的次日即10月15日");
    if (!IsDate(calendar, written))
        return Refused(lunar::YearText(parsed.year) + std::to_string(parsed.month) + "月没有" +
                       std::to_string(parsed.day) + "日");
    const std::int64_t day = DaysFromDate(calendar, written);
    if (!lunar::IsCoveredDay(day)) return Refused(OutOfRange(calendar));
    Answer answer;
    answer.ok = true;
    answer.date = CivilFromDays(day);
    return answer;
}

std::string LunarMonthText(const Parsed& parsed) {
    return std::string(lunar::LunarMonthFullText(parsed.month, parsed.leap));
}

// Why a lunar date that the table does not have is missing.
std::string MissingLunarDate(const Parsed& parsed, lunar::civil::Calendar calendar)
{
    const std::string month = "农历" + lunar::YearText(parsed.year) + LunarMonthText(parsed);
    int year = 0, monthOut = 0, day = 0;
    if (!lunar::LunarToGregorian({parsed.year, parsed.month, 1, parsed.leap}, year, monthOut, day))
        return parsed.leap ? "农历" + lunar::YearText(parsed.year) + "没有" + LunarMonthText(parsed)
                           : OutOfRange(calendar);
    if (parsed.day == 30) return month + "只有29天，没有三十";
    return OutOfRange(calendar);
}

Answer LunarAnswer(const Parsed& parsed, lunar::civil::Calendar calendar)
{
    if (parsed.month < 1 || parsed.month > 12) return Refused("农历没有" + std::to_string(parsed.month) + "月", true);
    if (parsed.day < 1 || parsed.day > 30) return Refused("农历每月只有29或30天", true);
    Answer answer;
    answer.lunar = true;
    if (!lunar::LunarToGregorian({parsed.year, parsed.month, parsed.day, parsed.leap}, answer.date.year,
                                 answer.date.month, answer.date.day))
        return Refused(MissingLunarDate(parsed, calendar), true);
    answer.ok = true;
    return answer;
}

}  // namespace

Answer ReadDateQuery(std::string_view text, lunar::civil::Calendar calendar) {
    if (text.size() > kMaxQueryBytes) return Refused("输入太长：请输入如 2027-02-06 或 农历2027年正月初一");
    auto codePoints = CodePoints(text);
    if (!codePoints) return Refused(kUnreadable);
    Reader reader(std::move(*codePoints));
    if (reader.AtEnd()) return Refused("请输入日期，如 2027-02-06 或 农历2027年正月初一");
    const auto parsed = Parse(reader);
    if (!parsed) return Refused(kUnreadable);
    return parsed->lunar ? LunarAnswer(*parsed, calendar) : GregorianAnswer(*parsed, calendar);
}

}  // namespace chncalendar::calendar::date_query
