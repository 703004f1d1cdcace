// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal almanac FROM [TO]: the 黄历 of every day of a range.
#include <cstring>
#include <string>

#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/Almanac.h"
#include "lunar/AlmanacMonthTable.h"
#include "lunar/AlmanacNames.h"
#include "lunar/CivilDateText.h"
#include "lunar/Names.h"
#include "platform/DateRoutines.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

namespace {

namespace almanac = lunar::almanac;

// Prints one tab-separated almanac line for each day of a range. RunAlmanac turns the arguments
// into day numbers and walks from the first to the last, and WriteDayLine writes each line
// straight into bytes reserved in the output buffer. The date and the four short names after it
// are written afresh for each day; the rest is copied from SharedFields, which builds a text once
// per key and keeps it. A cached text may therefore hold only what follows from its key.
constexpr std::string_view kName = "almanac";

// The fields are listed in the order WriteDayLine writes them, so a change to one needs the same
// change to the other.
constexpr std::string_view kHelp =
    "Usage: chncal almanac FROM [TO]\n"
    "The 黄历 of each day from FROM to TO inclusive (of FROM alone without TO), one line a day,\n"
    "fifteen fields separated by tabs (UTF-8):\n"
    "  date         the Gregorian date, YYYY-MM-DD (Julian before 1582-10-15 with chncal --julian)\n"
    "  officer      建除十二值星: 建 除 满 平 定 执 破 危 成 收 开 闭 (from the solar month, which\n"
    "               begins on the day of each 节)\n"
    "  duty_god     值神: 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈\n"
    "  path         黄道 or 黑道\n"
    "  lodge        the day's lodge of the 二十八宿, one character (角 .. 轸)\n"
    "  clash        冲 with the animal and stems-branches it clashes with: 冲蛇(丁巳)\n"
    "  sha          the direction of 煞: 煞东, 煞南, 煞西 or 煞北\n"
    "  nayin        the day's 纳音\n"
    "  pengzu       彭祖百忌: the stem's and the branch's phrase, separated by a space\n"
    "  fetus_god    胎神占方: the place and where it is, separated by a space (占大门 外正西)\n"
    "  yi, ji       宜 and 忌: the activities of the classical month table, separated by spaces\n"
    "  auspicious   吉神宜趋, and\n"
    "  inauspicious 凶煞宜忌: the spirits of the day, separated by spaces\n"
    "               (an empty list is written -)\n"
    "  hours        吉 or 凶 for each double hour from 子 (23-1) to 亥 (21-23), twelve characters\n"
    "FROM and TO are days of -0849-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal almanac 2024-02-10\n";

// The fields that follow from the day's stems-branches alone: clash .. fetus_god, each
// followed by a tab.
std::string StemBranchFields(int dayStemBranch)
{
    // The zeros fill arguments that the fields used below do not depend on. A field of this result
    // that does depend on them would be wrong for the real day and must not be read here.
    const almanac::DayAlmanac day = almanac::AlmanacOf(0, 0, 0, dayStemBranch);
    return lunar::ClashText(day.clash) + "\t" + lunar::ShaText(day.shaDirection) + "\t" +
        std::string(lunar::NayinName(almanac::NayinOf(dayStemBranch))) + "\t" + lunar::PengzuText(dayStemBranch) +
        "\t" + lunar::FetusGodText(day.fetusPlace, day.fetusDirection) + "\t";
}

// The four lists of a row of the month table, each followed by a tab ("-" for a list
// without words).
std::string MonthTableFields(int row)
{
    std::string text;
    // The order of the lists is the order of the yi, ji, auspicious and inauspicious columns.
    for (const almanac::WordList list :
         {almanac::WordList::Yi, almanac::WordList::Ji, almanac::WordList::AuspiciousSpirits,
          almanac::WordList::InauspiciousSpirits}) {
        const std::string words = lunar::WordListText(row, list);
        text.append(words.empty() ? "-" : words).append("\t");
    }
    return text;
}

// 吉 or 凶 for the twelve hours and the line's end.
std::string HourFields(const almanac::DayAlmanac& day)
{
    // The line break is part of the cached text, so WriteDayLine adds none.
    return lunar::HourLucksText(day) + "\n";
}

// The texts of a line that many days share, each made the first time a day needs it:
// a walk through the days writes a few hundred bytes a line by copying them.
class SharedFields {
public:
    // The index is not checked and must be 0..59. In a range of 61 days the last day has the
    // stems-branches of the first and copies its text.
    std::string_view OfStemBranch(int dayStemBranch)
    {
        return Made(stemBranch_[static_cast<std::size_t>(dayStemBranch)],
                    [&] { return StemBranchFields(dayStemBranch); });
    }
    std::string_view OfMonthTableRow(int row)
    {
        return Made(rows_[static_cast<std::size_t>(row)], [&] { return MonthTableFields(row); });
    }
    // Days with the same firstHourDutyGod share one text, so HourFields may use nothing of the day
    // that can differ between them.
    std::string_view OfHours(const almanac::DayAlmanac& day)
    {
        return Made(hours_[static_cast<std::size_t>(day.firstHourDutyGod)], [&] { return HourFields(day); });
    }

private:
    // An empty string means not made yet. Each maker writes at least a tab or a line break, so a
    // made text is never empty and is made only once. The view stays valid because the string is
    // not changed again.
    template <class Make> static std::string_view Made(std::string& text, Make make)
    {
        if (text.empty()) text = make();
        return text;
    }

