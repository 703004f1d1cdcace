// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// An independent check of the month table: the months of 1960..2100 built from our own
// true new moons and solar terms with the modern rules (the month that holds the winter
// solstice is month 11; when 13 months run from one month 11 to the next, the first of
// them without a principal term is leap and repeats the number before it) equal those
// of data/lunar_months.tsv and of lunar::GregorianToLunar. Where a new moon falls within
// two minutes of Beijing midnight the ephemeris cannot settle the day, and the published
// choice stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CivilDate.h"
#include "DeltaT.h"
#include "NewMoon.h"
#include "SolarTermYears.h"
#include "lunar/LunarDate.h"
#include "support/ReferenceMonths.h"

using namespace chncalendar;

namespace {

constexpr int kFirstYear = 1960;
constexpr int kLastYear = 2100;
constexpr double kUndecidable_s = 120.0;

struct Month {
    long first_day = 0;  // day number
    int lunar_year = 0;
    int number = 0;
    bool leap = false;
    int length = 0;
};

// data/lunar_months.tsv, keyed by first day.
std::map<long, Month> ReadPublishedMonths()
{
    std::map<long, Month> months;
    for (const ReferenceMonth& published : ReadReferenceMonths()) {
        const ReferenceDate& first = published.firstDay;
        Month month;
        month.lunar_year = published.lunarYear;
        month.number = published.month;
        month.leap = published.leap;
        month.length = published.length_days;
        month.first_day = astro::DayNumberFromCivil(first.year, first.month, first.day);
        months[month.first_day] = month;
    }
    return months;
}

struct Astronomy {
    std::vector<long> month_starts;       // Beijing days of the new moons, in order
    std::vector<long> principal_days;     // days of the principal terms (odd term numbers)
    std::vector<long> winter_solstices;   // days of 冬至
    std::vector<long> undecided_days;     // the published days taken instead
};

// New moons and terms from late 1957 to early 2102, with the published day for each
// new moon the ephemeris cannot place.
Astronomy ComputeAstronomy(const std::map<long, Month>& published) {
    Astronomy sky;
    for (const astro::SolarTermYear& year : astro::ComputeSolarTermYears(kFirstYear - 3, kLastYear + 2))
        for (int term = 1; term < astro::kTermsPerYear; term += 2) {
            sky.principal_days.push_back(year.terms[term].beijing_day_number);
            if (term == 23) sky.winter_solstices.push_back(year.terms[term].beijing_day_number);
        }
    const auto lunation_near = [](int year) {
        const double jd = astro::DayNumberFromCivil(year, 1, 1);
        return std::lround((jd - astro::kMeanNewMoon2000_jd_tt) / astro::kSynodicMonth_days);
    };
    for (long lunation = lunation_near(kFirstYear - 2); lunation <= lunation_near(kLastYear + 2); ++lunation) {
        const double jd_ut = astro::JdUtFromJdTt(astro::TrueNewMoonOfLunation_jd_tt(lunation));
        long day = astro::BeijingDayNumber(jd_ut);
        if (std::fabs(astro::SecondsFromBeijingMidnight(jd_ut)) < kUndecidable_s) {
            for (const long candidate : {day - 1, day, day + 1})
                if (published.count(candidate)) day = candidate;
            sky.undecided_days.push_back(day);
        }
        sky.month_starts.push_back(day);
    }
    return sky;
}

// Index of the month holding `day`.
std::size_t MonthHolding(const std::vector<long>& starts, long day) {
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), day) - starts.begin()) - 1;
}

