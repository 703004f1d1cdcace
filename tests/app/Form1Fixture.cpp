// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Having a source file of the same name makes AUTOMOC read Form1Fixture.h, whose
// address recorder is a QObject.
#include "Form1Fixture.h"

using namespace chncalendar;
