// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Loading the calendar window's stored settings: the properties are applied in their
// stored order through the setters, the first layout creates the windows in the
// middle of loading (which sets the current moment), and the stored date applied
// later is the one that stays.
#include <map>
#include <set>

#include "ChnCalendarFixture.h"

namespace chncalendar::control_test {
namespace {

QVariant StoredFont(const char* Name, bool Bold)
{
    QFont Font(QString::fromUtf8(Name));
    Font.setPointSize(9);
    Font.setBold(Bold);
    return Font;
}

// The calendar window's stored properties of the control, in stored order: the
// construction values again, except the title, the date and its lunar texts; the
// properties equal to their default clause are not stored.
std::vector<std::pair<const char*, QVariant>> StoredProperties()
{
    const std::map<QByteArray, QVariant> Differing = {
        {"ShowTitle", true},
        {"DateTime", 40060.27149178241},
        {"CnDate", QString::fromUtf8("七月十六")},
        {"CnMonth", QString::fromUtf8("七月")},
        {"CnDay", QString::fromUtf8("十六")},
        {"FontDate", StoredFont("黑体", true)},
        {"FontCnDate", StoredFont("宋体", false)},
    };
    const std::set<QByteArray> NotStored = {"ShowBackYearMonth", "BackGround", "Stretch", "Transparent"};
    std::vector<std::pair<const char*, QVariant>> Stored;
    for (const auto& [Name, Value] : ConstructionValues()) {
        if (NotStored.count(Name))
            continue;
        const auto Found = Differing.find(Name);
        Stored.emplace_back(Name, Found != Differing.end() ? Found->second : Value);
    }
    return Stored;
}

TEST(CalendarLoadingTest, StoredDateWinsOverWindowCreation)
{
    QWidget Form;   // hidden throughout, as the calendar window is
    std::vector<TDateTime> Refills;
    bool HadMenusAtFirstRefill = false;
    TChnCalendar* Calendar = nullptr;
    {
        TLoadingScope Loading;
        Calendar = new TChnCalendar(&Form);
        Calendar->setObjectName("ChnCalendar1");
        Calendar->OnChange = [&](QObject*) {
            if (Refills.empty())
                HadMenusAtFirstRefill = TChnCalendarProbe{*Calendar}.YearMenu()->Items()->Count() == 24;
            Refills.push_back(Calendar->DateTime());
        };
        Calendar->setBounds(80, 80, 313, 253);
        for (const auto& [Name, Value] : StoredProperties()) {
            ASSERT_TRUE(Calendar->setProperty(Name, Value)) << Name;
            if (QByteArray(Name) == "ShowTitle") {
                EXPECT_TRUE(Calendar->HandleAllocated()) << "the first layout creates the window";
            }
        }
    }
    TChnCalendarProbe Probe{*Calendar};
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Calendar->DateTime(), 40060.27149178241);
    EXPECT_EQ(Calendar->CnDate(), QString::fromUtf8("七月十六"));
    EXPECT_TRUE(Calendar->ShowTitle());
    EXPECT_EQ(Probe.DateInfoLabel()->Caption(), QString::fromUtf8("2009-09-04 农历七月十六"));
    EXPECT_EQ(Probe.Grid()->geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(ColumnWidths(*Probe.Grid()), (std::vector<int>{6, 40, 40, 40, 40, 40, 40, 40, 12}));

    // Window creation set the current moment (menus already built), the five day-cell
    // colours refilled that month, and the stored date came last.
    ASSERT_EQ(Refills.size(), 7u);
    EXPECT_TRUE(HadMenusAtFirstRefill);
    EXPECT_GT(Refills.front(), 40060.27149178241);
    EXPECT_EQ(Refills.back(), 40060.27149178241);
    EXPECT_EQ(Probe.Grid()->Col(), 6);
    EXPECT_EQ(Probe.Grid()->Row(), 1);
}

}  // namespace
}  // namespace chncalendar::control_test
