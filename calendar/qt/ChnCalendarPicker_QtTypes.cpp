// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// TChnCalendar's colours and date as the meta-object system carries them: read as a
// QColor and a QDateTime, so that Qt Designer offers its colour and date editors;
// written from those or from the numbers a stored form holds (a TColor, a TDateTime).
#include "calendar/qt/ChnCalendarPicker.h"

#include "platform/qt/QtColor.h"
#include "platform/qt/QtDateTime.h"

using chncalendar::platform::ToQColor;
using chncalendar::platform::ToQDateTime;
using chncalendar::platform::ToTColor;
using chncalendar::platform::ToTDateTime;

namespace {

// A colour given through the meta-object system: a QColor (what Designer writes), a
// number (a TColor, what older forms store), or a text Qt reads as a colour
// ("#4f4f4f"); false for anything else.
bool ColorOf(const QVariant& value, TColor& color)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: color = static_cast<TColor>(value.toLongLong()); return true;
    default: break;
    }
    const QColor qtColor = value.value<QColor>();
    if (!qtColor.isValid()) return false;
    color = ToTColor(qtColor);
    return true;
}

// A date given through the meta-object system: a QDateTime or a QDate (Designer's
// editors), or a number (a TDateTime, what older forms store); false for anything else.
bool DateTimeOf(const QVariant& value, TDateTime& date)
{
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
        const QDateTime dateTime = value.toDateTime();
        if (!dateTime.isValid()) return false;
        date = ToTDateTime(dateTime, date);
        return true;
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber) date = number;
    return isNumber;
}

}  // namespace

// A colour property's value for the meta-object system and its writer from one, both
// through its TColor reader and writer: the same two functions for every colour, and
// a macro is the one way to name a member function after the property.
#define CHN_COLOR_VARIANT(Name)                                                                                        \
    QVariant TChnCalendar::Name##Variant() const                                                                       \
    {                                                                                                                  \
        return ToQColor(Name());                                                                                       \
    }                                                                                                                  \
    void TChnCalendar::set##Name(const QVariant& value)                                                                \
    {                                                                                                                  \
        if (TColor color = 0; ColorOf(value, color)) set##Name(color);                                                 \
    }

CHN_COLOR_VARIANT(FontDateColor)
CHN_COLOR_VARIANT(FontCnDateColor)
CHN_COLOR_VARIANT(ColorTitleWeekLine)
CHN_COLOR_VARIANT(ColorTitleWeekEnd)
CHN_COLOR_VARIANT(ColorTitleWeek)
CHN_COLOR_VARIANT(ColorCnDate)
CHN_COLOR_VARIANT(ColorDate)
CHN_COLOR_VARIANT(ColorHoliday)
CHN_COLOR_VARIANT(ColorLunarHolDay)
CHN_COLOR_VARIANT(ColorCnHolDay)
CHN_COLOR_VARIANT(ColorSelectedStart)
CHN_COLOR_VARIANT(ColorSelectedEnd)
CHN_COLOR_VARIANT(ColorSelectedFrame)
CHN_COLOR_VARIANT(ColorWeekNum)
CHN_COLOR_VARIANT(ColorShowFrame)
CHN_COLOR_VARIANT(ColorBackYear)
CHN_COLOR_VARIANT(ColorBackMonth)
CHN_COLOR_VARIANT(ColorTitleToday)
CHN_COLOR_VARIANT(ColorTitleMonth)
CHN_COLOR_VARIANT(ColorTitleYear)
CHN_COLOR_VARIANT(ColorTitleSelected)
CHN_COLOR_VARIANT(ColorTitleConstellation)
CHN_COLOR_VARIANT(ColorTitleAnimalsYear)
CHN_COLOR_VARIANT(Color)

#undef CHN_COLOR_VARIANT

QVariant TChnCalendar::DateTimeVariant() const
{
    return ToQDateTime(FDateTime);
}

void TChnCalendar::setDateTime(const QVariant& value)
{
    if (TDateTime date = FDateTime; DateTimeOf(value, date)) setDateTime(date);
}
