// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The almanac of a day: published almanac pages, each rule at its edges (the 节 day, the
// month branch's wrap, the 28-day cycle across year, era and reform ends and in negative
// years), and checks over every day that follow from the classical texts on their own.
#include "lunar/Almanac.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lunar/AlmanacNames.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/Names.h"
#include "lunar/StemsBranches.h"

using namespace chncalendar;

namespace {

namespace almanac = lunar::almanac;
using lunar::civil::DaysFromCivil;

almanac::DayAlmanac AlmanacOn(int year, int month, int day)
{
    almanac::DayAlmanac out;
    EXPECT_TRUE(almanac::AlmanacOfDay(DaysFromCivil(year, month, day), out)) << year << "-" << month << "-" << day;
    return out;
}

// Days as almanac pages print them; a field a page does not give is empty here. The
// pages: big.huangli999.com/huangli/1997_2_3.html, xingzuo360.cn/caishenfangweibiao/
// 363243.html (2021-02-11), nl.wmou.com/date/<date>.html (2021-10-18, 2024-09-17,
// 2038-10-18), time136.com/huangli/2023-12-30.html, huangli.0564bbs.cn/huangli/<date>.html
// (2024-09-18, 2024-09-21). Where a page writes a variant of a name (元武 for 玄武,
// 井泉水 for 泉中水, 宴客 for 会客), the field is left out.
struct PublishedDay {
    int year, month, day;
    const char* officer;
    const char* dutyGod;  // with 黄道/黑道
    const char* lodge;    // full name and 吉/凶
    const char* clash;
    const char* sha;
    const char* nayin;  // year, month, day
    const char* pengzu;
    const char* fetus;
    const char* gods;  // 喜神 福神 财神
    const char* yi;
    const char* ji;
};

const PublishedDay kPublishedDays[] = {
    {1997, 2, 3, "闭", "天刑黑道", "毕月乌吉", "", "", "", "", "", "", "", ""},
    {2021, 2, 11, "", "", "角木蛟吉", "冲猴(甲申)", "煞北", "", "", "", "西北 西南 正东", "", ""},
    {2021, 10, 18, "除", "玉堂黄道", "张月鹿吉", "", "", "壁上土 平地木 平地木", "己不破券二比并亡 亥不嫁娶不利新郎",
     "占门床 房内中", "", "沐浴 理发 入学 习艺 进人口", "嫁娶 入宅"},
    {2023, 12, 30, "", "天刑黑道", "", "冲龙(丙辰)", "煞北", "", "壬不汲水更难提防 戌不吃犬作怪上床", "仓库栖 外东南",
     "正南 东南 正南", "祭祀 祈福 求嗣 开光 拆卸 修造 动土 上梁 安床 置产 栽种 破土",
     "嫁娶 进人口 安葬 出行 赴任 入宅 移徙 入殓 开渠"},
    {2024, 9, 17, "闭", "白虎黑道", "翼火蛇凶", "", "", "覆灯火 剑锋金 泉中水", "甲不开仓财物耗散 申不安床鬼祟入房",
     "占门炉 外西北", "", "嫁娶 出行 伐木 拆卸 修造 动土 移徙 安葬 破土 修坟 立碑",
     "掘井 祈福 安床 开市 入宅 挂匾 开光"},
    {2024, 9, 18, "建", "玉堂黄道", "轸水蚓吉", "冲兔(己卯)", "煞东", "", "", "碓磨门 外西北", "西北 西南 东北",
     "祭祀 出行 扫舍 馀事勿取", "诸事不宜"},
    {2024, 9, 21, "平", "司命黄道", "氐土貉凶", "冲马(壬午)", "煞南", "", "戊不受田田主不祥 子不问卜自惹祸殃",
     "房床碓 外正北", "东南 东北 正北", "祭祀 沐浴 修饰垣墙 平治道涂 馀事勿取", "诸事不宜"},
    {2038, 10, 18, "破", "青龙黄道", "毕月乌吉", "", "", "天上火 大海水 大林木", "戊不受田田主不祥 辰不哭泣必主重丧",
     "房床栖 外正南", "", "祭祀 沐浴 破屋 坏垣 馀事勿取", "嫁娶 入宅 上梁 出行 安葬"},
};

void ExpectField(const std::string& published, const std::string& computed, const char* what)
{
    if (!published.empty()) {
        EXPECT_EQ(computed, published) << what;
    }
}

TEST(Almanac, AgreesWithPublishedAlmanacPages)
{
    for (const PublishedDay& p : kPublishedDays) {
        SCOPED_TRACE(std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day));
        const almanac::DayAlmanac day = AlmanacOn(p.year, p.month, p.day);
        ExpectField(p.officer, std::string(lunar::OfficerName(day.officer)), "建除");
        ExpectField(p.dutyGod,
                    std::string(lunar::DutyGodName(day.dutyGod)) +
                        std::string(lunar::PathName(almanac::IsYellowPath(day.dutyGod))),
                    "值神");
        ExpectField(p.lodge,
                    std::string(lunar::LodgeFullName(day.lodge)) +
                        std::string(lunar::LuckName(almanac::IsAuspiciousLodge(day.lodge))),
                    "宿");
        ExpectField(p.clash, lunar::ClashText(day.clash), "冲");
        ExpectField(p.sha, lunar::ShaText(day.shaDirection), "煞");
        ExpectField(p.nayin,
                    std::string(lunar::NayinName(almanac::NayinOf(day.yearStemBranch))) + " " +
                        std::string(lunar::NayinName(almanac::NayinOf(day.monthStemBranch))) + " " +
                        std::string(lunar::NayinName(almanac::NayinOf(day.dayStemBranch))),
                    "纳音");
        ExpectField(p.pengzu, lunar::PengzuText(day.dayStemBranch), "彭祖百忌");
        ExpectField(p.fetus, lunar::FetusGodText(day.fetusPlace, day.fetusDirection), "胎神");
        ExpectField(p.gods,
                    std::string(lunar::DirectionName(day.joyGod)) + " " +
                        std::string(lunar::DirectionName(day.fortuneGod)) + " " +
                        std::string(lunar::DirectionName(day.wealthGod)),
                    "喜神 福神 财神");
        ExpectField(p.yi, lunar::WordListText(day.monthTableRow, almanac::WordList::Yi), "宜");
        ExpectField(p.ji, lunar::WordListText(day.monthTableRow, almanac::WordList::Ji), "忌");
    }
}

