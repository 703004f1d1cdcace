#pragma once
// The per-day facts behind GetHoliday, GetLunarHoliday and GetSolarTerm, taking a
// split date so that TChnCal::SetDate splits each date once. The texts are literals
// that live for the whole program.
#include <string_view>

namespace day_facts {

// Gregorian festival of day `day` of `month` in `year`, else empty.
std::string_view HolidayOn(int year, int month, int day);

// Lunar festival of a lunar month and day, which fall on the Gregorian date
// (year, month, day); 除夕 needs that date to know whether the next day is 正月初一.
std::string_view LunarHolidayOn(int lunarMonth, int lunarDay, int year, int month, int day);

// Name of the solar term that falls on the date, else empty.
std::string_view SolarTermOn(int year, int month, int day);

}  // namespace day_facts
