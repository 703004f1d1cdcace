// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The month refill: which records hold which day, the lower-line text and colour of
// each day by priority, the week numbers, the information cells, the title texts and
// the date line, and the grid's current cell.
#include "ChnCalendarFixture.h"
#include "calendar/ChnCalendarUse.h"

namespace chncalendar::control_test {
namespace {

// Distinct colours, so the test sees which rule chose a cell's lower line.
constexpr TColor kPlainLunarDay = 0x000001;
constexpr TColor kFestival = 0x000002;
constexpr TColor kSolarTerm = 0x000003;
constexpr TColor kLunarFestival = 0x000004;
constexpr TColor kWeekday = 0x000005;
constexpr TColor kPureRed = 255;

struct ExpectedCell {
    int Day;
    const char* CellText;
    TColor CellColor;
};

struct MonthCase {
    const char* Name;
    int Year, Month, Day;
    int FirstRecord;   // the record of day 1
    int DayCount;
    std::vector<const char*> WeekNums;   // rows 1..6
    std::vector<ExpectedCell> Cells;
};

const MonthCase kMonthCases[] = {
    {"September2009", 2009, 9, 4, 3, 30,
     {"36", "37", "38", "39", "40", ""},
     {{4, "十六", kPlainLunarDay},
      {7, "白露", kSolarTerm},
      {10, "教师节", kFestival},
      {19, "八月", kPureRed},   // a lunar first day shows the month
      {23, "秋分", kSolarTerm}}},
    // Each row shows the ISO week of its Monday, not of its Sunday; a row without a
    // day of the month shows none.
    {"November2009StartsOnSunday", 2009, 11, 1, 1, 30,
     {"45", "46", "47", "48", "49", ""},
     {{1, "十五", kPlainLunarDay}}},
    {"March2026StartsOnSunday", 2026, 3, 31, 1, 31,
     {"10", "11", "12", "13", "14", ""},
     {{1, "十三", kPlainLunarDay}, {3, "元宵节", kLunarFestival}, {5, "惊蛰", kSolarTerm}, {8, "妇女节", kFestival}}},
    {"August2009StartsOnSaturday", 2009, 8, 31, 7, 31,
     {"31", "32", "33", "34", "35", "36"},
     {{1, "建军节", kFestival}, {7, "立秋", kSolarTerm}, {26, "七夕节", kLunarFestival}, {31, "十二", kPlainLunarDay}}},
    {"February2008LeapYear", 2008, 2, 29, 6, 29,
     {"5", "6", "7", "8", "9", ""},
     {{4, "立春", kSolarTerm},
      {6, "除夕", kLunarFestival},
      {7, "春节", kLunarFestival},   // a lunar first day under a lunar festival
      {14, "情人节", kFestival},
      {21, "元宵节", kLunarFestival}}},
    {"March2008LunarFirstDayUnderAFestival", 2008, 3, 8, 7, 31,
     {"9", "10", "11", "12", "13", "14"},
     {{8, "妇女节", kFestival}}},
    {"February2019SolarTermAndLunarFestival", 2019, 2, 19, 6, 28,
     {"5", "6", "7", "8", "9", ""},
     {{4, "除夕", kLunarFestival}, {19, "元宵节", kLunarFestival}}},
};

class CalendarMonthTest : public ChnCalendarTest, public ::testing::WithParamInterface<MonthCase> {
protected:
    void SetUp() override
    {
        CreateWindow();
        Calendar->setColorCnDate(kPlainLunarDay);
        Calendar->setColorHoliday(kFestival);
        Calendar->setColorLunarHolDay(kSolarTerm);
        Calendar->setColorCnHolDay(kLunarFestival);
        Calendar->setColorDate(kWeekday);
    }
};

TEST_P(CalendarMonthTest, FillsOneRecordPerDay)
{
    const MonthCase& Case = GetParam();
    // Another month first, so nothing is left over from window creation's month.
    Calendar->setDateTime(EncodeDate(2000, 1, 15));
    Calendar->setDateTime(EncodeDate(Case.Year, Case.Month, Case.Day));

    const int LastRecord = Case.FirstRecord + Case.DayCount - 1;
    for (int Record = 1; Record <= 37; ++Record) {
        const TcnDateInf& Cell = Probe.Day(Record);
        const bool InMonth = Record >= Case.FirstRecord && Record <= LastRecord;
        ASSERT_EQ(Cell.InMonth, InMonth) << Record;
        const bool Weekend = Record % 7 == 1 || Record % 7 == 0;
        EXPECT_EQ(Cell.DayColor, Weekend ? kPureRed : kWeekday) << Record;
        if (!InMonth) {
            EXPECT_TRUE(Cell.CellText.isEmpty()) << Record;
            continue;
        }
        const int Day = Record - Case.FirstRecord + 1;
        EXPECT_EQ(Cell.DayOfMonth, Day);
        EXPECT_EQ(Cell.DayText, QString::number(Day));
        EXPECT_FALSE(Cell.LunarDay.isEmpty()) << Day;
    }
    EXPECT_FALSE(Probe.Day(38).InMonth);
    EXPECT_FALSE(Probe.Day(39).InMonth);

    for (const ExpectedCell& Expected : Case.Cells) {
        const TcnDateInf& Cell = Probe.Day(Case.FirstRecord + Expected.Day - 1);
        EXPECT_EQ(Cell.CellText, QString::fromUtf8(Expected.CellText)) << Expected.Day;
        EXPECT_EQ(Cell.CellColor, Expected.CellColor) << Expected.Day;
    }
    for (int Row = 1; Row <= 6; ++Row)
        EXPECT_EQ(Probe.WeekNum(Row), QString::fromUtf8(Case.WeekNums[Row - 1])) << Row;

    // The grid's current cell is the selected day's.
    const int Selected = Case.FirstRecord + Case.Day - 1;
    EXPECT_EQ(GridCol(), (Selected - 1) % 7 + 1);
    EXPECT_EQ(GridRow(), (Selected - 1) / 7 + 1);
}

INSTANTIATE_TEST_SUITE_P(Months, CalendarMonthTest, ::testing::ValuesIn(kMonthCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The titles, the lunar-date properties, the information cells and the date line
// describe the selected day (here the calendar window's stored date).
TEST_F(ChnCalendarTest, TitlesAndInformationCellsDescribeTheSelectedDay)
{
    CreateWindow();
    Calendar->setDateTime(40060.27149178241);
    EXPECT_EQ(Probe.YearLabel()->Caption(), "2009");
    EXPECT_EQ(Probe.MonthLabel()->Caption(), "9");
    EXPECT_EQ(Probe.YearUpDown()->Position(), 2009);
    EXPECT_EQ(Probe.MonthUpDown()->Position(), 9);
    EXPECT_EQ(Calendar->CnMonth(), QString::fromUtf8("七月"));
    EXPECT_EQ(Calendar->CnDay(), QString::fromUtf8("十六"));
    EXPECT_EQ(Calendar->CnDate(), QString::fromUtf8("七月十六"));
    EXPECT_EQ(Probe.DateInfoLabel()->Caption(), QString::fromUtf8("2009-09-04 农历七月十六"));
    EXPECT_EQ(Probe.Day(icConstellation).DayText, QString::fromUtf8("处女"));
    EXPECT_EQ(Probe.Day(icYearStemBranch).DayText, QString::fromUtf8("己丑"));
    EXPECT_EQ(Probe.Day(icAnimal).DayText, QString::fromUtf8("牛年"));
    for (int Record : {icConstellation, icYearStemBranch, icAnimal})
        EXPECT_TRUE(Probe.Day(Record).InMonth) << Record;
}

// Before 1949 the date line names the era; from 1949 on it shows the date.
TEST_F(ChnCalendarTest, DateLineShowsTheEraBefore1949)
{
    CreateWindow();
    struct {
        int Year, Month, Day;
        bool Era;
    } const Cases[] = {{1948, 6, 1, true}, {1948, 12, 31, true}, {1949, 1, 1, false}, {1, 1, 1, true},
                       {2100, 12, 31, false}};
    for (const auto& Case : Cases) {
        const TDateTime Date = EncodeDate(Case.Year, Case.Month, Case.Day);
        Calendar->setDateTime(Date);
        TChnCal Facts;
        Facts.SetDate(Date);
        const QString Lunar = QString::fromUtf8(" 农历") + QString::fromStdString(Facts.FLunarMonthText) +
                              QString::fromStdString(Facts.FLunarDayText);
        const QString Expected =
            (Case.Era ? QString::fromStdString(Facts.FEraText) : QString::fromStdString(FormatYYYYMMDD(Date))) +
            Lunar;
        EXPECT_EQ(Probe.DateInfoLabel()->Caption(), Expected) << Case.Year;
    }
    Calendar->setDateTime(EncodeDate(1948, 6, 1));
    EXPECT_TRUE(Probe.DateInfoLabel()->Caption().startsWith(QString::fromUtf8("[近、现代]中华民国")));
}

// A date line longer than the control ends at its inner edge; the tooltip holds the
// whole text. A short one keeps its own width.
TEST_F(ChnCalendarTest, DateLineStaysInsideTheControl)
{
    Show();
    const QString Long = QString::fromUtf8("[元]仁宗 孛儿只斤·爱育黎拔力八达 皇庆2年 农历冬月廿九");
    const struct {
        int Year, Month, Day;
        int Width;
    } Cases[] = {{1313, 12, 25, 313}, {1313, 12, 25, 600}, {2009, 9, 4, 313}};
    for (const auto& Case : Cases) {
        Calendar->setWidth(Case.Width);
        Calendar->setDateTime(EncodeDate(Case.Year, Case.Month, Case.Day));
        TLabel* Line = Probe.DateInfoLabel();
        const int Whole = Line->TextExtent().width();
        const int Room = Case.Width - 2 - Line->x();
        SCOPED_TRACE(Case.Year);
        SCOPED_TRACE(Case.Width);
        EXPECT_LE(Line->geometry().right(), Case.Width - 3);
        EXPECT_EQ(Line->width(), std::min(Whole, Room));
        EXPECT_EQ(Line->toolTip(), Line->Caption());
        if (Case.Year == 1313)
            EXPECT_EQ(Line->Caption(), Long);
    }
}

}  // namespace
}  // namespace chncalendar::control_test
