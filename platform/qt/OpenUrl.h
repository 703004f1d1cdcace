// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Asks the desktop to open a web address with its default action (the user's
// browser). When the desktop cannot (no browser, no desktop at all), a message tells
// the user so, with the address as text they can select and copy; the call returns
// once the message is closed, so a caller that goes on afterwards (ending the
// program, say) does so only then.
#include <QString>

class QWidget;

namespace chncalendar::platform {

void OpenWebAddress(QWidget* parent, const QString& address);

}  // namespace chncalendar::platform
