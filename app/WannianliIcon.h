// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// 万年历's window icon: its desktop icon (历 on a dark tile, drawn by tools/banner) in the
// sizes a title bar and a task switcher ask for, read the first time a platform asks
// for a picture of it. Some never do (Wayland desktops take the icon of the desktop
// entry; the offscreen platform draws no title bar), and reading five pictures is a
// share of the start-up worth sparing where nobody looks at them.
#include <QIcon>

namespace chncalendar::app {

QIcon WannianliIcon();

}  // namespace chncalendar::app
