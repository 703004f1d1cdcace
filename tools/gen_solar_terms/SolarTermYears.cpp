// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "SolarTermYears.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "CivilDate.h"
#include "lunar/SolarTermTable.h"

namespace chncalendar::astro {

namespace {
// Finds the 24 terms of a year as a chain of searches and packs their Beijing days into one 64-bit
// table word. The year's first search starts from the mean-motion guess, the others from the
// instant just found. Packing turns day numbers into days of the year, then unpacks the word again
// to check it.
constexpr double kMeanTermSpacing_days = 365.24219 / kTermsPerYear;
}

SolarTermYear ComputeSolarTermYear(int year) {
    SolarTermYear out;
    out.year = year;
    double guess_jd_tt = SolarTermGuess_jd_tt(year, 0);
    for (int term = 0; term < kTermsPerYear; ++term) {
        const double jd_tt = SunReachesLongitude_jd_tt(TermLongitude_deg(term), guess_jd_tt);
        out.terms[term] = SolarTermDayFromInstant(jd_tt);
        // 365.24219 / 24 is about 15.218 days, and real gaps run from about 14.7 to 15.7, so the
        // next guess is well inside the few days the search allows.
        guess_jd_tt = jd_tt + kMeanTermSpacing_days;
    }
    return out;
}

std::vector<SolarTermYear> ComputeSolarTermYears(int first_year, int last_year) {
    std::vector<SolarTermYear> years;
    years.reserve(static_cast<std::size_t>(last_year - first_year + 1));
    for (int year = first_year; year <= last_year; ++year) years.push_back(ComputeSolarTermYear(year));
    return years;
}

std::uint64_t PackSolarTermYear(const SolarTermYear& year) {
    // Days of the year count from 0 here: a term on 5 January becomes 4.
    const long new_year_day = DayNumberFromCivil(year.year, 1, 1);
    int day_of_year[kTermsPerYear];
    for (int term = 0; term < kTermsPerYear; ++term)
        day_of_year[term] = static_cast<int>(year.terms[term].beijing_day_number - new_year_day);
    std::uint64_t word = 0;
    int unpacked[kTermsPerYear];
    // `unpacked` stays unset when packing fails; the test below asks `!packed` first, so it is not
    // read then.
    const bool packed = lunar::solar_term_table::PackYear(day_of_year, word);
    if (packed) lunar::solar_term_table::UnpackYear(word, unpacked);
    // A word is only written when the program would read the same days back out of it.
    if (!packed || !std::equal(std::begin(day_of_year), std::end(day_of_year), std::begin(unpacked)))
        throw std::runtime_error("solar terms of year " + std::to_string(year.year) +
                                 " do not fit the table layout");
    return word;
}

}  // namespace chncalendar::astro
