// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The month and year menus built at window creation: every item's caption, name, tag,
// handler and default mark, the separators, and the two kinds of year submenu.
#include <QDate>
#include <QLocale>

#include "ChnCalendarFixture.h"

namespace chncalendar::control_test {
namespace {

struct ItemSpec {
    QString Caption;
    QString Name;
    int Tag;
    bool Clicks;
    int SubItems;
};

void ExpectItem(const TMenuItem* Item, const ItemSpec& Want)
{
    ASSERT_NE(Item, nullptr) << Want.Name.toStdString();
    EXPECT_EQ(Item->Caption(), Want.Caption);
    EXPECT_EQ(Item->Name(), Want.Name);
    EXPECT_EQ(Item->Tag(), Want.Tag) << Want.Name.toStdString();
    EXPECT_EQ(bool(Item->OnClick), Want.Clicks) << Want.Name.toStdString();
    EXPECT_EQ(Item->Count(), Want.SubItems) << Want.Name.toStdString();
    EXPECT_TRUE(Item->Enabled());
    EXPECT_FALSE(Item->Checked());
}

QString Number(int Value)
{
    return QString::number(Value);
}

TEST_F(ChnCalendarTest, MenusAreEmptyUntilTheWindowExists)
{
    EXPECT_EQ(Probe.MonthMenu()->Items()->Count(), 0);
    EXPECT_EQ(Probe.YearMenu()->Items()->Count(), 0);
}

TEST_F(ChnCalendarTest, MonthMenuOffersTodayAndTheTwelveMonthsInChineseInAnyLocale)
{
    const ScopedDefaultLocale English(QLocale(QLocale::English, QLocale::UnitedStates));
    CreateWindow();
    const TMenuItem* Root = Probe.MonthMenu()->Items();
    ASSERT_EQ(Root->Count(), 14);
    ExpectItem(Root->Items(0), {QString::fromUtf8("今日"), "MenuMonth_ToDay", 0, true, 0});
    EXPECT_TRUE(Root->Items(0)->Default());
    ExpectItem(Root->Items(1), {"-", "MenuMonth_ToDay_", 0, false, 0});
    for (int Month = 1; Month <= 12; ++Month) {
        const QString Caption = QLocale(QLocale::Chinese, QLocale::China).toString(QDate(2004, Month, 1), "MMMM");
        ExpectItem(Root->Items(Month + 1), {Caption, "MenuMonth_" + Number(Month - 1), Month, true, 0});
        EXPECT_FALSE(Root->Items(Month + 1)->Default());
    }
    EXPECT_EQ(Root->Items(2)->Caption(), QString::fromUtf8("一月"));
    EXPECT_EQ(Probe.MonthMenu()->AutoHotkeys(), maManual);
}

TEST_F(ChnCalendarTest, YearMenuOffersCenturiesAndDecades)
{
    CreateWindow();
    const TMenuItem* Root = Probe.YearMenu()->Items();
    ASSERT_EQ(Root->Count(), 24);
    ExpectItem(Root->Items(0), {QString::fromUtf8("今日"), "MenuYear_ToDay", 0, true, 0});
    EXPECT_TRUE(Root->Items(0)->Default());
    ExpectItem(Root->Items(1), {"-", "MenuYear_ToDay_1", 0, false, 0});
    ExpectItem(Root->Items(2), {QString::fromUtf8("历史日期"), "MenuYear_History", 0, false, 19});
    ExpectItem(Root->Items(3), {"-", "MenuYear_ToDay_2", 0, false, 0});

    const TMenuItem* History = Root->Items(2);
    for (int Index = 0; Index < 19; ++Index) {
        const int Century = 10 + 100 * Index;
        const TMenuItem* CenturyItem = History->Items(Index);
        ExpectItem(CenturyItem, {Number(Century - 10), "MenuYear_History_" + Number(Century), 0, false, 10});
        for (int Step = 0; Step < 10; ++Step) {
            const int Year = Century + 10 * Step;
            ExpectItem(CenturyItem->Items(Step), {Number(Year), "MenuYear_History_" + Number(Year), Year, true, 0});
        }
    }
    EXPECT_EQ(History->Items(18)->Caption(), "1800");
    EXPECT_EQ(History->Items(18)->Items(9)->Tag(), 1900);

    for (int Index = 0; Index < 20; ++Index) {
        const int Decade = 1900 + 10 * Index;
        const TMenuItem* DecadeItem = Root->Items(4 + Index);
        ExpectItem(DecadeItem, {Number(Decade), "MenuYear_" + Number(Decade), 0, false, 10});
        for (int Year = Decade; Year <= Decade + 9; ++Year)
            ExpectItem(DecadeItem->Items(Year - Decade), {Number(Year), "MenuYear_" + Number(Year), Year, true, 0});
    }
    EXPECT_EQ(Probe.YearMenu()->AutoHotkeys(), maManual);
}

// A window created again builds the menus afresh instead of adding to them.
TEST_F(ChnCalendarTest, MenusDoNotGrowWhenTheWindowIsCreatedAgain)
{
    CreateWindow();
    Probe.CreateWindow();
    EXPECT_EQ(Probe.MonthMenu()->Items()->Count(), 14);
    EXPECT_EQ(Probe.YearMenu()->Items()->Count(), 24);
    EXPECT_EQ(Probe.YearMenu()->Items()->Items(2)->Count(), 19);
}

}  // namespace
}  // namespace chncalendar::control_test