// The double hours of the two days whose pages list them: the stems-branches by the
// 五鼠遁 and the hours' 值神 (the pages write 元武 for 玄武).
TEST(Almanac, DoubleHoursOfPublishedDays)
{
    struct Case {
        int year, month, day;
        const char* firstHour;
        const char* dutyGods;
        const char* lucks;
        const char* firstHourClash;
    };
    const Case cases[] = {
        {2024, 9, 21, "壬子", "金匮天德白虎玉堂天牢玄武司命勾陈青龙明堂天刑朱雀", "吉吉凶吉凶凶吉凶吉吉凶凶", "丙午"},
        {2024, 9, 18, "丙子", "司命勾陈青龙明堂天刑朱雀金匮天德白虎玉堂天牢玄武", "吉凶吉吉凶凶吉吉凶吉凶凶", "庚午"},
    };
    for (const Case& c : cases) {
        const almanac::DayAlmanac day = AlmanacOn(c.year, c.month, c.day);
        std::string dutyGods, lucks;
        for (int hour = 0; hour < almanac::kHourCount; ++hour) {
            EXPECT_EQ(almanac::HourStemBranch(day, hour) % 12, hour);
            dutyGods += lunar::DutyGodName(almanac::HourDutyGod(day, hour));
            lucks += lunar::LuckName(almanac::IsAuspiciousHour(day, hour));
        }
        EXPECT_EQ(lunar::StemBranchName(almanac::HourStemBranch(day, 0)), c.firstHour);
        EXPECT_EQ(dutyGods, c.dutyGods);
        EXPECT_EQ(lucks, c.lucks);
        EXPECT_EQ(lunar::StemBranchName(almanac::HourClash(day, 0)), c.firstHourClash);
    }
}

