// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What a person types to go to a date: a Gregorian date (2027-02-06, 2027/2/6,
// 2027年2月6日, 公元前104年5月1日, -0849-01-01 in astronomical years) or a lunar date
// (农历2027年正月初一, 2025年闰六月初一, 农历2027-01-01, 农历2025-闰06-01). The answer is
// the Gregorian date (proleptic, astronomical years), or a message that says in Chinese
// what is wrong with the text. Any text is answered; nothing throws.
#include <string>
#include <string_view>

#include "calendar/MonthModel.h"

namespace chncalendar::calendar::date_query {

struct Answer {
    bool ok = false;
    month_model::CivilDate date;  // when ok
    bool lunar = false;           // the text named a lunar date
    std::string message;          // when not ok: the reason, in Chinese
};

// Texts longer than this are refused before they are read.
constexpr std::size_t kMaxQueryBytes = 200;

// `calendar` is how a Gregorian-form text is read: in the historical reckoning a date
// before 1582-10-15 is a Julian date, and 1582-10-05..14 do not exist. The answer is
// the proleptic Gregorian date of the day either way.
Answer ReadDateQuery(std::string_view text, lunar::civil::Calendar calendar = lunar::civil::Calendar::Gregorian);

}  // namespace chncalendar::calendar::date_query
