// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The era table's shape: row format, the order of the dynasty blocks, the seams
// where parallel dynasties fall back in time, and the years every row answers for.
#include "calendar/EraTable.h"
#include "calendar/ChnCalendarUse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace chncalendar;

namespace {

struct EraRow {
    int start = 0;
    int years = 0;
    int yearsAlreadyRun = 0;
    std::string dynasty, ruler, personalName, era;
};

std::vector<std::string> SplitFields(std::string_view row) {
    std::vector<std::string> fields(1);
    for (char c : row) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

EraRow ParseRow(std::string_view row) {
    const auto f = SplitFields(row);
    EraRow r;
    r.start = std::stoi(f.at(0));
    r.years = std::stoi(f.at(1));
    r.yearsAlreadyRun = std::stoi(f.at(2));
    r.dynasty = f.at(3);
    r.ruler = f.at(4);
    r.personalName = f.at(5);
    r.era = f.at(6);
    return r;
}

std::vector<EraRow> AllRows() {
    std::vector<EraRow> rows;
    for (const char* text : EraTable) rows.push_back(ParseRow(text));
    return rows;
}

// Width of a row as the program's GBK texts count it: one byte for ASCII, two for
// every other character (all of them lie in the Basic Multilingual Plane).
size_t GbkWidth(std::string_view utf8) {
    size_t width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80) width += 1;
        else if ((c & 0xC0) != 0x80) width += 2;  // lead byte of a multi-byte character
    }
    return width;
}

TEST(EraTable, EveryRowHasSevenFieldsWithoutBlanksAndFitsTheWidth) {
    for (const char* text : EraTable) {
        SCOPED_TRACE(text);
        const std::string_view row(text);
        EXPECT_EQ(SplitFields(row).size(), 7u);
        EXPECT_EQ(row.find(' '), std::string_view::npos);
        EXPECT_LE(GbkWidth(row), 46u);
        const EraRow r = ParseRow(row);
        EXPECT_FALSE(r.dynasty.empty());
        EXPECT_FALSE(r.era.empty());
        EXPECT_GT(r.years, 0);
        EXPECT_GE(r.yearsAlreadyRun, 0);
    }
}

TEST(EraTable, QuotedRowsStandAsWritten) {
    EXPECT_STREQ(EraTable.front(), "-2069,45,0,夏,禹,,禹");
    EXPECT_STREQ(EraTable.back(), "1949,9999,1948,当代,中国,,公历");
    EXPECT_STREQ(EraTable[kEraTableRows - 2], "1912,37,0,近、现代,中华民国,,民国");
    const auto typical = std::find_if(EraTable.begin(), EraTable.end(), [](const char* row) {
        return std::string_view(row) == "1488,18,0,明,孝宗,朱祐樘,弘治";
    });
    EXPECT_NE(typical, EraTable.end());
}

TEST(EraTable, BlocksStandInDynastyOrderAndAscendWithin) {
    const std::vector<std::string> expectedBlocks = {
        "夏", "商", "西周", "东周", "战国-秦", "秦", "西汉", "新", "西汉", "东汉", "三国-魏",
        "西晋", "东晋", "南朝/宋", "南朝/齐", "南朝/梁", "南朝/陈", "南朝/后梁", "北朝/北魏",
        "北朝/东魏", "北朝/西魏", "北朝/北齐", "北朝/北周", "隋", "唐", "武周", "唐", "五代/梁",
        "五代/唐", "五代/晋", "五代/汉", "五代/周", "北宋", "南宋", "元", "明", "清", "近、现代",
        "当代"};
    const auto rows = AllRows();
    std::vector<std::string> blocks;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool newBlock = blocks.empty() || blocks.back() != rows[i].dynasty;
        if (newBlock)
            blocks.push_back(rows[i].dynasty);
        else
            EXPECT_LE(rows[i - 1].start, rows[i].start) << EraTable[i];
    }
    EXPECT_EQ(blocks, expectedBlocks);
}