struct TermDay {
    int year, index, month, day;
};

// The 节 (terms 0 小寒, 2 立春, ..., 22 大雪) of data/solar_terms_1901_2100.tsv.
std::vector<TermDay> SectionalTerms()
{
    std::ifstream in(CHN_DATA_DIR "/solar_terms_1901_2100.tsv");
    std::string line;
    std::getline(in, line);
    std::vector<TermDay> terms;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, date;
        TermDay term{};
        fields >> term.year >> term.index >> name >> date;
        std::sscanf(date.c_str(), "%d-%d-%d", &term.year, &term.month, &term.day);
        if (term.index % 2 == 0) terms.push_back(term);
    }
    return terms;
}

// 月建 changes on the day of each 节, the whole day in the new month (小寒 丑, 立春 寅,
// ..., 大雪 子), and "每月交节，则叠两值日": the 节 day repeats the officer of the day
// before, every other day moves it on by one.
TEST(Almanac, SolarMonthAndOfficerTurnOnTheDayOfEachJie)
{
    const std::vector<TermDay> terms = SectionalTerms();
    ASSERT_EQ(terms.size(), 200u * 12);
    std::set<std::int64_t> jieDays;
    for (const TermDay& term : terms) {
        const std::int64_t day = DaysFromCivil(term.year, term.month, term.day);
        jieDays.insert(day);
        const int newBranch = (term.index / 2 + 1) % 12;
        almanac::DayAlmanac on, before;
        ASSERT_TRUE(almanac::AlmanacOfDay(day, on) && almanac::AlmanacOfDay(day - 1, before));
        EXPECT_EQ(on.monthStemBranch % 12, newBranch) << term.year << " term " << term.index;
        EXPECT_EQ(before.monthStemBranch % 12, (newBranch + 11) % 12) << term.year << " term " << term.index;
        EXPECT_EQ(on.monthTableRow / 60, (newBranch + 10) % 12);
    }
    almanac::DayAlmanac previous;
    ASSERT_TRUE(almanac::AlmanacOfDay(DaysFromCivil(1901, 1, 1), previous));
    for (std::int64_t day = DaysFromCivil(1901, 1, 2); day <= DaysFromCivil(2100, 12, 31); ++day) {
        almanac::DayAlmanac today;
        ASSERT_TRUE(almanac::AlmanacOfDay(day, today));
        const int expected = jieDays.count(day) ? previous.officer : (previous.officer + 1) % 12;
        ASSERT_EQ(today.officer, expected) << "day " << day;
        previous = today;
    }
}

// The wrap of the month branch: 子 (the 大雪 month) to 丑 on 小寒 and to 寅 on 立春, where
// the month table starts again at its first row, and 亥 to 子 on 大雪.
TEST(Almanac, MonthBranchWrapsAtTheYearEnd)
{
    struct Case {
        int year, month, day;
        int monthBranch;
    };
    const Case cases[] = {
        {2023, 12, 6, 11}, {2023, 12, 7, 0}, {2024, 1, 5, 0},   {2024, 1, 6, 1},
        {2024, 2, 3, 1},   {2024, 2, 4, 2},  {2100, 12, 31, 0},
    };
    for (const Case& c : cases) {
        const almanac::DayAlmanac day = AlmanacOn(c.year, c.month, c.day);
        EXPECT_EQ(day.monthStemBranch % 12, c.monthBranch) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(day.monthTableRow, 60 * ((c.monthBranch + 10) % 12) + day.dayStemBranch);
    }
    EXPECT_EQ(AlmanacOn(2024, 2, 4).monthTableRow, AlmanacOn(2024, 2, 4).dayStemBranch);  // 立春: the first 60 rows
}

