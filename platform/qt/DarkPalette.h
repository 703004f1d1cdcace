// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A dark palette of the kind desktops use (near-black windows, light text, a blue
// accent), for pictures and tests of how the widgets follow a dark scheme.
#include <QPalette>

namespace chncalendar::platform {

QPalette DarkPalette();

// A darker one, after qt6ct's "darker" scheme as desktops hand it to Fusion: the
// window near black, text fields lighter than the window, and a deep blue accent that
// barely stands out from them (1.6 : 1 against the fields).
QPalette DarkerPalette();

}  // namespace chncalendar::platform
