// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal month YYYY-MM[-DD]: a month in the terminal as the calendar control shows it.
// Each day has its number and a lower line chosen as the control chooses it; below
// the weeks stand the selected day's constellation, the year's stems and branches
// and animal, and the selected-date line. Colour only when writing to a terminal.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/DayCellText.h"
#include "calendar/MonthModel.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "cli/HolidaysOption.h"
#include "cli/Subcommand.h"
#include "lunar/Names.h"
#include "lunar/Utf8.h"
#include "platform/OperatingSystem.h"
#include "platform/Color.h"

namespace chncalendar::cli {

using calendar::TDayCellTextKind;

namespace holidays = calendar::holidays;
namespace month_model = calendar::month_model;

namespace {

constexpr std::string_view kName = "month";

constexpr std::string_view kHelp =
    "Usage: chncal month YYYY-MM[-DD]\n"
    "The month as the calendar shows it: under the weekdays, each day's number and below\n"
    "it, by rising priority, the lunar day, the lunar month's name on its first day (初一),\n"
    "a Gregorian festival, a solar term or a lunar festival. Then the selected day's\n"
    "constellation, the year's stems and branches and animal, and the selected-date line\n"
    "(the era instead of the date before 1949). The selected day is DD, else the 1st.\n"
    "An official day off has 休 after its number, a make-up working day 班.\n"
    "Proleptic Gregorian (Julian before 1582-10-15 with chncal --julian), astronomical\n"
    "years -0849..2100. Colour only on a terminal.\n"
    "Example: chncal month 2024-02\n";

constexpr int kCellWidth = 8;  // display columns per day: three Chinese characters and a gap
constexpr int kWeekDays = 7;

// The calendar control's default colours; its black and dark grey texts take the
// terminal's own text colour, which is readable on light and dark backgrounds alike.
constexpr TColor kWeekendColor = clRed;
constexpr TColor kLunarDayColor = clGreen;             // ColorCnDate
constexpr TColor kHolidayColor = 0x0080FF;             // ColorHoliday
constexpr TColor kSolarTermColor = 0xFF5353;           // ColorLunarHolDay
constexpr TColor kLunarHolidayColor = 0x0080FF;        // ColorCnHolDay
constexpr TColor kNoColor = clNone;

TColor ColorOf(TDayCellTextKind kind) {
    switch (kind) {
    case TDayCellTextKind::LunarDay: return kLunarDayColor;
    case TDayCellTextKind::LunarMonth: return clRed;
    case TDayCellTextKind::Holiday: return kHolidayColor;
    case TDayCellTextKind::SolarTerm: return kSolarTermColor;
    case TDayCellTextKind::LunarHoliday: return kLunarHolidayColor;
    }
    return kNoColor;
}

// Columns a UTF-8 text takes in a terminal: East Asian wide characters take two.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int DisplayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const lunar::utf8::Character c = lunar::utf8::Decode(text.substr(i));
        width += IsWide(c.code) ? 2 : 1;
        i += c.bytes;
    }
    return width;
}

class MonthWriter {
public:
    MonthWriter(std::ostream& out, bool colour) : out_(out), colour_(colour) {}

    // `text` centred in `width` columns, in `color`; the selected day is reversed on
    // a terminal and bracketed in plain text.
    void Cell(std::string_view text, TColor color, int width = kCellWidth, bool selected = false) {
        if (selected && !colour_) {
            Cell("[" + std::string(text) + "]", color, width);
            return;
        }
        const bool reversed = selected;
        const int space = width - DisplayWidth(text);
        const int left = space > 0 ? space / 2 : 0;
        line_ += std::string(left, ' ');
        const bool styled = Styled(text, color, reversed);
        if (styled) {
            StartColor(color, reversed);
        }
        line_ += text;
        if (styled) {
            line_ += "\x1b[0m";
        }
        line_ += std::string(space > 0 ? space - left : 0, ' ');
    }

