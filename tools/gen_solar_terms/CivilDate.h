#pragma once
// Days and dates for the astronomy: proleptic Gregorian calendar, astronomical years,
// a civil day counted by its Julian day number (the Julian date of its noon), and
// Beijing time (UTC+8).

namespace astro {

struct CivilDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The Julian day number of a civil date (2000-01-01 is 2451545).
long DayNumberFromCivil(int year, int month, int day);
CivilDate CivilFromDayNumber(long day_number);

// The day number of the Beijing civil day that holds the instant `jd_ut`.
long BeijingDayNumber(double jd_ut);

// Seconds from `jd_ut` to the nearest Beijing midnight, positive when the instant is
// after it: how close a day boundary came to falling the other way.
double SecondsFromBeijingMidnight(double jd_ut);

}  // namespace astro