// The 28 lodges run on without a break, tied to the week as 协纪辨方书 says (虚昴星房
// 属日: a Sunday's lodge is one of those four), and every 甲子 day takes one of the
// seven lodges of the 七元 (一元甲子日起虚, 二元奎, 三元毕, 四元鬼, 五元翼, 六元氐, 七元箕),
// over the whole range, negative years, the year 0, the end of the eras and the
// calendar reform (consecutive day numbers) included.
TEST(Almanac, LodgesRunOnWithTheWeekAndTheSevenCycles)
{
    const std::set<std::string> sevenCycleLodges = {"虚", "奎", "毕", "鬼", "翼", "氐", "箕"};
    const std::int64_t first = DaysFromCivil(lunar::kFirstYear, 1, 1), last = DaysFromCivil(lunar::kLastYear, 12, 31);
    int previous = -1;
    for (std::int64_t day = first; day <= last; ++day) {
        almanac::DayAlmanac today;
        ASSERT_TRUE(almanac::AlmanacOfDay(day, today));
        if (previous >= 0) {
            ASSERT_EQ(today.lodge, (previous + 1) % 28) << "day " << day;
        }
        ASSERT_EQ(almanac::WeekdayOfLuminary(almanac::LuminaryOfLodge(today.lodge)),
                  lunar::civil::WeekdayOfDayNumber(day))
            << "day " << day;
        if (today.dayStemBranch == 0) {
            ASSERT_EQ(sevenCycleLodges.count(std::string(lunar::LodgeName(today.lodge))), 1u) << "day " << day;
        }
        previous = today.lodge;
    }
    struct Edge {
        lunar::civil::Date before, after;  // consecutive days
    };
    const Edge edges[] = {
        {{-1, 12, 31}, {0, 1, 1}},        {{-849, 12, 31}, {-848, 1, 1}}, {{1948, 12, 31}, {1949, 1, 1}},
        {{1582, 10, 14}, {1582, 10, 15}}, {{1999, 12, 31}, {2000, 1, 1}},
    };
    for (const Edge& edge : edges) {
        const int before = AlmanacOn(edge.before.year, edge.before.month, edge.before.day).lodge;
        EXPECT_EQ(AlmanacOn(edge.after.year, edge.after.month, edge.after.day).lodge, (before + 1) % 28);
    }
    // The Julian 1582-10-04 was the day before the Gregorian 1582-10-15.
    EXPECT_EQ(lunar::civil::DaysFromJulian(1582, 10, 4) + 1, DaysFromCivil(1582, 10, 15));
}

// 冲: the opposite branch with the stem the day's stem overcomes (wood earth water fire
// metal, each overcoming the next but one), of the same yin or yang; 癸亥 冲蛇(丁巳).
TEST(Almanac, ClashIsTheOppositeBranchWithTheOvercomeStem)
{
    for (int stemBranch = 0; stemBranch < 60; ++stemBranch) {
        const int clash = almanac::ClashOf(stemBranch);
        const int stem = stemBranch % 10, clashStem = clash % 10;
        EXPECT_EQ(clash % 12, (stemBranch + 6) % 12);
        EXPECT_EQ(clashStem / 2, (stem / 2 + 2) % 5) << lunar::StemBranchName(stemBranch);
        EXPECT_EQ(clashStem % 2, stem % 2);
    }
    const almanac::DayAlmanac guiHai = almanac::AlmanacOf(0, 0, 0, 59);
    EXPECT_EQ(lunar::ClashText(guiHai.clash), "冲蛇(丁巳)");
    EXPECT_EQ(lunar::ShaText(guiHai.shaDirection), "煞西");  // 亥卯未
}

// Every row of the month table reads back as data/almanac_month_table.tsv has it.
TEST(Almanac, MonthTableReadsBackAsTheDataFile)
{
    std::ifstream in(CHN_DATA_DIR "/almanac_month_table.tsv");
    std::string line;
    std::getline(in, line);
    int row = 0;
    for (; std::getline(in, line); ++row) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 6u) << line;
        EXPECT_EQ(fields[1], lunar::StemBranchName(row % 60));
        EXPECT_EQ(lunar::WordListText(row, almanac::WordList::Yi), fields[2]) << line;
        EXPECT_EQ(lunar::WordListText(row, almanac::WordList::Ji), fields[3]) << line;
        EXPECT_EQ(lunar::WordListText(row, almanac::WordList::AuspiciousSpirits), fields[4]) << line;
        EXPECT_EQ(lunar::WordListText(row, almanac::WordList::InauspiciousSpirits), fields[5]) << line;
    }
    EXPECT_EQ(row, 720);
    EXPECT_TRUE(almanac::MonthTableWords(-1, almanac::WordList::Yi).empty());
    EXPECT_TRUE(almanac::MonthTableWords(720, almanac::WordList::InauspiciousSpirits).empty());
}

