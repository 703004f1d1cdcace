// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

namespace chncalendar::app {

// The programs' resources (the banner and the icon, app/qiming.qrc) live in the
// app_forms static library, which links them in only when asked: this asks, once.
void LoadAppResources();

// The name program's icon: the two images of Project1.ico (16 × 16 and 32 × 32), kept
// beside it as PNG files (tools/banner writes all three), which Qt reads without its
// image plugins.
QIcon ProgramIcon();

}  // namespace chncalendar::app
