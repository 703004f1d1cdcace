// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/CalendarColors.h"

#include <algorithm>
#include <cmath>

#include "platform/Contrast.h"

namespace chncalendar::widgets::calendar_colors {

using calendar::TDayCellTextKind;

QColor Blend(const QColor& a, const QColor& b, double weightOfB) {
    const auto mix = [weightOfB](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * weightOfB)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

namespace {

// A translucent colour laid over an opaque ground.
QColor Over(const QColor& ground, const QColor& translucent)
{
    return Blend(ground, translucent, translucent.alphaF());
}

// Each kind's hue, for light grounds and for dark ones.
QColor HueOf(Ink ink, const QPalette& palette, bool dark)
{
    switch (ink) {
    case Ink::Text: return palette.color(QPalette::Text);
    case Ink::Secondary: return Blend(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.4);
    case Ink::Weekend: return dark ? QColor(0xff, 0x6b, 0x6b) : QColor(0xd3, 0x2f, 0x2f);
    case Ink::Festival: return dark ? QColor(0xff, 0x8a, 0x50) : QColor(0xe6, 0x4a, 0x19);
    case Ink::SolarTerm: return dark ? QColor(0x4d, 0xd0, 0xa8) : QColor(0x00, 0x89, 0x6b);
    case Ink::Accent: return palette.color(QPalette::Highlight);
    case Ink::Auspicious: return dark ? QColor(0x81, 0xc7, 0x84) : QColor(0x1b, 0x6e, 0x20);
    case Ink::Inauspicious: return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb7, 0x1c, 0x1c);
    case Ink::Personal: return dark ? QColor(0xf4, 0x8f, 0xb1) : QColor(0xc2, 0x18, 0x5b);
    }
    return palette.color(QPalette::Text);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return platform::RelativeLuminance(rgb.red(), rgb.green(), rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    return platform::ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

// Steps the HSL lightness towards black or white; 100 steps of 1/100 each reach the
// end, where black or white always gives the best ratio of that direction.
QColor WithContrast(const QColor& color, const QColor& background, double minimumRatio)
{
    const double groundLuminance = RelativeLuminance(background);
    const auto reads = [&](const QColor& c) {
        return platform::ContrastRatio(RelativeLuminance(c), groundLuminance) >= minimumRatio;
    };
    if (reads(color)) return color;
    const bool darken = groundLuminance > 0.18;
    QColor candidate = color.toHsl();
    const double hue = candidate.hslHueF(), saturation = candidate.hslSaturationF();
    double lightness = candidate.lightnessF();
    for (int step = 0; step < 100; ++step) {
        lightness = std::clamp(lightness + (darken ? -0.01 : 0.01), 0.0, 1.0);
        // In 8 bits a channel, as it is drawn (and as a drawn pixel compares equal).
        candidate = QColor(QColor::fromHslF(static_cast<float>(hue < 0 ? 0 : hue), static_cast<float>(saturation),
                                            static_cast<float>(lightness))
                               .rgb());
        if (reads(candidate)) return candidate;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

QColor WithContrastOnAll(QColor color, std::initializer_list<QColor> grounds, double minimumRatio)
{
    // Moving away from one ground moves away from the others on its side too; the
    // ground nearest in lightness is the one that decides.
    for (const QColor& ground : grounds) color = WithContrast(color, ground, minimumRatio);
    return color;
}

bool IsDark(const QPalette& palette) { return RelativeLuminance(palette.color(QPalette::Base)) < 0.18; }

QColor InkOn(Ink ink, const QPalette& palette, const QColor& ground)
{
    return WithContrast(HueOf(ink, palette, IsDark(palette)), ground, kBodyTextRatio);
}

QColor Dimmed(const QColor& text, const QColor& background) {
    return WithContrast(Blend(text, background, 0.55), background, kDimmedTextRatio);
}

std::array<QColor, 4> CellGrounds(const GridColors& c)
{
    return {c.background, c.offCellTint, Over(c.background, c.selectionFill), Over(c.offCellTint, c.selectionFill)};
}

GridColors GridColorsOf(const QPalette& palette) {
    const bool dark = IsDark(palette);
    GridColors c;
    c.background = palette.color(QPalette::Base);
    c.offBadge = WithContrast(dark ? QColor(0xc6, 0x28, 0x28) : QColor(0xd3, 0x2f, 0x2f), Qt::white, kBodyTextRatio);
    c.workBadge = WithContrast(dark ? QColor(0x75, 0x75, 0x75) : QColor(0x54, 0x5b, 0x64), Qt::white, kBodyTextRatio);
    c.badgeText = QColor(Qt::white);
    c.offCellTint = Blend(c.background, c.offBadge, dark ? 0.16 : 0.08);
    c.selectionFill = palette.color(QPalette::Highlight);
    c.selectionFill.setAlphaF(dark ? 0.35f : 0.18f);
    const std::array<QColor, 4> grounds = CellGrounds(c);
    const auto readable = [&grounds, &palette, dark](Ink ink) {
        return WithContrastOnAll(HueOf(ink, palette, dark), {grounds[0], grounds[1], grounds[2], grounds[3]},
                                 kBodyTextRatio);
    };
    c.dayText = readable(Ink::Text);
    c.weekendText = readable(Ink::Weekend);
    c.lunarDayText = readable(Ink::Secondary);
    c.monthStartText = c.weekendText;
    c.festivalText = readable(Ink::Festival);
    c.solarTermText = readable(Ink::SolarTerm);
    c.headerText = c.dayText;
    c.weekNumberText = c.lunarDayText;
    c.accent = readable(Ink::Accent);
    c.gridLine = Blend(c.background, c.dayText, 0.12);
    // A dot, no text: the non-text contrast of WCAG 2.1 is enough on every ground.
    c.eventMark = WithContrastOnAll(HueOf(Ink::Personal, palette, dark),
                                    {grounds[0], grounds[1], grounds[2], grounds[3]}, kGraphicRatio);
    c.dimmedEventMark = Blend(c.background, c.eventMark, 0.55);
    c.dimmedDayText = Dimmed(c.dayText, c.background);
    c.dimmedWeekendText = Dimmed(c.weekendText, c.background);
    // Opaque, so that a badge is one plain fill of its pixels.
    c.dimmedOffBadge = Blend(c.background, c.offBadge, 0.55);
    c.dimmedWorkBadge = Blend(c.background, c.workBadge, 0.55);
    for (int kind = 0; kind < 5; ++kind) {
        const auto index = static_cast<std::size_t>(kind);
        c.lowerLine[index] = LowerLineColor(c, static_cast<TDayCellTextKind>(kind));
        c.dimmedLowerLine[index] = Dimmed(c.lowerLine[index], c.background);
    }
    return c;
}

QColor LowerLineColor(const GridColors& colors, TDayCellTextKind kind) {
    switch (kind) {
    case TDayCellTextKind::LunarDay: return colors.lunarDayText;
    case TDayCellTextKind::LunarMonth: return colors.monthStartText;
    case TDayCellTextKind::Holiday:
    case TDayCellTextKind::LunarHoliday: return colors.festivalText;
    case TDayCellTextKind::SolarTerm: return colors.solarTermText;
    }
    return colors.lunarDayText;
}

AlmanacColors AlmanacColorsOf(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const bool dark = IsDark(palette);
    AlmanacColors c;
    c.text = WithContrast(palette.color(QPalette::WindowText), ground, kBodyTextRatio);
    c.key = WithContrast(Blend(c.text, ground, 0.4), ground, kBodyTextRatio);
    const QColor good = HueOf(Ink::Auspicious, palette, dark), bad = HueOf(Ink::Inauspicious, palette, dark);
    c.goodGround = Blend(ground, good, dark ? 0.14 : 0.07);
    c.badGround = Blend(ground, bad, dark ? 0.14 : 0.07);
    c.good = WithContrastOnAll(good, {c.goodGround, ground}, kBodyTextRatio);
    c.bad = WithContrastOnAll(bad, {c.badGround, ground}, kBodyTextRatio);
    c.goodText = WithContrast(c.text, c.goodGround, kBodyTextRatio);
    c.badText = WithContrast(c.text, c.badGround, kBodyTextRatio);
    c.goodBorder = Blend(c.goodGround, c.good, 0.3);
    c.badBorder = Blend(c.badGround, c.bad, 0.3);
    c.rule = Blend(ground, c.text, 0.18);
    c.focus = InkOn(Ink::Accent, palette, ground);
    return c;
}

}  // namespace chncalendar::widgets::calendar_colors
