// Loading the calendar window's stored settings: the properties are applied in their
// stored order through the setters, the first layout creates the windows in the
// middle of loading (which sets the current moment), and the stored date applied
// later is the one that stays.
#include "CalendarModelFixture.h"

namespace calendar_model_test {
namespace {

// The calendar window's stored properties of the control, in stored order.
const std::vector<std::pair<const char*, QVariant>> kStoredProperties = {
    {"ShowTitle", true},
    {"ShowWeekNum", false},
    {"ShowFrame", true},
    {"ShowWeekNumLine", true},
    {"HideSelection", false},
    {"FontDateCharset", 1},
    {"FontDateColor", int(clWindowText)},
    {"FontDate", QVariant()},   // 黑体, 9 points, bold: built in the test
    {"FontCnDateCharset", 134},
    {"FontCnDateColor", 15658734},
    {"FontCnDate", QVariant()},   // 宋体, 9 points
    {"ColorTitleWeekLine", 12961221},
    {"ColorTitleWeekEnd", int(clRed)},
    {"ColorTitleWeek", 5197647},
    {"ColorCnDate", int(clGreen)},
    {"ColorDate", 5197647},
    {"ColorHoliday", 33023},
    {"ColorLunarHolDay", 16733011},
    {"ColorCnHolDay", 33023},
    {"ColorSelectedStart", 5484032},
    {"ColorSelectedEnd", 6673664},
    {"ColorSelectedFrame", 4625152},
    {"ColorWeekNum", int(clGray)},
    {"ColorShowFrame", int(clGray)},
    {"ColorBackYear", 14543103},
    {"ColorBackMonth", 15461355},
    {"ColorTitleToday", int(clBlue)},
    {"ColorTitleMonth", 12615808},
    {"ColorTitleYear", int(clBlue)},
    {"ColorTitleSelected", int(clGray)},
    {"ColorTitleConstellation", int(clBlack)},
    {"ColorTitleAnimalsYear", int(clBlack)},
    {"DateTime", 40060.27149178241},
    {"CnDate", QString::fromUtf8("七月十六")},
    {"CnMonth", QString::fromUtf8("七月")},
    {"CnDay", QString::fromUtf8("十六")},
    {"Center", false},
    {"AlphaBlend", 50},
};

QVariant StoredFont(const char* Name, bool Bold)
{
    QFont Font(QString::fromUtf8(Name));
    Font.setPointSize(9);
    Font.setBold(Bold);
    return Font;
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
        Calendar->SetBounds(80, 80, 313, 253);
        for (const auto& [Name, Value] : kStoredProperties) {
            QVariant Applied = Value;
            if (QByteArray(Name) == "FontDate")
                Applied = StoredFont("黑体", true);
            else if (QByteArray(Name) == "FontCnDate")
                Applied = StoredFont("宋体", false);
            ASSERT_TRUE(Calendar->setProperty(Name, Applied)) << Name;
            if (QByteArray(Name) == "ShowTitle")
                EXPECT_TRUE(Calendar->HandleAllocated()) << "the first layout creates the window";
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
}  // namespace calendar_model_test