bool Lists(int row, almanac::WordList list, const std::string& word)
{
    for (const std::uint8_t index : almanac::MonthTableWords(row, list))
        if (lunar::SpiritName(index) == word) return true;
    return false;
}

// The month table names the spirits the rules compute, independently: 月建 stands on
// every 建 day and only there, 月破 on every 破 day, and the day's 值神 among the 吉神
// of a 黄道 day or the 凶煞 of a 黑道 day (the table writes 宝光 for 天德 and 元武 for
// 玄武), except in seven rows, listed here, where the table leaves it out or has
// another name.
TEST(Almanac, MonthTableNamesTheOfficerAndTheDutyGodOfItsRows)
{
    const std::set<std::string> rowsWithoutTheDutyGod = {"寅丙申", "寅辛卯", "辰乙亥", "未癸酉",
                                                         "申戊寅", "申乙未", "亥己丑"};
    std::set<std::string> missing;
    for (int monthBranch = 0; monthBranch < 12; ++monthBranch)
        for (int stemBranch = 0; stemBranch < 60; ++stemBranch) {
            const almanac::DayAlmanac day = almanac::AlmanacOf(0, 0, monthBranch, stemBranch);
            const int row = day.monthTableRow;
            const auto bad = almanac::WordList::InauspiciousSpirits, good = almanac::WordList::AuspiciousSpirits;
            EXPECT_EQ(Lists(row, bad, "月建"), day.officer == 0) << row;
            EXPECT_EQ(Lists(row, bad, "月破"), day.officer == 6) << row;
            std::string name(lunar::DutyGodName(day.dutyGod));
            if (name == "天德") name = "宝光";
            if (name == "玄武") name = "元武";
            if (!Lists(row, almanac::IsYellowPath(day.dutyGod) ? good : bad, name))
                missing.insert(std::string(lunar::StemBranchName(monthBranch).substr(3)) +
                               std::string(lunar::StemBranchName(stemBranch)));
        }
    EXPECT_EQ(missing, rowsWithoutTheDutyGod);
}

// The 胎神 place is made of the stem's item (甲己 门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库, 戊癸
// 房床) and the branch's (子午 碓, 丑未 厕, 寅申 炉, 卯酉 门, 辰戌 栖, 巳亥 床), the two
// verses of the almanacs.
TEST(Almanac, FetusPlaceJoinsTheStemAndBranchVerses)
{
    const char* stemItems[] = {"门", "碓磨", "厨灶", "仓库", "房床"};
    const char* branchItems[] = {"碓", "厕", "炉", "门", "栖", "床"};
    for (int stemBranch = 0; stemBranch < 60; ++stemBranch) {
        const std::string place(lunar::FetusPlaceName(almanac::FetusPlaceOf(stemBranch)));
        EXPECT_NE(place.find(stemItems[stemBranch % 10 % 5]), std::string::npos) << place;
        EXPECT_NE(place.find(branchItems[stemBranch % 12 % 6]), std::string::npos) << place;
    }
    const almanac::DayAlmanac jiMao = almanac::AlmanacOf(0, 0, 0, 15);
    EXPECT_EQ(lunar::FetusGodText(jiMao.fetusPlace, jiMao.fetusDirection), "占大门 外正西");
}

