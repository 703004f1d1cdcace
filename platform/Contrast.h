// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::platform {

// How well one colour reads on another, by WCAG 2: the relative luminance of an sRGB
// colour, and the contrast ratio (L1 + 0.05) / (L2 + 0.05) of two of them, from 1 (the
// same) to 21 (black on white). Body text wants 4.5 : 1.

// 0 (black) .. 1 (white), from channels of 0..255.
double RelativeLuminance(int red, int green, int blue);

// 1 .. 21, whichever of the two is lighter.
double ContrastRatio(double luminanceA, double luminanceB);

}  // namespace chncalendar::platform
