// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/ChnCalendarUse.h"
#include "calendar/EraTable.h"
#include "calendar/Eras.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct EraCase {
    int year;
    std::string expected;  // the whole text
};

TEST(GetEraText, WholeTexts) {
    const EraCase cases[] = {
        {-2069, "[夏]禹  禹元年"},
        {-2068, "[夏]禹  禹2年"},
        {1488, "[明]孝宗 朱祐樘 弘治元年"},
        {1912, "[近、现代]中华民国  民国元年"},
        {1948, "[近、现代]中华民国  民国37年"},
        {1949, ""},
        {2024, ""},
        {-2070, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const EraCase& c : cases) {
        EXPECT_EQ(GetEraText(c.year), c.expected) << c.year;
    }
}

struct EraEndCase {
    int year;
    std::string dynasty;  // the text begins with it
    std::string ending;   // and ends with it
};

TEST(GetEraText, YearNumbersCountTheYearsAnEraHasAlreadyRun) {
    const EraEndCase cases[] = {
        {587, "[隋]", "开皇7年"},   // the block listed first wins over 南朝/陈 of 587
        {913, "[", "乾化3年"},      // a row that continues 乾化, begun in 911
        {1911, "[清]", "宣统3年"},  // the last year before 民国
    };
    for (const EraEndCase& c : cases) {
        const std::string text = GetEraText(c.year);
        EXPECT_EQ(text.rfind(c.dynasty, 0), 0u) << c.year << ": " << text;
        EXPECT_TRUE(EndsWith(text, c.ending)) << c.year << ": " << text;
    }
}

// A field read as a whole number; a text that is no number counts as 0.
int FieldAsInteger(const std::string& row, int field) {
    const std::string text = GetField(row, ",", field);
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : 0;
    } catch (...) {
        return 0;
    }
}

// The rule the era text follows, walked row by row as its definition says: the row of
// a year is the first row whose range, up to the next row's start, holds it.
std::string EraTextByWalkingTheRows(int year, const std::vector<int>& starts) {
    if (year < -2069 || year >= 1949) {
        return {};
    }
    for (int i = 0; i + 1 < kEraTableRows; ++i) {
        if (starts[i] <= year && year < starts[i + 1]) {
            const std::string row = EraTable[i];
            const long long number = static_cast<long long>(year) - starts[i] + 1 + FieldAsInteger(row, 3);
            return "[" + GetField(row, ",", 4) + "]" + GetField(row, ",", 5) + " " + GetField(row, ",", 6) +
                   " " + GetField(row, ",", 7) + (number == 1 ? "元" : std::to_string(number)) + "年";
        }
    }
    return {};
}

TEST(GetEraText, AgreesWithTheRowWalkForEveryYear) {
    std::vector<int> starts;
    for (const char* row : EraTable) {
        starts.push_back(FieldAsInteger(row, 1));
    }
    int withText = 0;
    for (int year = -2100; year <= 1960; ++year) {
        const std::string expected = EraTextByWalkingTheRows(year, starts);
        ASSERT_EQ(GetEraText(year), expected) << year;
        withText += expected.empty() ? 0 : 1;
    }
    EXPECT_EQ(withText, 1948 + 2069 + 1);  // every year from -2069 to 1948 has an era
}

}  // namespace

namespace {

// An era as numbers and its text, the year in digits or in Chinese numerals.
TEST(Eras, TextsOfAnEraAndItsYear)
{
    const eras::Era kangxi61 = eras::EraOfYear(1722);
    EXPECT_EQ(kangxi61.year, 61);
    EXPECT_EQ(eras::EraText(kangxi61), GetEraText(1722));
    EXPECT_EQ(eras::EraText(kangxi61, true), "[清]圣祖 爱新觉罗·玄烨 康熙六十一年");
    EXPECT_EQ(eras::EraText(eras::EraOfYear(1488), true), "[明]孝宗 朱祐樘 弘治元年");
    EXPECT_EQ(eras::EraOfYear(1949), eras::Era{});
    EXPECT_EQ(eras::EraText(eras::Era{}), "");
    EXPECT_EQ(eras::EraText(eras::Era{100000, 1}), "");  // no such era
    EXPECT_EQ(eras::CountedYear(1900, 1899), 1899);      // before 1912, the lunar year
    EXPECT_EQ(eras::CountedYear(1912, 1911), 1912);      // from 1912, the Gregorian year
}

}  // namespace
