// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/LazyStandardIcons.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "platform/qt/DeferredIcon.h"

namespace chncalendar::platform {

namespace {

// What a style option says of an icon (a right-to-left field gets the mirrored icon),
// kept as a plain QStyleOption: a copy cut down from a derived option would claim a
// type it no longer has.
QStyleOption OptionOf(const QStyleOption& option)
{
    QStyleOption kept;
    kept.direction = option.direction;
    kept.state = option.state;
    kept.rect = option.rect;
    kept.palette = option.palette;
    kept.fontMetrics = option.fontMetrics;
    kept.styleObject = option.styleObject;
    return kept;
}

bool ReadWhenDrawn(QStyle::StandardPixmap which)
{
    return which == QStyle::SP_LineEditClearButton || which == QStyle::SP_ToolBarHorizontalExtensionButton ||
        which == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

QIcon LazyStandardIconsStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                           const QWidget* widget) const
{
    if (!ReadWhenDrawn(which)) return QProxyStyle::standardIcon(which, option, widget);
    // Read from the base style, for the widget that asked and with what its option said.
    const QPointer<const QStyle> style = baseStyle();
    const QPointer<const QWidget> asker = widget;
    const bool hasOption = option != nullptr;
    const QStyleOption kept = hasOption ? OptionOf(*option) : QStyleOption();
    return DeferredIcon([style, which, asker, hasOption, kept] {
        return style ? style->standardIcon(which, hasOption ? &kept : nullptr, asker) : QIcon();
    });
}

void InstallLazyStandardIcons()
{
    QApplication::setStyle(new LazyStandardIconsStyle(QApplication::style()->name()));
}

}  // namespace chncalendar::platform
