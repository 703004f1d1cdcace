// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::lunar {

// Western constellation of a month and day, 0 白羊 .. 11 双鱼; -1 for a month and day
// that no year has (month 13, 04-31, 02-30), which no range holds. 02-29 is 双鱼.
int ConstellationIndex(int month, int day);

}  // namespace chncalendar::lunar
