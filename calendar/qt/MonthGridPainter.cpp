// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/MonthGridPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "lunar/Names.h"

namespace chncalendar::widgets {

using calendar::TDayCellTextKind;

namespace holidays = calendar::holidays;
namespace month_model = calendar::month_model;

using calendar_colors::GridColors;
using month_model::MonthCell;

namespace {

constexpr double kHeaderShare = 0.08;       // of the grid's height
constexpr double kMinimumHeader = 20;
constexpr double kWeekColumnShare = 0.55;   // of a day cell's width
constexpr double kMaximumWeekColumn = 40;
constexpr double kDayNumberShare = 0.40;    // of a cell's height: the day number's pixel size
constexpr double kLowerLineShare = 0.22;
constexpr double kMinimumLowerLine = 11;    // pixels at 1x; smaller Chinese is hard to read
// The badge: a square of 16 to 26 pixels whose 休 or 班 is never below 11 pixels, set in
// from the cell's corner past the selection's ring and its inner focus ring.
constexpr double kMinimumBadge = 16;
constexpr double kMaximumBadge = 26;
constexpr double kBadgeInset = 6;
// The selection's ring lies within this many pixels of the cell's edge.
constexpr double kSelectionEdge = 4;
// The smallest moon whose lit part still reads at a glance, in logical pixels.
constexpr double kSmallestMoon = 7;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont SizedFont(const QFont& base, double pixelSize, int weight = QFont::Normal) {
    QFont font(base);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Text centred in a box, or at its top, from the shaped texts of a slot.
void DrawCentred(QPainter& painter, MonthGridCache& texts, MonthGridCache::Slot slot, const QRectF& box,
                 const QString& text, bool atTop = false) {
    const QStaticText& shaped = texts.Prepared(slot, painter.font(), text);
    const QSizeF size = shaped.size();
    const double top = atTop ? box.top() : box.center().y() - size.height() / 2;
    painter.drawStaticText(QPointF(box.center().x() - size.width() / 2, top), shaped);
}

// Day number and lower line fonts of one cell size; the day number fits the width too.
struct CellFonts {
    QFont dayNumber;
    QFont lowerLine;
    double lowerLineHeight = 0;
    QFont badge;
    double badgeSize = 0;
};

CellFonts FontsFor(const QFont& base, double cellWidth, double cellHeight) {
    CellFonts fonts;
    fonts.dayNumber = SizedFont(base, std::min(cellHeight * kDayNumberShare, cellWidth * 0.42), QFont::DemiBold);
    fonts.lowerLine = SizedFont(base, std::max(kMinimumLowerLine, std::min(cellHeight * kLowerLineShare, cellWidth * 0.22)));
    fonts.lowerLineHeight = fonts.lowerLine.pixelSize() * 1.45;  // the face's line, ascent to descent
    fonts.badgeSize = std::clamp(std::min(cellHeight, cellWidth) * 0.30, kMinimumBadge, kMaximumBadge);
    // The badge's 休 and 班 in the lower line's font where it fits the square, as at the
    // window's usual size (one face size fewer to load); in larger cells the lower
    // line outgrows the square, and the badge has its own size.
    fonts.badge = fonts.lowerLine.pixelSize() <= fonts.badgeSize * 0.8
        ? fonts.lowerLine
        : SizedFont(base, std::max(kMinimumLowerLine, fonts.badgeSize * 0.72), QFont::Bold);
    return fonts;
}

// The weekday heads: half the header's height, 11 to 20 pixels; in the lower line's
// face where that is within a pixel or two of it, as at the window's usual size: one
// face size fewer to load, and the heads share 一 to 六 with the lunar days.
QFont HeaderFont(const QFont& base, const MonthGridLayout& layout, const QFont& lowerLine) {
    const double size = std::clamp(layout.header.height() * 0.5, 11.0, 20.0);
    if (std::abs(lowerLine.pixelSize() - size) <= size * 0.1) return lowerLine;
    return SizedFont(base, size);
}

void PaintHeader(QPainter& painter, const MonthGridLayout& layout, const month_model::Month& month,
                 const GridColors& colors, const QFont& font, MonthGridCache& texts) {
    painter.setFont(font);
    // 星期日 only where the heads keep a good gap between them; 日 一 二 … otherwise.
    const bool longForm =
        QFontMetricsF(font).horizontalAdvance(FromUtf8(lunar::WeekdayName(0))) * 1.6 <= layout.cellWidth;
    for (int column = 0; column < month_model::kColumns; ++column) {
        const int weekday = month.cells[static_cast<std::size_t>(column)].weekday;
        const QRectF rect(layout.days.left() + column * layout.cellWidth, layout.header.top(), layout.cellWidth,
                          layout.header.height());
        painter.setPen(weekday == 0 || weekday == 6 ? colors.weekendText : colors.headerText);
        DrawCentred(painter, texts, MonthGridCache::Header, rect, FromUtf8(WeekdayHead(weekday, longForm)));
    }
    if (!layout.weekColumn.isEmpty()) {
        painter.setPen(colors.weekNumberText);
        DrawCentred(painter, texts, MonthGridCache::Header,
                    QRectF(layout.weekColumn.left(), layout.header.top(), layout.weekColumn.width(), layout.header.height()),
                    QString::fromUtf8("周"));
    }
}

void PaintWeekNumbers(QPainter& painter, const MonthGridLayout& layout, const month_model::Month& month,
                      const GridColors& colors, const QFont& base, MonthGridCache& texts) {
    if (layout.weekColumn.isEmpty()) return;
    painter.setFont(SizedFont(base, std::clamp(layout.cellHeight * 0.22, 9.0, 16.0)));
    painter.setPen(colors.weekNumberText);
    for (int row = 0; row < month_model::kRows; ++row) {
        const int week = month.weeks[static_cast<std::size_t>(row)];
        if (week == 0) continue;
        const QRectF rect(layout.weekColumn.left(), layout.days.top() + row * layout.cellHeight,
                          layout.weekColumn.width(), layout.cellHeight * 0.6);
        DrawCentred(painter, texts, MonthGridCache::WeekNumber, rect, QString::number(week));
    }
}

// A make-up working day (班) on a weekend is a working day, and reads as one. Days of the
// neighbouring months, and days the calendar does not cover, are dimmed.
QColor DayNumberColor(const MonthCell& cell, const GridColors& colors) {
    const bool restDay = cell.weekend && cell.offKind != holidays::DayKind::MakeUpWork;
    if (cell.inMonth && cell.covered) return restDay ? colors.weekendText : colors.dayText;
    return restDay ? colors.dimmedWeekendText : colors.dimmedDayText;
}

// An opaque rectangle filled on whole device pixels: one plain fill of memory. An
// antialiased fill of a rectangle off the pixel grid goes through the rasterizer, whose
// spans Qt hands to its thread pool, and waiting for that costs more than the fill.
void FillSharp(QPainter& painter, const QRectF& rect, const QColor& color) {
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, color);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

QColor LowerLineColorOf(const MonthCell& cell, const GridColors& colors) {
    const auto kind = static_cast<std::size_t>(cell.lower.Kind);
    return cell.inMonth ? colors.lowerLine[kind] : colors.dimmedLowerLine[kind];
}

// `rect` in whole device pixels, so that an image laid there is copied pixel for pixel.
// The size is rounded on its own, so that every cell's rectangle gets the same one.
QRect DevicePixels(const QRectF& rect, double ratio) {
    return QRect(static_cast<int>(std::lround(rect.left() * ratio)), static_cast<int>(std::lround(rect.top() * ratio)),
                 static_cast<int>(std::lround(rect.width() * ratio)),
                 static_cast<int>(std::lround(rect.height() * ratio)));
}

void DrawAtDevicePixel(QPainter& painter, QPoint devicePixel, const QImage& image, double ratio) {
    painter.drawImage(QPointF(devicePixel.x() / ratio, devicePixel.y() / ratio), image);
}

// A rounded box inside the cell with a ring in the accent colour (thicker with the
// keyboard focus, and then a thin inner ring in the text colour: visible on any accent,
// and unlike today's ring).
void PaintSelection(QPainter& painter, const QRectF& cell, const GridColors& colors, const MonthGridPaintOptions& options,
                    cell_decorations::DecorationCache& decorations) {
    const double ratio = painter.device()->devicePixelRatioF();
    const double ringWidth = options.focusOnSelection ? 2.0 : 1.0;
    const QRectF box = cell.adjusted(2, 2, -2, -2);
    const QRect pixels = DevicePixels(box.adjusted(-ringWidth / 2, -ringWidth / 2, ringWidth / 2, ringWidth / 2), ratio);
    cell_decorations::SelectionLook look;
    look.devicePixels = pixels.size();
    look.radius = (std::min(box.width(), box.height()) * 0.12 + ringWidth / 2) * ratio;
    look.ringWidth = ringWidth * ratio;
    look.fill = colors.selectionFill;
    look.ring = colors.accent;
    look.focusRing = options.focusOnSelection;
    look.focusInset = (ringWidth / 2 + 2.5) * ratio;
    look.focusWidth = std::max(1.0, ratio);
    look.focusColor = colors.dayText;
    look.devicePixelRatio = ratio;
    DrawAtDevicePixel(painter, pixels.topLeft(), decorations.Selection(look), ratio);
}

void PaintCellGround(QPainter& painter, const QRectF& cell, const MonthCell& day, const GridColors& colors,
                     const MonthGridPaintOptions& options, cell_decorations::DecorationCache& decorations) {
    if (day.offKind == holidays::DayKind::Off && day.inMonth) FillSharp(painter, cell, colors.offCellTint);
    if (day.selected) PaintSelection(painter, cell, colors, options, decorations);
}

// A ring around the day number, wide enough for two digits, inside the cell.
void PaintTodayRing(QPainter& painter, const QRectF& numberBox, const QFont& font, const GridColors& colors,
                    cell_decorations::DecorationCache& decorations) {
    const double ratio = painter.device()->devicePixelRatioF();
    const QFontMetricsF metrics(font);
    const double wanted = std::max(metrics.horizontalAdvance(QStringLiteral("28")), metrics.capHeight()) * 1.45;
    const double diameter = std::min({wanted, numberBox.height() * 1.3, numberBox.width() * 0.9});
    const double width = std::max(1.5, diameter * 0.06);
    const QImage& ring = decorations.Ring({(diameter + width) * ratio, width * ratio, colors.accent, ratio});
    const QPointF centre = numberBox.center() * ratio;
    DrawAtDevicePixel(painter,
                      QPoint(static_cast<int>(std::lround(centre.x() - ring.width() / 2.0)),
                             static_cast<int>(std::lround(centre.y() - ring.height() / 2.0))),
                      ring, ratio);
}

QRectF BadgeRect(const QRectF& cell, const CellFonts& fonts)
{
    return QRectF(cell.right() - fonts.badgeSize - kBadgeInset, cell.top() + kBadgeInset, fonts.badgeSize,
                  fonts.badgeSize);
}

void PaintBadge(QPainter& painter, const QRectF& badge, const MonthCell& day, const CellFonts& fonts,
                const GridColors& colors, MonthGridCache& texts)
{
    const bool off = day.offKind == holidays::DayKind::Off;
    const QColor& ground = off ? (day.inMonth ? colors.offBadge : colors.dimmedOffBadge)
                               : (day.inMonth ? colors.workBadge : colors.dimmedWorkBadge);
    FillSharp(painter, badge, ground);
    painter.setFont(fonts.badge);
    painter.setPen(colors.badgeText);
    DrawCentred(painter, texts, MonthGridCache::Badge, badge, FromUtf8(holidays::KindText(day.offKind)));
}

// The Moon's phase in the cell's top left corner, as the badge stands in the right one,
// smaller, and in the lunar days' grey.
QRectF MoonRect(const QRectF& cell, const CellFonts& fonts)
{
    const double diameter = std::round(fonts.badgeSize * 0.55);
    return QRectF(cell.left() + kBadgeInset, cell.top() + kBadgeInset, diameter, diameter);
}

void PaintMoonPhase(QPainter& painter, const QRectF& box, const MonthCell& day, const GridColors& colors,
                    cell_decorations::DecorationCache& decorations)
{
    const double ratio = painter.device()->devicePixelRatioF();
    const auto grey = static_cast<std::size_t>(TDayCellTextKind::LunarDay);
    const QImage& moon = decorations.Moon({day.moonPhase, box.width() * ratio, std::max(1.0, ratio),
                                           day.inMonth ? colors.lowerLine[grey] : colors.dimmedLowerLine[grey], ratio});
    DrawAtDevicePixel(painter, DevicePixels(box, ratio).topLeft(), moon, ratio);
}

// A person's own date: a small dot in the bottom right corner, where nothing else is
// drawn (the moon and the badge hold the top corners, the lower line is centred), inside
// the selection's ring and its focus ring as the badge is.
QRectF EventMarkRect(const QRectF& cell)
{
    const double diameter = std::clamp(std::min(cell.width(), cell.height()) * 0.10, 4.0, 8.0);
    return QRectF(cell.right() - kBadgeInset - diameter, cell.bottom() - kBadgeInset - diameter, diameter, diameter);
}

void PaintEventMark(QPainter& painter, const QRectF& mark, const MonthCell& day, const GridColors& colors)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(day.inMonth ? colors.eventMark : colors.dimmedEventMark);
    painter.drawEllipse(mark);
    painter.setBrush(Qt::NoBrush);
}

void PaintCell(QPainter& painter, const QRectF& cell, const MonthCell& day, const CellFonts& fonts,
               const GridColors& colors, const MonthGridPaintOptions& options, MonthGridCache& texts, bool marked)
{
    PaintCellGround(painter, cell, day, colors, options, texts.Decorations());
    const bool badged = day.offKind != holidays::DayKind::Normal;
    const QRectF badge = BadgeRect(cell, fonts);
    QRectF numberBox(cell.left(), cell.top() + cell.height() * 0.12, cell.width(), cell.height() * 0.46);
    const QString number = QString::number(day.date.day);
    painter.setFont(fonts.dayNumber);
    bool moon = day.moonPhase >= 0;
    QRectF moonBox = MoonRect(cell, fonts);
    if (badged || moon) {
        // In a small cell the number moves left, out from under the badge, or right,
        // from under the moon. (The text shaped in the painter's font, as it is drawn:
        // the slot keeps one font.) Where it has no room between them, the moon shrinks
        // to the room above the number; only where that would be too small to read does
        // the moon go.
        const double half = texts.Prepared(MonthGridCache::DayNumber, painter.font(), number).size().width() / 2 + 1;
        const double right = (badged ? badge.left() : cell.right() - kSelectionEdge) - half;
        const double left = cell.left() + kSelectionEdge + half;
        const double numberTop = numberBox.center().y() - QFontMetricsF(fonts.dayNumber).capHeight() / 2;
        double clearOfMoon = moon && numberTop <= moonBox.bottom() ? moonBox.right() + 1 + half : left;
        if (clearOfMoon > right && clearOfMoon > left) {
            const double roomAbove = std::floor(numberTop - 1 - moonBox.top());
            moon = roomAbove >= kSmallestMoon;
            moonBox.setSize(QSizeF(roomAbove, roomAbove));
            clearOfMoon = left;
        }
        const double centre = std::max(moon ? clearOfMoon : left, std::min(numberBox.center().x(), right));
        numberBox.moveCenter(QPointF(centre, numberBox.center().y()));
    }
    // The lower line ends inside the selection's ring, however low the cell.
    const double lowerTop =
        std::min(cell.top() + cell.height() * 0.60, cell.bottom() - kSelectionEdge - fonts.lowerLineHeight);
    QRectF lowerBox(cell.left() + kSelectionEdge, lowerTop, cell.width() - 2 * kSelectionEdge,
                    cell.bottom() - kSelectionEdge - lowerTop);
    const QRectF markBox = EventMarkRect(cell);
    if (marked && markBox.top() < lowerTop + fonts.lowerLineHeight) {
        // The dot beside the lower line: the line keeps clear of it on both sides, and
        // so stays centred under the number.
        const double clear = std::max(0.0, lowerBox.right() - (markBox.left() - 1));
        lowerBox.adjust(clear, 0, -clear, 0);
    }
    if (day.today) PaintTodayRing(painter, numberBox, fonts.dayNumber, colors, texts.Decorations());
    painter.setPen(DayNumberColor(day, colors));
    DrawCentred(painter, texts, MonthGridCache::DayNumber, numberBox, number);
    if (!day.lower.Text.empty()) {
        painter.setFont(fonts.lowerLine);
        painter.setPen(LowerLineColorOf(day, colors));
        QString lower = QString::fromStdString(day.lower.Text);
        if (texts.Prepared(MonthGridCache::LowerLine, painter.font(), lower).size().width() > lowerBox.width())
            lower = QFontMetricsF(fonts.lowerLine).elidedText(lower, Qt::ElideRight, lowerBox.width());
        DrawCentred(painter, texts, MonthGridCache::LowerLine, lowerBox, lower, true);
    }
    if (badged) PaintBadge(painter, badge, day, fonts, colors, texts);
    if (moon) PaintMoonPhase(painter, moonBox, day, colors, texts.Decorations());
    if (marked) PaintEventMark(painter, markBox, day, colors);
}

// Hairlines between the rows, as thin filled bands: stroking antialiased lines costs
// more than all the cells' text together.
void PaintGridLines(QPainter& painter, const MonthGridLayout& layout, const GridColors& colors) {
    const double left = layout.weekColumn.isEmpty() ? layout.days.left() : layout.weekColumn.left();
    for (int row = 0; row <= month_model::kRows; ++row) {
        const double y = std::floor(layout.days.top() + row * layout.cellHeight);
        FillSharp(painter, QRectF(left, y, layout.days.right() - left, 1.0), colors.gridLine);
    }
}

}  // namespace

const QStaticText& MonthGridCache::Prepared(Slot slot, const QFont& font, const QString& text) {
    const auto index = static_cast<std::size_t>(slot);
    if (!(fonts_[index] == font)) {
        fonts_[index] = font;
        texts_[index].clear();
    }
    auto found = texts_[index].find(text);
    if (found == texts_[index].end()) {
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setPerformanceHint(QStaticText::AggressiveCaching);
        shaped.prepare(QTransform(), font);
        found = texts_[index].insert(text, shaped);
    }
    return *found;
}

std::string_view WeekdayHead(int weekday, bool longForm)
{
    const int index = ((weekday % 7) + 7) % 7;
    return longForm ? lunar::WeekdayName(index) : lunar::WeekdayShortName(index);
}

MonthGridLayout MonthGridLayout::For(QSizeF size, bool weekNumbers) {
    MonthGridLayout layout;
    const double headerHeight = std::max(kMinimumHeader, std::round(size.height() * kHeaderShare));
    double weekWidth = 0;
    if (weekNumbers) weekWidth = std::min(kMaximumWeekColumn, std::round(size.width() / 7.0 * kWeekColumnShare));
    layout.cellWidth = (size.width() - weekWidth) / month_model::kColumns;
    layout.cellHeight = std::max(0.0, size.height() - headerHeight) / month_model::kRows;
    layout.header = QRectF(0, 0, size.width(), headerHeight);
    if (weekNumbers) layout.weekColumn = QRectF(0, headerHeight, weekWidth, size.height() - headerHeight);
    layout.days = QRectF(weekWidth, headerHeight, size.width() - weekWidth, size.height() - headerHeight);
    return layout;
}

QRectF MonthGridLayout::CellRect(int index) const {
    const int row = index / month_model::kColumns, column = index % month_model::kColumns;
    return QRectF(days.left() + column * cellWidth, days.top() + row * cellHeight, cellWidth, cellHeight);
}

int MonthGridLayout::CellAt(QPointF point) const {
    if (!days.contains(point) || cellWidth <= 0 || cellHeight <= 0) return -1;
    const int column = std::min(month_model::kColumns - 1, static_cast<int>((point.x() - days.left()) / cellWidth));
    const int row = std::min(month_model::kRows - 1, static_cast<int>((point.y() - days.top()) / cellHeight));
    return row * month_model::kColumns + column;
}

void PaintMonthGrid(QPainter& painter, const MonthGridLayout& layout, const month_model::Month& month,
                    const GridColors& colors, const QFont& baseFont, const MonthGridPaintOptions& options,
                    MonthGridCache& texts) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    FillSharp(painter, layout.header.united(layout.days).united(layout.weekColumn), colors.background);
    const CellFonts fonts = FontsFor(baseFont, layout.cellWidth, layout.cellHeight);
    PaintHeader(painter, layout, month, colors, HeaderFont(baseFont, layout, fonts.lowerLine), texts);
    PaintGridLines(painter, layout, colors);
    PaintWeekNumbers(painter, layout, month, colors, baseFont, texts);
    for (int index = 0; index < month_model::kCells; ++index)
        PaintCell(painter, layout.CellRect(index), month.cells[static_cast<std::size_t>(index)], fonts, colors, options,
                  texts, options.marked.test(static_cast<std::size_t>(index)));
}

}  // namespace chncalendar::widgets
