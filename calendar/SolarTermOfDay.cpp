// The solar term that falls on a day.
#include <string>

#include "calendar/ChnCalendarUse.h"
#include "calendar/DayFacts.h"
#include "lunar/Names.h"
#include "lunar/SolarTerms.h"

namespace {

// True when term `term` (numbered from 小寒) of `year` falls on (month, day).
bool TermFallsOn(int year, int term, int month, int day) {
    int termMonth = 0, termDay = 0;
    return lunar::SolarTermDate(year, term, termMonth, termDay) && termMonth == month && termDay == day;
}

// Term numbers count from 小寒, names from 立春.
std::string_view TermName(int term) {
    return lunar::SolarTermName((term + 22) % 24);
}

}  // namespace

namespace day_facts {

// Every Gregorian month holds two terms: numbers 2M - 2 and 2M - 1 (小寒 and 大寒 in
// January, 立春 and 雨水 in February, ...).
std::string_view SolarTermOn(int year, int month, int day) {
    if (month < 1 || month > 12) {
        return {};
    }
    for (int term = 2 * month - 2; term <= 2 * month - 1; ++term) {
        if (TermFallsOn(year, term, month, day)) {
            return TermName(term);
        }
    }
    return {};
}

}  // namespace day_facts

std::string GetSolarTerm(TDateTime ADate) {
    int year = 0, month = 0, day = 0;
    if (!TryDecodeDate(ADate, year, month, day)) {
        return {};
    }
    return std::string(day_facts::SolarTermOn(year, month, day));
}
