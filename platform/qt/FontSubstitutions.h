// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

namespace chncalendar::platform {

// Maps the Windows face names the forms store ("黑体", "宋体", "MS Sans Serif",
// "Arial", "Arial Black") to the fonts a Debian desktop has. Call once, after the
// QApplication exists and before the first window is built.
void InstallFontSubstitutions();

// The installed family that stands for `family`: itself where it is installed, else
// the first of its substitutes that is, else `family` unchanged. That is the face Qt
// takes for the name; asked for a name that is not installed, Qt first sorts every
// installed face by likeness to it (for each style and script), which costs as much
// as loading a face. For fonts a program draws with, not for fonts it hands out.
QString InstalledFamilyFor(const QString& family);

}  // namespace chncalendar::platform
