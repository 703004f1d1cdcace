// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/MenuItemRoom.h"

#include <cmath>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyleOptionMenuItem>

namespace chncalendar::platform {

namespace {

// The font the style draws an item in: Fusion sets the size the font was matched at,
// which may differ from the size asked for.
QFont DrawnFont(QFont font)
{
    if (font.pointSizeF() > 0) font.setPointSizeF(QFontInfo(font).pointSizeF());
    return font;
}

// Pixels the item's text needs beyond `measured` so that the style's elision keeps it
// whole: none when it fits already, else its width with every "&" counted, which is
// the most the elision can count.
int MissingRoom(const QStyleOptionMenuItem& item, int measured)
{
    const QString text = item.text.left(item.text.indexOf(QLatin1Char('\t')));
    if (text.isEmpty()) return 0;
    const QFontMetricsF metrics(DrawnFont(item.font));
    if (metrics.elidedText(text, Qt::ElideMiddle, measured, Qt::TextShowMnemonic) == text) return 0;
    return std::max(0, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) - measured);
}

}  // namespace

QSize MenuItemRoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                          const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type != CT_MenuItem) return size;
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        size.rwidth() += MissingRoom(*item, contentsSize.width());
    return size;
}

void InstallMenuItemRoom()
{
    // The proxy takes the style over; the application lets go of it without deleting it.
    QApplication::setStyle(new MenuItemRoomStyle(QApplication::style()));
}

}  // namespace chncalendar::platform
