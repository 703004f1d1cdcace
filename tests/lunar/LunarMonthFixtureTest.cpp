// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Every month of data/lunar_months.tsv, through GregorianToLunar: its first day,
// year label, number, leap flag and length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GregorianDays.h"
#include "lunar/LunarDate.h"
#include "support/ReferenceMonths.h"

using namespace chncalendar;

namespace {

bool InRange(const GregorianDay& g) { return g.year >= lunar::kFirstYear && g.year <= lunar::kLastYear; }

TEST(LunarMonthFixture, EveryMonthAgreesWithTheReferenceData) {
    const std::vector<ReferenceMonth> months = ReadReferenceMonths();
    ASSERT_EQ(months.size(), 36500u);
    int checked = 0;
    for (const ReferenceMonth& m : months) {
        const GregorianDay first{m.firstDay.year, m.firstDay.month, m.firstDay.day};
        const GregorianDay last = first.Plus(m.length_days - 1);
        for (const auto& [day, lunarDay] : {std::pair{first, 1}, std::pair{last, m.length_days}}) {
            if (!InRange(day)) continue;
            SCOPED_TRACE(day.Text());
            lunar::LunarDate out;
            ASSERT_TRUE(lunar::GregorianToLunar(day.year, day.month, day.day, out));
            EXPECT_EQ(out.year, m.lunarYear);
            EXPECT_EQ(out.month, m.month);
            EXPECT_EQ(out.day, lunarDay);
            EXPECT_EQ(out.leap, m.leap);
            ++checked;
        }
    }
    EXPECT_GT(checked, 2 * 36400);
}

TEST(LunarMonthFixture, FirstAndLastSupportedDays) {
    lunar::LunarDate out;
    ASSERT_TRUE(lunar::GregorianToLunar(-849, 1, 1, out));  // in month 11 of -850, from -0850-12-15
    EXPECT_EQ(out.year, -850);
    EXPECT_EQ(out.month, 11);
    EXPECT_EQ(out.day, 18);
    ASSERT_TRUE(lunar::GregorianToLunar(2100, 12, 31, out));  // the first day of month 12 of 2100
    EXPECT_EQ(out.year, 2100);
    EXPECT_EQ(out.month, 12);
    EXPECT_EQ(out.day, 1);
}

}  // namespace