    std::string stemBranch_[60];
    std::string rows_[lunar::almanac_month_table::kRowCount];
    std::string hours_[12];
};

char* Write(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// date .. lodge, each followed by a tab.
constexpr std::size_t kLeadingFieldsMaxBytes = lunar::civil::kDateTextMaxChars + 32;

void WriteDayLine(OutputBuffer& output, const DateArgument& label, const almanac::DayAlmanac& day, SharedFields& shared)
{
    // The shared texts are fetched first because their sizes go into the reservation.
    const std::string_view stemBranch = shared.OfStemBranch(day.dayStemBranch);
    const std::string_view row = shared.OfMonthTableRow(day.monthTableRow);
    const std::string_view hours = shared.OfHours(day);
    // Write does not check for room, so this must cover the whole line. Beyond the date, the
    // leading fields take at most 3 + 6 + 6 + 3 bytes of names and 5 tabs, 23 of the 32 allowed.
    char* out = output.Reserve(kLeadingFieldsMaxBytes + stemBranch.size() + row.size() + hours.size());
    out = lunar::civil::WriteDateText(out, label);
    *out++ = '\t';
    out = Write(out, lunar::OfficerName(day.officer));
    *out++ = '\t';
    out = Write(out, lunar::DutyGodName(day.dutyGod));
    *out++ = '\t';
    out = Write(out, lunar::PathName(almanac::IsYellowPath(day.dutyGod)));
    *out++ = '\t';
    out = Write(out, lunar::LodgeName(day.lodge));
    *out++ = '\t';
    // The calls run from the inside out: stems-branches, month table row, hours. Commit gets the
    // end actually reached, which may be short of the reserved size.
    output.Commit(Write(Write(Write(out, stemBranch), row), hours));
}

}  // namespace

int RunAlmanac(Arguments arguments)
{
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    if (arguments.empty()) return ReportBadInput(kName, "needs FROM (and TO for a range; chncal almanac --help)");
    if (arguments.size() > 2)
        return ReportBadInput(kName, "takes FROM and TO only; unexpected " + quoted_text::Quoted(arguments[2]));

    std::int64_t from = 0, to = 0;
    std::string error;
    if (!ParseCalendarDate(arguments[0], from, error)) return ReportBadInput(kName, error);
    // A single argument is a range of one day.
    if (arguments.size() == 1)
        to = from;
    else if (!ParseCalendarDate(arguments[1], to, error))
        return ReportBadInput(kName, error);
    // This can hold only when two arguments were given, so arguments[1] exists here.
    if (to < from)
        return ReportBadInput(
            kName, "FROM " + quoted_text::Quoted(arguments[0]) + " is after TO " + quoted_text::Quoted(arguments[1]));

    static OutputBuffer output;  // 64 KB: static rather than on the stack
    static SharedFields shared;
    for (std::int64_t day = from; day <= to; ++day) {
        almanac::DayAlmanac almanacOfDay;
        almanac::AlmanacOfDay(day, almanacOfDay);  // the range is checked
        WriteDayLine(output, DateOf(day), almanacOfDay, shared);
    }
    return output.Finish();
}

}  // namespace chncalendar::cli