// The months from the first month 11 to the last one, numbered by the modern rules.
std::vector<Month> NumberMonths(const Astronomy& sky) {
    const auto& starts = sky.month_starts;
    const auto holds_principal_term = [&](std::size_t i) {
        const auto first = std::lower_bound(sky.principal_days.begin(), sky.principal_days.end(), starts[i]);
        return first != sky.principal_days.end() && *first < starts[i + 1];
    };
    std::vector<Month> months;
    for (std::size_t w = 0; w + 1 < sky.winter_solstices.size(); ++w) {
        const std::size_t eleventh = MonthHolding(starts, sky.winter_solstices[w]);
        const std::size_t next_eleventh = MonthHolding(starts, sky.winter_solstices[w + 1]);
        bool leap_to_place = next_eleventh - eleventh == 13;
        int number = 11;
        for (std::size_t i = eleventh; i < next_eleventh; ++i) {
            Month month;
            month.first_day = starts[i];
            month.length = static_cast<int>(starts[i + 1] - starts[i]);
            if (i > eleventh) {
                if (leap_to_place && !holds_principal_term(i)) {
                    month.leap = true;
                    leap_to_place = false;
                } else {
                    number = number % 12 + 1;
                }
            }
            month.number = number;
            months.push_back(month);
        }
    }
    // The lunar year is the Gregorian year of its month 1.
    int lunar_year = astro::CivilFromDayNumber(months.front().first_day).year;
    for (Month& month : months) {
        if (month.number == 1 && !month.leap) lunar_year = astro::CivilFromDayNumber(month.first_day).year;
        month.lunar_year = lunar_year;
    }
    return months;
}

bool InRange(long day) {
    const int year = astro::CivilFromDayNumber(day).year;
    return year >= kFirstYear && year <= kLastYear;
}

class MonthCrossCheckTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        published_ = new std::map<long, Month>(ReadPublishedMonths());
        sky_ = new Astronomy(ComputeAstronomy(*published_));
        months_ = new std::vector<Month>(NumberMonths(*sky_));
    }
    static void TearDownTestSuite() {
        delete months_;
        delete sky_;
        delete published_;
    }
    static std::map<long, Month>* published_;
    static Astronomy* sky_;
    static std::vector<Month>* months_;
};
std::map<long, Month>* MonthCrossCheckTest::published_ = nullptr;
Astronomy* MonthCrossCheckTest::sky_ = nullptr;
std::vector<Month>* MonthCrossCheckTest::months_ = nullptr;

TEST_F(MonthCrossCheckTest, MonthsEqualThePublishedTable) {
    std::map<long, const Month*> ours;
    for (const Month& month : *months_) ours[month.first_day] = &month;
    int compared = 0;
    for (const auto& [first_day, published] : *published_) {
        if (!InRange(first_day)) continue;
        const astro::CivilDate date = astro::CivilFromDayNumber(first_day);
        const auto found = ours.find(first_day);
        ASSERT_NE(found, ours.end()) << "no new moon on " << date.year << "-" << date.month << "-" << date.day;
        const Month& month = *found->second;
        EXPECT_EQ(month.lunar_year, published.lunar_year) << date.year << "-" << date.month;
        EXPECT_EQ(month.number, published.number) << date.year << "-" << date.month;
        EXPECT_EQ(month.leap, published.leap) << date.year << "-" << date.month;
        EXPECT_EQ(month.length, published.length) << date.year << "-" << date.month;
        ++compared;
    }
    EXPECT_GT(compared, 1700);
    // 2097-08-07 is one of the new moons too close to midnight to call.
    const auto& undecided = sky_->undecided_days;
    EXPECT_NE(std::find(undecided.begin(), undecided.end(), astro::DayNumberFromCivil(2097, 8, 7)),
              undecided.end());
}

TEST_F(MonthCrossCheckTest, EveryDayEqualsGregorianToLunar) {
    for (const Month& month : *months_) {
        for (int day_of_month = 1; day_of_month <= month.length; ++day_of_month) {
            const long day = month.first_day + day_of_month - 1;
            if (!InRange(day)) continue;
            const astro::CivilDate date = astro::CivilFromDayNumber(day);
            lunar::LunarDate lunar_date;
            ASSERT_TRUE(lunar::GregorianToLunar(date.year, date.month, date.day, lunar_date));
            ASSERT_EQ(lunar_date.year, month.lunar_year) << date.year << "-" << date.month << "-" << date.day;
            ASSERT_EQ(lunar_date.month, month.number) << date.year << "-" << date.month << "-" << date.day;
            ASSERT_EQ(lunar_date.day, day_of_month) << date.year << "-" << date.month << "-" << date.day;
            ASSERT_EQ(lunar_date.leap, month.leap) << date.year << "-" << date.month << "-" << date.day;
        }
    }
}

}  // namespace
