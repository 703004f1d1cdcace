#include "calendar/qt/MonthGridPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using calendar_colors::GridColors;
using month_model::MonthCell;

namespace {

constexpr double kHeaderShare = 0.08;       // of the grid's height
constexpr double kMinimumHeader = 20;
constexpr double kWeekColumnShare = 0.55;   // of a day cell's width
constexpr double kMaximumWeekColumn = 40;
constexpr double kDayNumberShare = 0.40;    // of a cell's height: the day number's pixel size
constexpr double kLowerLineShare = 0.20;
constexpr double kMinimumLowerLine = 9;     // pixels at 1x; below that nothing is readable

QFont SizedFont(const QFont& base, double pixelSize, int weight = QFont::Normal) {
    QFont font(base);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Day number and lower line fonts of one cell size; the day number fits the width too.
struct CellFonts {
    QFont dayNumber;
    QFont lowerLine;
    QFont badge;
    double badgeSize = 0;
};

CellFonts FontsFor(const QFont& base, double cellWidth, double cellHeight) {
    CellFonts fonts;
    fonts.dayNumber = SizedFont(base, std::min(cellHeight * kDayNumberShare, cellWidth * 0.42), QFont::DemiBold);
    fonts.lowerLine = SizedFont(base, std::max(kMinimumLowerLine, std::min(cellHeight * kLowerLineShare, cellWidth * 0.22)));
    fonts.badgeSize = std::clamp(std::min(cellHeight, cellWidth) * 0.30, 12.0, 26.0);
    fonts.badge = SizedFont(base, fonts.badgeSize * 0.72, QFont::Bold);
    return fonts;
}

void PaintHeader(QPainter& painter, const MonthGridLayout& layout, const month_model::Month& month,
                 const GridColors& colors, const QFont& base) {
    const QFont font = SizedFont(base, std::clamp(layout.header.height() * 0.5, 10.0, 20.0));
    painter.setFont(font);
    const bool longForm = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8("星期日")) + 8 <= layout.cellWidth;
    for (int column = 0; column < month_model::kColumns; ++column) {
        const int weekday = month.cells[static_cast<std::size_t>(column)].weekday;
        const QRectF rect(layout.days.left() + column * layout.cellWidth, layout.header.top(), layout.cellWidth,
                          layout.header.height());
        painter.setPen(weekday == 0 || weekday == 6 ? colors.weekendText : colors.headerText);
        painter.drawText(rect, Qt::AlignCenter, QString::fromUtf8(WeekdayHead(weekday, longForm)));
    }
    if (!layout.weekColumn.isEmpty()) {
        painter.setPen(colors.weekNumberText);
        painter.drawText(QRectF(layout.weekColumn.left(), layout.header.top(), layout.weekColumn.width(),
                                layout.header.height()),
                         Qt::AlignCenter, QString::fromUtf8("周"));
    }
}

void PaintWeekNumbers(QPainter& painter, const MonthGridLayout& layout, const month_model::Month& month,
                      const GridColors& colors, const QFont& base) {
    if (layout.weekColumn.isEmpty()) return;
    painter.setFont(SizedFont(base, std::clamp(layout.cellHeight * 0.22, 9.0, 16.0)));
    painter.setPen(colors.weekNumberText);
    for (int row = 0; row < month_model::kRows; ++row) {
        const int week = month.isoWeeks[static_cast<std::size_t>(row)];
        if (week == 0) continue;
        const QRectF rect(layout.weekColumn.left(), layout.days.top() + row * layout.cellHeight,
                          layout.weekColumn.width(), layout.cellHeight * 0.6);
        painter.drawText(rect, Qt::AlignCenter, QString::number(week));
    }
}

QColor DayNumberColor(const MonthCell& cell, const GridColors& colors) {
    const QColor text = cell.weekend ? colors.weekendText : colors.dayText;
    return cell.inMonth ? text : calendar_colors::Dimmed(text, colors.background);
}

QColor LowerLineColorOf(const MonthCell& cell, const GridColors& colors) {
    const QColor text = calendar_colors::LowerLineColor(colors, cell.lower.Kind);
    return cell.inMonth ? text : calendar_colors::Dimmed(text, colors.background);
}

void PaintCellGround(QPainter& painter, const QRectF& cell, const MonthCell& day, const GridColors& colors,
                     const MonthGridPaintOptions& options) {
    if (day.offMark == month_model::OffDayMark::DayOff && day.inMonth) painter.fillRect(cell, colors.offCellTint);
    if (!day.selected) return;
    const QRectF box = cell.adjusted(2, 2, -2, -2);
    const double radius = std::min(box.width(), box.height()) * 0.12;
    painter.setBrush(colors.selectionFill);
    painter.setPen(QPen(colors.accent, options.focusOnSelection ? 2.0 : 1.0));
    painter.drawRoundedRect(box, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// A ring around the day number, wide enough for two digits, inside the cell.
void PaintTodayRing(QPainter& painter, const QRectF& numberBox, const QFont& font, const GridColors& colors) {
    const QFontMetricsF metrics(font);
    const double wanted = std::max(metrics.horizontalAdvance(QStringLiteral("28")), metrics.capHeight()) * 1.45;
    const double diameter = std::min({wanted, numberBox.height() * 1.3, numberBox.width() * 0.9});
    const QRectF ring(numberBox.center().x() - diameter / 2, numberBox.center().y() - diameter / 2, diameter, diameter);
    painter.setPen(QPen(colors.accent, std::max(1.5, diameter * 0.06)));
    painter.drawEllipse(ring);
}

void PaintBadge(QPainter& painter, const QRectF& cell, const MonthCell& day, const CellFonts& fonts,
                const GridColors& colors) {
    if (day.offMark == month_model::OffDayMark::None) return;
    const bool off = day.offMark == month_model::OffDayMark::DayOff;
    QColor ground = off ? colors.offBadge : colors.workBadge;
    if (!day.inMonth) ground.setAlphaF(0.55f);
    const QRectF badge(cell.right() - fonts.badgeSize - 2, cell.top() + 2, fonts.badgeSize, fonts.badgeSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(badge, fonts.badgeSize * 0.2, fonts.badgeSize * 0.2);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.badge);
    painter.setPen(colors.badgeText);
    painter.drawText(badge, Qt::AlignCenter, QString::fromUtf8(off ? "休" : "班"));
}

void PaintCell(QPainter& painter, const QRectF& cell, const MonthCell& day, const CellFonts& fonts,
               const GridColors& colors, const MonthGridPaintOptions& options) {
    PaintCellGround(painter, cell, day, colors, options);
    const QRectF numberBox(cell.left(), cell.top() + cell.height() * 0.12, cell.width(), cell.height() * 0.46);
    const QRectF lowerBox(cell.left() + 2, cell.top() + cell.height() * 0.60, cell.width() - 4, cell.height() * 0.32);
    if (day.today) PaintTodayRing(painter, numberBox, fonts.dayNumber, colors);
    painter.setFont(fonts.dayNumber);
    painter.setPen(DayNumberColor(day, colors));
    painter.drawText(numberBox, Qt::AlignCenter, QString::number(day.date.day));
    if (!day.lower.Text.empty()) {
        painter.setFont(fonts.lowerLine);
        painter.setPen(LowerLineColorOf(day, colors));
        const QString lower = QFontMetricsF(fonts.lowerLine)
                                  .elidedText(QString::fromStdString(day.lower.Text), Qt::ElideRight, lowerBox.width());
        painter.drawText(lowerBox, Qt::AlignHCenter | Qt::AlignTop, lower);
    }
    PaintBadge(painter, cell, day, fonts, colors);
}

void PaintGridLines(QPainter& painter, const MonthGridLayout& layout, const GridColors& colors) {
    painter.setPen(QPen(colors.gridLine, 1.0));
    const double left = layout.weekColumn.isEmpty() ? layout.days.left() : layout.weekColumn.left();
    for (int row = 0; row <= month_model::kRows; ++row) {
        const double y = layout.days.top() + row * layout.cellHeight;
        painter.drawLine(QPointF(left, y), QPointF(layout.days.right(), y));
    }
}

}  // namespace

const char* WeekdayHead(int weekday, bool longForm) {
    static constexpr std::array<const char*, 7> kShort{"日", "一", "二", "三", "四", "五", "六"};
    static constexpr std::array<const char*, 7> kLong{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    const std::size_t index = static_cast<std::size_t>(((weekday % 7) + 7) % 7);
    return longForm ? kLong[index] : kShort[index];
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
                    const GridColors& colors, const QFont& baseFont, const MonthGridPaintOptions& options) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(layout.header.united(layout.days).united(layout.weekColumn), colors.background);
    PaintHeader(painter, layout, month, colors, baseFont);
    PaintGridLines(painter, layout, colors);
    PaintWeekNumbers(painter, layout, month, colors, baseFont);
    const CellFonts fonts = FontsFor(baseFont, layout.cellWidth, layout.cellHeight);
    for (int index = 0; index < month_model::kCells; ++index)
        PaintCell(painter, layout.CellRect(index), month.cells[static_cast<std::size_t>(index)], fonts, colors, options);
}
