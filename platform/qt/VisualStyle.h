// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Whether the application draws its controls with the platform's visual style, and
// the styled combo-box frame the calendar uses as its border.
#include <QRect>

#include <optional>

class TCanvas;

namespace chncalendar::platform {

// True unless the application runs with the classic "Windows" style (the look of a
// desktop with visual styles switched off) or a test forced the answer.
bool VisualStylesEnabled();

// Tests force either answer; std::nullopt returns to asking the application.
void ForceVisualStyles(std::optional<bool> enabled);

// Draws the application style's combo-box frame (the entry field of an editable
// combo box, without its button: the border and the white inside) over rect,
// unclipped.
void DrawComboBoxFrame(TCanvas& canvas, const QRect& rect);

}  // namespace chncalendar::platform
