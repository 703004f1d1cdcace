// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::app {

// The programs' application IDs: the names of their desktop entries, metainfo and
// icons (app/org.chncalendar.*), given to Qt as the desktop file name so the desktop
// matches windows to entries; 万年历's is also the name its notifications and D-Bus
// service are to go by. Change one only with the files of that name.

inline constexpr char kWannianliApplicationId[] = "org.chncalendar.wannianli";
inline constexpr char kQimingApplicationId[] = "org.chncalendar.qiming";

}  // namespace chncalendar::app
