// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The picture tools name their dates YYYY-MM-DD, astronomical years with a leading '-'
// before year 0 (-0849-01-01), as chncal writes them.
#include <QString>

#include "lunar/CivilDateText.h"
#include "platform/DateRoutines.h"

// True and the date at midnight for an existing YYYY-MM-DD; false otherwise.
inline bool ParseRenderDate(const QString& text, TDateTime& date)
{
    chncalendar::lunar::civil::Date read;
    return chncalendar::lunar::civil::ReadDateText(text.toStdString(), read) &&
        TryEncodeDate(read.year, read.month, read.day, date);
}
