// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Qt's mouse and keyboard state in the framework's terms (TMouseButton, TShiftState).
#include <QMouseEvent>

#include "platform/qt/ControlEvents.h"

namespace chncalendar::platform {

// Left, right and middle as themselves; any other button counts as the middle one.
TMouseButton MouseButtonOf(Qt::MouseButton button);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
TShiftState ShiftStateOf(const QMouseEvent* event);

}  // namespace chncalendar::platform