// Parallel dynasties fall back in time only where one block of them hands over to
// the next: six places, all between blocks.
TEST(EraTable, StartYearFallsBackOnlyAtTheSixSeams) {
    const std::vector<std::pair<std::string, std::string>> expectedSeams = {
        {"南朝/陈", "南朝/后梁"}, {"南朝/后梁", "北朝/北魏"}, {"北朝/东魏", "北朝/西魏"},
        {"北朝/西魏", "北朝/北齐"}, {"北朝/北齐", "北朝/北周"}, {"南宋", "元"}};
    const auto rows = AllRows();
    std::vector<std::pair<std::string, std::string>> seams;
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].start < rows[i - 1].start)
            seams.emplace_back(rows[i - 1].dynasty, rows[i].dynasty);
    EXPECT_EQ(seams, expectedSeams);
}

TEST(EraTable, EveryYearBeforeTheLastRowFindsAnEra) {
    for (int year = -2069; year <= 1948; ++year)
        EXPECT_FALSE(GetEraText(year).empty()) << year;
}

// The row a year finds: the first whose range, from its start up to the next row's
// start, holds the year.
const EraRow* RowOfYear(const std::vector<EraRow>& rows, int year) {
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].start <= year && year < rows[i + 1].start) return &rows[i];
    return nullptr;
}

// A row missing from the main line, or a start year mistyped, would stretch the row
// before it past the years its era really ran.
TEST(EraTable, NoYearIsCountedBeyondTheYearsItsEraRan) {
    const auto rows = AllRows();
    for (int year = -2069; year <= 1948; ++year) {
        const EraRow* row = RowOfYear(rows, year);
        ASSERT_NE(row, nullptr) << year;
        EXPECT_LE(year - row->start + 1, row->years) << year << " " << row->era;
    }
}

// An era kept by a new ruler or restored (乾化 in 913, 显德 in 959) repeats the era name
// of a row a few years before it, and its count runs on from that row. Era names
// reused by later dynasties lie much further apart.
TEST(EraTable, KeptErasCountOnFromTheirFirstRow) {
    const auto rows = AllRows();
    int keptEras = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const EraRow& r = rows[i];
        for (size_t j = i; j-- > 0;) {
            const EraRow& e = rows[j];
            if (e.era != r.era || e.start >= r.start || r.start - e.start > 12) continue;
            EXPECT_EQ(r.yearsAlreadyRun, r.start - e.start + e.yearsAlreadyRun) << EraTable[i];
            ++keptEras;
            break;
        }
    }
    EXPECT_GT(keptEras, 0);
}

TEST(EraTable, YearsGiveTheirHistoricalEras) {
    const struct {
        int year;
        const char* text;
    } cases[] = {
        {-2070, ""},
        {-2069, "[夏]禹  禹元年"},
        {-2068, "[夏]禹  禹2年"},
        {-1045, "[西周]武王 姬发 武王元年"},
        {-840, "[西周]共和  共和元年"},
        {-769, "[东周]平王 姬宜臼 平王元年"},
        {-220, "[秦]始皇帝 嬴政 始皇26年"},
        {-139, "[西汉]武帝 刘彻 建元元年"},
        {1, "[西汉]平帝 刘衎 元始元年"},
        {9, "[新]王莽  始建国元年"},
        {220, "[三国-魏]文帝 曹丕 黄初元年"},
        {587, "[隋]文帝 杨坚 开皇7年"},
        {690, "[武周]则天皇帝 武曌 天授元年"},
        {905, "[唐]哀帝 李柷 天祐2年"},
        {913, "[五代/梁]末帝 朱友贞 乾化3年"},
        {942, "[五代/晋]出帝 石重贵 天福7年"},
        {959, "[五代/周]恭帝 柴宗训 显德6年"},
        {1127, "[南宋]高宗 赵构 建炎元年"},
        {1278, "[元]世祖 孛儿只斤·忽必烈 至元15年"},
        {1488, "[明]孝宗 朱祐樘 弘治元年"},
        {1644, "[清]世祖 爱新觉罗·福临 顺治元年"},
        {1911, "[清]宣统帝 爱新觉罗·溥仪 宣统3年"},
        {1912, "[近、现代]中华民国  民国元年"},
        {1948, "[近、现代]中华民国  民国37年"},
        {1949, ""},
        {2024, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetEraText(c.year), c.text) << c.year;
}

}  // namespace
