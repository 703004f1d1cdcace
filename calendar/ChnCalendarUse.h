// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The calendar unit: the Chinese facts of one Gregorian date (TChnCal), the lunar date,
// solar term, festivals and era of a date, and the fields of a separated text. The
// control, the forms and programs outside include this header; each part has its own.
#include "calendar/ChnCal.h"
#include "calendar/DayLookups.h"
#include "calendar/EraText.h"
#include "calendar/FestivalText.h"
#include "calendar/TextFields.h"