    // Ends the line without the blanks that pad its last cell.
    void EndLine() {
        line_.erase(line_.find_last_not_of(' ') + 1);
        out_ << line_ << '\n';
        line_.clear();
    }

private:
    std::ostream& out_;
    bool colour_;
    std::string line_;

    bool Styled(std::string_view text, TColor color, bool reversed) const {
        return colour_ && !text.empty() && (color != kNoColor || reversed);
    }

    void StartColor(TColor color, bool reversed) {
        if (reversed) {
            line_ += "\x1b[7m";
        }
        if (color != kNoColor) {
            const std::uint32_t rgb = ColorToRGB(color);
            line_ += "\x1b[38;2;" + std::to_string(GetRValue(rgb)) + ';' + std::to_string(GetGValue(rgb)) + ';' +
                     std::to_string(GetBValue(rgb)) + 'm';
        }
    }
};

bool IsWeekend(int column) { return column == 0 || column == kWeekDays - 1; }

// The weeks holding the month's days, Sunday first: cells before the 1st are blank,
// cells after the month's last day are left out. An official day off has 休 after its
// number, a make-up working day 班.
void WriteWeeks(MonthWriter& writer, const month_model::Month& month) {
    const int first = month.FirstInMonthCell(), last = month.LastInMonthCell();
    for (int weekStart = first - first % kWeekDays; weekStart <= last; weekStart += kWeekDays) {
        const int weekEnd = std::min(weekStart + kWeekDays - 1, last);
        for (int index = weekStart; index <= weekEnd; ++index) {
            const month_model::MonthCell& cell = month.cells[static_cast<std::size_t>(index)];
            const std::string number =
                cell.inMonth ? std::to_string(cell.date.day).append(holidays::KindText(cell.offKind)) : "";
            writer.Cell(number, IsWeekend(index - weekStart) ? kWeekendColor : kNoColor, kCellWidth, cell.selected);
        }
        writer.EndLine();
        for (int index = weekStart; index <= weekEnd; ++index) {
            const month_model::MonthCell& cell = month.cells[static_cast<std::size_t>(index)];
            writer.Cell(cell.inMonth ? cell.lower.Text : "", ColorOf(cell.lower.Kind));
        }
        writer.EndLine();
    }
}

void WriteMonth(std::ostream& out, bool colour, int year, int month, int selectedDay) {
    MonthWriter writer(out, colour);
    month_model::MonthRequest request;
    request.year = year;
    request.month = month;
    request.selectedDay = selectedDay;
    request.calendar = Options().calendar;
    request.schedule = &Schedule();
    const month_model::Month model = month_model::BuildMonth(request);
    const month_model::MonthTitle& title = model.title;

    writer.Cell(std::to_string(year) + "年" + std::to_string(month) + "月", kNoColor, kCellWidth * kWeekDays);
    writer.EndLine();
    for (int column = 0; column < kWeekDays; ++column) {
        writer.Cell(lunar::WeekdayShortName(column), IsWeekend(column) ? kWeekendColor : kNoColor);
    }
    writer.EndLine();
    WriteWeeks(writer, model);
    // Under the last three weekdays, where the control shows them in its last row.
    writer.Cell("", kNoColor, kCellWidth * (kWeekDays - 3));
    writer.Cell(title.constellation, kNoColor);
    writer.Cell(title.yearStemBranch, kNoColor);
    writer.Cell(title.animal + "年", kNoColor);
    writer.EndLine();
    writer.Cell(title.dateLine, kNoColor, DisplayWidth(title.dateLine));
    writer.EndLine();
}

}  // namespace

int RunMonth(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    if (arguments.size() != 1) return ReportBadInput(kName, "expected one month (chncal month --help)");
    std::int64_t date = 0;
    std::string error;
    if (!ParseCalendarMonth(arguments[0], date, error)) return ReportBadInput(kName, error);
    const DateArgument selected = DateOf(date);
    std::ostringstream text;
    WriteMonth(text, platform::StandardOutputIsTerminal(), selected.year, selected.month, selected.day);
    return WriteOutput(text.str());
}

}  // namespace chncalendar::cli
