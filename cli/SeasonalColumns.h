// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The three columns chncal days writes after its first eight: 数九 (一九第1天 ..
// 九九第9天), 三伏 (初伏第1天 .. 末伏第10天) and the 七十二候 in force (东风解冻), each
// empty outside its count.
#include <cstddef>
#include <cstdint>

namespace chncalendar::cli {

// The most bytes WriteSeasonalColumns writes: three tabs, two counts and a 候's name.
constexpr std::size_t kSeasonalColumnsMaxBytes = 3 + 2 * 16 + 32;

// Writes "<TAB>数九<TAB>三伏<TAB>候" of day number `day` at `out`; returns the end.
char* WriteSeasonalColumns(char* out, std::int64_t day);

}  // namespace chncalendar::cli
