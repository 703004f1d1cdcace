// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A style that gives a menu item the room its own drawing needs. A menu measures an
// item's text with the accelerator's "&" left out, and the style (Fusion, for one)
// elides the text it draws to the room it is given; but Qt's elision counts the "&"
// wherever it ends a run of one script, as in 回到今天(&T), where "(&" closes the
// Chinese run and "T)" opens a Latin one. The text then needs about one "&" more than
// it was given, and the middle of it is cut (回到今…(T)). Everything else is the
// base style's own.
#include <QProxyStyle>

namespace chncalendar::platform {

class MenuItemRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;
};

// Wraps the application's style, as it is, in a MenuItemRoomStyle. Call once, before
// the first window is made.
void InstallMenuItemRoom();

}  // namespace chncalendar::platform
