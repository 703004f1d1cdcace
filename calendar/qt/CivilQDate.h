#pragma once
// QDate has no year 0: its year -1 is 1 BC, which the calendar core counts as the
// astronomical year 0. These two convert between QDate and the core's dates.
#include <QDate>

#include "calendar/MonthModel.h"

inline month_model::CivilDate CivilFromQDate(QDate date)
{
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    return {year, date.month(), date.day()};
}

inline QDate QDateFromCivil(const month_model::CivilDate& date)
{
    return QDate(date.year <= 0 ? date.year - 1 : date.year, date.month, date.day);
}