// The first and last days of the range, and none outside it.
TEST(Almanac, CoversExactlyTheDaysOfTheCalendar)
{
    struct Case {
        int year, month, day;
    };
    for (const Case& c : {Case{lunar::kFirstYear, 1, 1}, Case{0, 2, 29}, Case{lunar::kLastYear, 12, 31}}) {
        const std::int64_t dayNumber = DaysFromCivil(c.year, c.month, c.day);
        almanac::DayAlmanac day;
        ASSERT_TRUE(almanac::AlmanacOfDay(dayNumber, day));
        EXPECT_EQ(day,
                  almanac::AlmanacOf(dayNumber, lunar::YearStemBranchIndex(c.year, c.month, c.day),
                                     lunar::MonthStemBranchIndex(c.year, c.month, c.day),
                                     lunar::DayStemBranchIndex(c.year, c.month, c.day)));
    }
    almanac::DayAlmanac untouched;
    untouched.lodge = 99;
    EXPECT_FALSE(almanac::AlmanacOfDay(DaysFromCivil(lunar::kFirstYear, 1, 1) - 1, untouched));
    EXPECT_FALSE(almanac::AlmanacOfDay(DaysFromCivil(lunar::kLastYear + 1, 1, 1), untouched));
    EXPECT_FALSE(almanac::AlmanacOfDay(lunar::civil::kLastDay, untouched));
    EXPECT_EQ(untouched.lodge, 99);
    // The indices of a caller are read mod 60.
    EXPECT_EQ(almanac::AlmanacOf(5, -1, 61, 120), almanac::AlmanacOf(5, 59, 1, 0));
}

// AlmanacOfDay reads the year, month and day from the solar month it walks in; every
// day of the range, in order and then in a scattered order (every 7919th day, so each
// call lands in another month), gets what lunar/StemsBranches.h gives for its date.
TEST(Almanac, EveryDayAgreesWithTheStemsBranchesOfItsDate)
{
    const std::int64_t first = DaysFromCivil(lunar::kFirstYear, 1, 1), last = DaysFromCivil(lunar::kLastYear, 12, 31);
    const std::int64_t count = last - first + 1;
    for (const std::int64_t step : {std::int64_t{1}, std::int64_t{7919}}) {
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t day = first + i * step % count;
            const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
            almanac::DayAlmanac walked;
            ASSERT_TRUE(almanac::AlmanacOfDay(day, walked));
            ASSERT_EQ(walked,
                      almanac::AlmanacOf(day, lunar::YearStemBranchIndex(date.year, date.month, date.day),
                                         lunar::MonthStemBranchIndex(date.year, date.month, date.day),
                                         lunar::DayStemBranchIndex(date.year, date.month, date.day)))
                << date.year << "-" << date.month << "-" << date.day << " step " << step;
        }
    }
}

TEST(AlmanacNames, EmptyOutsideTheirRanges)
{
    const std::pair<std::string_view (*)(int), int> sets[] = {
        {lunar::OfficerName, 12},        {lunar::DutyGodName, 12},        {lunar::LodgeName, 28},
        {lunar::LodgeFullName, 28},      {lunar::LuminaryName, 7},        {lunar::NayinName, 30},
        {lunar::PengzuStemPhrase, 10},   {lunar::PengzuBranchPhrase, 12}, {lunar::FetusPlaceName, 30},
        {lunar::FetusDirectionName, 12}, {lunar::DirectionName, 8},       {lunar::CardinalName, 8},
    };
    for (const auto& [name, count] : sets) {
        EXPECT_EQ(name(-1), "");
        EXPECT_EQ(name(count), "");
        EXPECT_NE(name(0), "");
        EXPECT_NE(name(count - 2), "");
    }
    EXPECT_EQ(lunar::CardinalName(almanac::kNorthEast), "");
    EXPECT_EQ(lunar::ActivityName(-1), "");
    EXPECT_EQ(lunar::SpiritName(256), "");
    EXPECT_EQ(lunar::LodgeFullName(5), "尾火虎");
    EXPECT_EQ(lunar::LuminaryName(almanac::LuminaryOfLodge(5)), "火");
    EXPECT_EQ(lunar::NayinName(almanac::NayinOf(59)), "大海水");
    EXPECT_EQ(lunar::ClashText(60), "");
    EXPECT_EQ(lunar::ShaText(almanac::kSouthWest), "");
    EXPECT_EQ(lunar::PengzuText(-1), "");
    EXPECT_EQ(lunar::FetusGodText(30, 0), "");
    EXPECT_EQ(lunar::WordListText(720, almanac::WordList::Yi), "");
}

}  // namespace
