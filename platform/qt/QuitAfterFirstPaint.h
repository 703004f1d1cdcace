// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A start-up measuring aid: when the environment variable CHN_QUIT_AFTER_FIRST_PAINT
// is "1", the application's event loop ends right after the window's first paint,
// so a benchmark can time whole processes from start to first painted window. The
// window's first picture is what is timed: work queued to follow it does not run.
// Without the variable this does nothing.
#include <functional>

class QWidget;

namespace chncalendar::platform {

void QuitAfterFirstPaintIfAsked(QWidget& window);

// Runs `work` once the window's first paint is done (from the event loop): what the
// first picture does not need waits until the window is on the screen.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace chncalendar::platform
