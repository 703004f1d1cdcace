// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The seasonal counts of a day, by their classical rules, from the days the calendar
// shows the solar terms on (SolarTermDate: the official days) and the days' stems and
// branches. Days are day numbers of CivilDay.h; every function answers for the days of
// -0849-01-01..2100-12-31 and says "none" for the others. Names: SeasonNames.h.
//
// "From a term" counts the term's own day: 入梅 is the term's day when that day is a
// 丙 day (and 出梅 小暑's when it is a 未 day), and a 社日 counts the term's day as the
// first 戊 day when it is one. The almanacs' rules so read: "芒种后逢第一个丙日为入梅，
// 小暑后逢第一个未日为出梅。如果芒种当天的天干为丙，则将该日定为入梅，小暑当日地支
// 为未，则将该日定为出梅" (hzveq.com, content-30-382162); the 社日 as fixed from the Song
// on, "立春后第五个戊日" (rili.com.cn, chunsheri/97931), counted with the term's day:
// 2023's 立秋, 8-8, is a 戊戌 day and the first, so 秋社 is 9-17 (3130.com.cn, 796064).
#include <cstdint>

namespace chncalendar::lunar {

// A day of a count: which period (`period`) and its day in it (1-based); period -1
// outside the count.
struct CountDay {
    int period = -1;
    int day = 0;
    friend constexpr bool operator==(const CountDay&, const CountDay&) = default;
};

// 数九: the 81 days from the day of 冬至 (一九第1天) to 九九第9天: period 1..9 (NineName).
CountDay NineOfDay(std::int64_t day);

// 三伏: 初伏 from the third 庚 day on or after 夏至, 中伏 from the fourth, 末伏 from the
// first 庚 day on or after 立秋; 初伏 and 末伏 last ten days, 中伏 until 末伏 (ten or
// twenty): period 0 初伏, 1 中伏, 2 末伏 (FuName).
CountDay FuOfDay(std::int64_t day);

// 七十二候: the 候 in force, 0..71 (PentadName), three a term: from the term's day, five
// and ten days after it, the third until the next term; -1 outside the calendar's days
// (and before -849's 小寒, which no table term precedes).
int PentadOfDay(std::int64_t day);

// 入梅 (0) on the first 丙 day from 芒种, 出梅 (1) on the first 未 day from 小暑
// (PlumRainName); -1 on other days.
int PlumRainOnDay(std::int64_t day);

// 春社 (0) and 秋社 (1) on the fifth 戊 day from 立春 and from 立秋 (SheDayName); -1
// on other days.
int SheDayOnDay(std::int64_t day);

}  // namespace chncalendar::lunar
