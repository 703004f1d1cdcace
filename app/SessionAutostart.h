// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Starting 万年历 with the user's session, so its reminders come without opening it:
// the one file that knows how each system does it. On freedesktop systems an XDG
// autostart entry, $XDG_CONFIG_HOME/autostart/org.chncalendar.wannianli.desktop (named by
// the application ID), written and removed by the option; on Windows the Run key of
// the user's registry. The program starts with --tray, in the tray without a window.
#include <QString>

namespace chncalendar::app {

// Whether this system has a way to start a program with the session.
bool SessionAutostartSupported();

// Whether the entry is there.
bool StartsWithSession();

// Writes or removes the entry for the program at `program` (an absolute path); false
// and a sentence in `error` when it could not.
bool SetStartsWithSession(bool on, const QString& program, QString& error);

// Where the XDG entry lives (freedesktop systems).
QString SessionAutostartEntryPath();

// The desktop entry's text for `program`.
QString SessionAutostartEntry(const QString& program);

}  // namespace chncalendar::app
