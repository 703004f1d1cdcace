// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The colours of ChineseCalendarWidget and its day panel, derived from the palette so
// that both follow the system's light or dark scheme. Each kind of mark (festivals,
// solar terms, weekends, the accent, ...) has one hue here for both views; each view
// pushes it away from the ground it draws on until it reaches a contrast ratio (WCAG 2)
// that keeps it readable.
#include <array>
#include <initializer_list>

#include <QColor>
#include <QPalette>

#include "calendar/DayCellText.h"

namespace chncalendar::widgets::calendar_colors {

// WCAG 2 relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(const QColor& color);
// Contrast ratio of two colours, 1 .. 21, whichever is lighter.
double ContrastRatio(const QColor& a, const QColor& b);
// The opaque colour `weightOfB` (0..1) of the way from `a` to `b`.
QColor Blend(const QColor& a, const QColor& b, double weightOfB);
// `color` with its lightness moved away from `background` (darker on a light
// background, lighter on a dark one) until the ratio reaches `minimumRatio`; the hue
// stays. Black or white when no lightness of that hue gets there.
QColor WithContrast(const QColor& color, const QColor& background, double minimumRatio);
// The same against every one of `grounds`, which lie on one side of the colour (all
// light or all dark, as a cell, its tint and its selection do).
QColor WithContrastOnAll(QColor color, std::initializer_list<QColor> grounds, double minimumRatio);

// Text and marks need 4.5 : 1; the dimmed days of the neighbouring months, which are
// meant to recede, about half of that.
constexpr double kBodyTextRatio = 4.5;
constexpr double kDimmedTextRatio = 2.2;
// A mark that is no text (WCAG 2.1, non-text contrast).
constexpr double kGraphicRatio = 3.0;

bool IsDark(const QPalette& palette);

// The kinds of marks both views of a day draw.
enum class Ink {
    Text,       // the palette's text
    Secondary,  // plain lunar days, week numbers: a grey between text and ground
    Weekend,    // Saturdays and Sundays, the lunar month's name on its first day
    Festival,   // Gregorian and lunar festivals, the days off that go with them
    SolarTerm,
    Accent,        // today's ring, the selection, the selected day's number
    Auspicious,    // the 黄历's 宜, 吉 and 黄道
    Inauspicious,  // its 忌, 凶 and 黑道
    Personal,      // a person's own dates: a rose apart from the festivals' red and the terms' green
};
// The colour of `ink` in `palette`, readable on `ground`.
QColor InkOn(Ink ink, const QPalette& palette, const QColor& ground);

struct GridColors {
    QColor background;
    QColor dayText;        // day numbers of weekdays, and of make-up working days
    QColor weekendText;    // day numbers of Saturdays and Sundays, the 六 and 日 heads
    QColor lunarDayText;   // the plain lunar day: a secondary grey
    QColor monthStartText; // the lunar month's name on its first day
    QColor festivalText;   // Gregorian and lunar festivals
    QColor solarTermText;
    QColor headerText;
    QColor weekNumberText;
    QColor accent;         // today's ring, the selection's ring
    QColor selectionFill;  // translucent, over the cell's ground
    QColor gridLine;
    QColor offBadge;       // 休 badge ground, and its light cell tint
    QColor offCellTint;
    QColor workBadge;      // 班 badge ground
    QColor badgeText;
    QColor eventMark;  // the dot of a day with a person's own date
    QColor dimmedEventMark;
    // The same texts for days of the neighbouring months, worked out once.
    QColor dimmedDayText;
    QColor dimmedWeekendText;
    QColor dimmedOffBadge;  // the badges of neighbouring days, faded into the background
    QColor dimmedWorkBadge;
    std::array<QColor, 5> lowerLine;         // by TDayCellTextKind
    std::array<QColor, 5> dimmedLowerLine;
};

// Worked out once per palette: finding contrast takes a few hundred colour conversions.
// The texts of the month's days read on every ground a cell can have: the background,
// a day off's tint, the selection over either.
GridColors GridColorsOf(const QPalette& palette);
// The grounds a day of the month can have, for checking colours against them.
std::array<QColor, 4> CellGrounds(const GridColors& colors);
// The lower line's colour by kind.
QColor LowerLineColor(const GridColors& colors, calendar::TDayCellTextKind kind);
// A text colour for a day of a neighbouring month: half way to the background.
QColor Dimmed(const QColor& text, const QColor& background);

// The colours of the day's 黄历 (ChineseAlmanacView) on the window's ground: 宜, 吉 and
// 黄道 in the Auspicious green, 忌, 凶 and 黑道 in the Inauspicious red, each readable
// on the ground and on its box's light tint.
struct AlmanacColors {
    QColor text;                   // the words
    QColor key;                    // the fields' names: secondary
    QColor good, bad;              // 宜 吉 黄道, 忌 凶 黑道; also the badges' ground
    QColor goodGround, badGround;  // the boxes of 宜 and 忌; also the badges' text
    QColor goodText, badText;      // the words in those boxes
    QColor goodBorder, badBorder;
    QColor rule;  // the hairline after the heading
    QColor focus;
};
AlmanacColors AlmanacColorsOf(const QPalette& palette);

}  // namespace chncalendar::widgets::calendar_colors
