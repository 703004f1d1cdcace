// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/EventsIcsFields.h"

namespace chncalendar::cli {

namespace personal_dates = calendar::personal_dates;

std::string RecurrenceText(const personal_dates::YearlyRule& rule)
{
    using personal_dates::Skip;
    const bool lunar = rule.calendar == personal_dates::RuleCalendar::Lunar;
    // Every year has a Gregorian month and day but 2-29: no SKIP to say.
    const bool everyYear = !lunar && !(rule.month == 2 && rule.day == 29);
    std::string text = lunar ? "RSCALE=CHINESE;" : everyYear || rule.skip == Skip::Omit ? "" : "RSCALE=GREGORIAN;";
    text += "FREQ=YEARLY;BYMONTH=" + std::to_string(rule.month) + (rule.leap ? "L" : "") +
        ";BYMONTHDAY=" + std::to_string(rule.day);
    if (text.starts_with("RSCALE") && rule.skip != Skip::Omit)
        text += rule.skip == Skip::Backward ? ";SKIP=BACKWARD" : ";SKIP=FORWARD";
    return text;
}

}  // namespace chncalendar::cli
