// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "WannianliArguments.h"

#include "calendar/DateArgument.h"
#include "calendar/QuotedText.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::app {

namespace date_argument = calendar::date_argument;
namespace month_model = calendar::month_model;
namespace quoted_text = calendar::quoted_text;

namespace {

const std::string kDateOption = "--date";

// A refused --date in 万年历's words; the text is quoted as every message quotes input.
std::string DateRefusalText(date_argument::Refusal refusal, const std::string& text, lunar::civil::Calendar calendar)
{
    using date_argument::Refusal;
    const std::string quoted = "--date：" + quoted_text::Quoted(text);
    switch (refusal) {
    case Refusal::NotADate: return quoted + "不是 YYYY-MM-DD 形式的日期（如 2024-02-10、-0849-03-01）";
    case Refusal::ReformGap: return quoted + "不是历法中的日子：1582-10-04（儒略历）的次日是 1582-10-15";
    case Refusal::NoSuchDay: return quoted + "不是历法中的日子";
    case Refusal::Uncovered:
        return quoted + "不在可查的日期 " + date_argument::CoveredRangeText(calendar) + " 之内";
    case Refusal::None: break;
    }
    return {};
}

bool ReadDate(const std::string& text, WannianliArguments& out, std::string& error)
{
    lunar::civil::Date form;
    if (!lunar::civil::ReadDateText(text, form)) {
        error = DateRefusalText(date_argument::Refusal::NotADate, text, lunar::civil::Calendar::Gregorian);
        return false;
    }
    out.date = text;
    out.hasDate = true;
    return true;
}

}  // namespace

bool WannianliDate(const WannianliArguments& arguments, lunar::civil::Calendar calendar, month_model::CivilDate& day,
                   std::string& error)
{
    std::int64_t dayNumber = 0;
    const date_argument::Refusal refusal = date_argument::CheckCoveredDay(arguments.date, calendar, dayNumber);
    if (refusal != date_argument::Refusal::None) {
        error = DateRefusalText(refusal, arguments.date, calendar);
        return false;
    }
    day = lunar::civil::CivilFromDays(dayNumber);
    return true;
}

bool ParseWannianliArguments(const std::vector<std::string>& arguments, WannianliArguments& out, std::string& error)
{
    WannianliArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "--tray") {
            parsed.tray = true;
        } else if (argument == kDateOption) {
            if (i + 1 == arguments.size()) {
                error = "--date 后面要写日期，形如 YYYY-MM-DD";
                return false;
            }
            if (!ReadDate(arguments[++i], parsed, error)) return false;
        } else if (argument.starts_with(kDateOption + "=")) {
            if (!ReadDate(argument.substr(kDateOption.size() + 1), parsed, error)) return false;
        } else {
            error = "不认识的参数 " + quoted_text::Quoted(argument) + "（用法见 wannianli --help）";
            return false;
        }
    }
    out = parsed;
    return true;
}

const char* WannianliUsage()
{
    return "用法：wannianli [--date YYYY-MM-DD] [--tray]\n"
           "万年历：中国的日历，打开时显示今天或给定的日子，也记着你自己的日子（纪念日）并到时提醒。\n"
           "已在运行时再启动一次，会显示正在运行的窗口。\n"
           "  --date YYYY-MM-DD  打开时显示这一天。日期按窗口写日期的方式读：1582-10-15 以前用\n"
           "                     儒略历（除非在“查看”菜单里关掉了“1582年10月15日以前用儒略历”），\n"
           "                     0000 年即公元前1年；可查的日期为 -0849-01-01..2100-12-31\n"
           "  --tray             只在托盘里启动，不开窗口（为了提醒）\n"
           "  --help             显示这段说明\n"
           "  --version          显示版本\n";
}

const char* WannianliVersion()
{
    return "wannianli " CHN_VERSION "\n";
}

}  // namespace chncalendar::app
