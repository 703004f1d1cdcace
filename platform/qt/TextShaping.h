// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Chinese characters, Latin letters and digits need no OpenType shaping: nothing
// joins, reorders or stacks marks, and Qt's own character-to-glyph mapping with the
// fonts' advances draws the same pixels. Fonts that say so spare HarfBuzz, which
// otherwise builds a shaping plan for every face and size a program loads (a good
// part of a window's first paint). Text in a script that does need shaping (Arabic,
// Devanagari, ...) is still shaped.
#include <QFont>

namespace chncalendar::platform {

// `font`, shaped only where its script needs it.
QFont ShapedOnlyWhereNeeded(QFont font);

// The same for the application's font, and so for every widget and painter font
// that does not set a style strategy of its own. Call once, after the QApplication
// exists and before the first window is built.
void ShapeApplicationTextOnlyWhereNeeded();

}  // namespace chncalendar::platform
