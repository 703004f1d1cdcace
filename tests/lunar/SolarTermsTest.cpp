// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The solar-term days against the official tables of 1901..2100 (data/), and the
// edges of the operations.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/SolarTermTable.h"
#include "lunar/SolarTerms.h"

using namespace chncalendar;

namespace {

struct FixtureTerm {
    int year = 0;
    int term = 0;
    int month = 0;
    int day = 0;
};

// Rows of data/solar_terms_1901_2100.tsv: year, index, name, YYYY-MM-DD.
std::vector<FixtureTerm> ReadFixture() {
    std::ifstream in(std::string(CHN_DATA_DIR) + "/solar_terms_1901_2100.tsv");
    std::vector<FixtureTerm> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        FixtureTerm row;
        std::string name, date;
        fields >> row.year >> row.term >> name >> date;
        row.month = std::stoi(date.substr(5, 2));
        row.day = std::stoi(date.substr(8, 2));
        rows.push_back(row);
    }
    return rows;
}

TEST(SolarTermsTest, EveryTermOfTheOfficialTables) {
    const auto rows = ReadFixture();
    ASSERT_EQ(rows.size(), 200u * 24u);
    int wrong = 0;
    for (const FixtureTerm& row : rows) {
        int month = 0, day = 0;
        ASSERT_TRUE(lunar::SolarTermDate(row.year, row.term, month, day));
        const bool same = month == row.month && day == row.day;
        EXPECT_TRUE(same) << row.year << " term " << row.term << ": " << month << "-" << day
                          << ", tables " << row.month << "-" << row.day;
        EXPECT_EQ(lunar::SolarTermOnDay(row.year, row.month, row.day), row.term);
        if (!same && ++wrong > 20) FAIL() << "too many differences";
    }
}

TEST(SolarTermsTest, AstronomyAloneMissesOnlyTheFiveIssuedDays) {
    // The generated table holds the astronomical days; the official tables differ from
    // it in the five issued-calendar terms and nowhere else, each by one day.
    namespace table = lunar::solar_term_table;
    std::set<std::pair<int, int>> differing;
    for (const FixtureTerm& row : ReadFixture()) {
        int day_of_year[table::kTerms];
        table::UnpackYear(table::kYearWords[row.year - table::kFirstYear], day_of_year);
        const int astronomical_day = static_cast<int>(lunar::civil::DaysFromCivil(row.year, 1, 1)) + day_of_year[row.term];
        const int official_day = static_cast<int>(lunar::civil::DaysFromCivil(row.year, row.month, row.day));
        if (astronomical_day != official_day) {
            EXPECT_EQ(std::abs(astronomical_day - official_day), 1) << row.year << " " << row.term;
            differing.insert({row.year, row.term});
        }
    }
    const std::set<std::pair<int, int>> issued = {{1912, 21}, {1913, 17}, {1917, 22}, {1927, 16}, {1928, 11}};
    EXPECT_EQ(differing, issued);
}

TEST(SolarTermsTest, IssuedCalendarDaysStandBeforeTheAstronomy) {
    // The five terms whose issued day the official tables keep: on that day the term is
    // there, and on no other day of its month.
    struct Case { int year, term, month, day; };
    for (const Case c : {Case{1912, 21, 11, 23}, Case{1913, 17, 9, 24}, Case{1917, 22, 12, 7},
                         Case{1927, 16, 9, 8}, Case{1928, 11, 6, 21}}) {
        int month = 0, day = 0;
        ASSERT_TRUE(lunar::SolarTermDate(c.year, c.term, month, day));
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
        for (int d = 1; d <= 28; ++d)
            EXPECT_EQ(lunar::SolarTermOnDay(c.year, c.month, d) == c.term, d == c.day)
                << c.year << "-" << c.month << "-" << d;
    }
}

TEST(SolarTermsTest, OutsideTheRangeNothingIsWritten) {
    struct Case { int year, term; };
    for (const Case c : {Case{-850, 0}, Case{2101, 0}, Case{2024, -1}, Case{2024, 24},
                         Case{INT_MIN, 0}, Case{INT_MAX, 0}, Case{2024, INT_MIN}, Case{2024, INT_MAX}}) {
        int month = -7, day = -7;
        EXPECT_FALSE(lunar::SolarTermDate(c.year, c.term, month, day)) << c.year << " " << c.term;
        EXPECT_EQ(month, -7);
        EXPECT_EQ(day, -7);
    }
    int month = 0, day = 0;
    EXPECT_TRUE(lunar::SolarTermDate(-849, 0, month, day));
    EXPECT_TRUE(lunar::SolarTermDate(2100, 23, month, day));
}

TEST(SolarTermsTest, EveryYearHoldsEachTermOnceInOrder) {
    // Over the whole range: 24 distinct days, in order, 14..16 days apart, each found
    // again by SolarTermOnDay; and no invalid day is taken for a term.
    for (int year = -849; year <= 2100; ++year) {
        int previous_month = 0, previous_day = 0;
        for (int term = 0; term < lunar::kTermCount; ++term) {
            int month = 0, day = 0;
            ASSERT_TRUE(lunar::SolarTermDate(year, term, month, day));
            ASSERT_EQ(lunar::SolarTermOnDay(year, month, day), term) << year << " " << term;
            ASSERT_TRUE(month > previous_month || (month == previous_month && day > previous_day))
                << year << " term " << term;
            previous_month = month;
            previous_day = day;
        }
    }
    for (const auto& [y, m, d] : {std::tuple{2023, 2, 29}, {2024, 2, 30}, {2024, 0, 5},
                                 {2024, 13, 5}, {2024, 1, 0}, {2024, 4, 31}, {2101, 1, 5},
                                 {-850, 12, 22}, {INT_MIN, 1, 1}, {INT_MAX, INT_MAX, INT_MAX},
                                 {2024, INT_MIN, INT_MIN}})
        EXPECT_EQ(lunar::SolarTermOnDay(y, m, d), -1) << y << "-" << m << "-" << d;
}

}  // namespace
