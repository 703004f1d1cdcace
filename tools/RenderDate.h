#pragma once
// The picture tools name their dates YYYY-MM-DD (years 1..2100, the calendar's range).
#include <QString>
#include <QStringList>

#include "platform/DateRoutines.h"

// True and the date at midnight for an existing YYYY-MM-DD; false otherwise.
inline bool ParseRenderDate(const QString& text, TDateTime& date)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3) return false;
    bool okYear = false, okMonth = false, okDay = false;
    const int year = parts[0].toInt(&okYear);
    const int month = parts[1].toInt(&okMonth);
    const int day = parts[2].toInt(&okDay);
    return okYear && okMonth && okDay && TryEncodeDate(year, month, day, date);
}
