// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A style that hands out a few of the platform style's standard icons unread, and reads
// them the first time they are drawn. Reading a standard icon loads Qt's image-format
// plugins (and their libraries, libjpeg among them), and two icons that every window
// asks for when it is built are seldom drawn at all: the clear button of a line edit
// (shown once the field has text) and the chevron of a menu bar that overflows.
// Everything else is the platform style's own.
#include <QProxyStyle>

namespace chncalendar::platform {

class LazyStandardIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's style (by its name, so the user's choice stays) in a
// LazyStandardIconsStyle. Call once, before the first window is made.
void InstallLazyStandardIcons();

}  // namespace chncalendar::platform
