// The calendar control's published properties: their names, order and construction
// values, what each write refreshes, and values far from the usual ones.
#include <QMetaProperty>
#include <QPixmap>

#include <climits>

#include "CalendarModelFixture.h"

namespace calendar_model_test {
namespace {


TEST_F(CalendarModelTest, PublishesItsPropertiesInOrderWithTheirConstructionValues)
{
    const QMetaObject& Meta = TChnCalendar::staticMetaObject;
    ASSERT_GE(Meta.propertyCount() - Meta.propertyOffset(), int(ConstructionValues().size()));
    for (size_t Index = 0; Index < ConstructionValues().size(); ++Index) {
        const auto& [Name, Value] = ConstructionValues()[Index];
        const QMetaProperty Property = Meta.property(Meta.propertyOffset() + int(Index));
        EXPECT_STREQ(Property.name(), Name);
        EXPECT_TRUE(Property.isWritable()) << Name;
        if (Value.isValid()) {
            QVariant Actual = Calendar->property(Name);
            ASSERT_TRUE(Actual.convert(Value.metaType())) << Name;
            EXPECT_EQ(Actual, Value) << Name;
        }
    }
    EXPECT_TRUE(Calendar->BackGround().isNull());
    EXPECT_EQ(Calendar->width(), 313);
    EXPECT_EQ(Calendar->height(), 253);
}

TEST_F(CalendarModelTest, FontsStartAsTheCellFonts)
{
    const QFont Date = Calendar->FontDate();
    EXPECT_EQ(Date.family(), QString::fromUtf8("黑体"));
    EXPECT_TRUE(Date.bold());
    EXPECT_EQ(Date.pixelSize(), 12);   // 9 points at 96 dpi
    const QFont CnDate = Calendar->FontCnDate();
    EXPECT_EQ(CnDate.family(), QString::fromUtf8("宋体"));
    EXPECT_FALSE(CnDate.bold());
    EXPECT_EQ(CnDate.pixelSize(), 12);
}

// What one property write refreshes: the month refill, the backdrop, an immediate
// grid repaint, an invalidate of the control.
struct RefreshCase {
    const char* Property;
    QVariant Value;
    int FillMonth;
    int Render;
    int GridRepaint;
    int Invalidate;
};

QFont SomeFont()
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setPixelSize(15);
    return Font;
}

const RefreshCase kRefreshCases[] = {
    {"ShowTitle", true, 0, 1, 1, 0},
    {"ShowWeekNum", true, 0, 0, 1, 0},
    {"ShowWeekNum", false, 0, 0, 0, 0},   // the value it already has
    {"ShowFrame", false, 0, 1, 0, 1},
    {"ShowBackYearMonth", false, 0, 1, 0, 1},
    {"ShowWeekNumLine", false, 0, 0, 1, 0},
    {"HideSelection", true, 0, 0, 0, 0},
    {"FontDateCharset", 134, 0, 0, 1, 0},
    {"FontDateColor", 0x123456, 0, 0, 1, 0},
    {"FontDate", SomeFont(), 0, 0, 2, 0},   // the font's own notification, then the write's
    {"FontCnDateCharset", 1, 0, 0, 1, 0},
    {"FontCnDateColor", 0x123456, 0, 0, 1, 0},
    {"FontCnDate", SomeFont(), 0, 0, 2, 0},
    {"ColorTitleWeekLine", 0x123456, 0, 0, 1, 0},
    {"ColorTitleWeekEnd", 0x123456, 0, 0, 1, 0},
    {"ColorTitleWeek", 0x123456, 0, 0, 1, 0},
    {"ColorCnDate", 0x123456, 1, 1, 1, 0},   // the refill renders and repaints
    {"ColorDate", 0x123456, 1, 1, 1, 0},
    {"ColorHoliday", 0x123456, 1, 1, 1, 0},
    {"ColorLunarHolDay", 0x123456, 1, 1, 1, 0},
    {"ColorCnHolDay", 0x123456, 1, 1, 1, 0},
    {"ColorSelectedStart", 0x123456, 0, 0, 1, 0},
    {"ColorSelectedEnd", 0x123456, 0, 0, 1, 0},
    {"ColorSelectedFrame", 0x123456, 0, 0, 1, 0},
    {"ColorWeekNum", 0x123456, 0, 0, 0, 0},   // week numbers are off
    {"ColorShowFrame", 0x123456, 0, 1, 0, 1},   // the frame is on
    {"ColorBackYear", 0x123456, 0, 1, 0, 1},
    {"ColorBackMonth", 0x123456, 0, 1, 0, 1},
    {"ColorTitleToday", 0x123456, 0, 0, 0, 0},   // the label repaints itself
    {"ColorTitleMonth", 0x123456, 0, 0, 0, 0},
    {"ColorTitleYear", 0x123456, 0, 0, 0, 0},
    {"ColorTitleSelected", 0x123456, 0, 0, 0, 0},
    {"ColorTitleConstellation", 0x123456, 0, 0, 0, 0},
    {"ColorTitleAnimalsYear", 0x123456, 0, 0, 0, 0},
    {"DateTime", 40000.5, 1, 1, 1, 0},
    {"CnDate", QStringLiteral("x"), 0, 0, 0, 0},
    {"CnMonth", QStringLiteral("x"), 0, 0, 0, 0},
    {"CnDay", QStringLiteral("x"), 0, 0, 0, 0},
    {"BackGround", QVariant(), 0, 1, 0, 1},   // a picture, made once the application exists
    {"Center", true, 0, 1, 0, 1},
    {"Stretch", true, 0, 1, 0, 1},
    {"Transparent", true, 0, 1, 0, 1},
    {"AlphaBlend", 70, 0, 1, 0, 1},
};

class CalendarRefreshTest : public CalendarModelTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(CalendarRefreshTest, WriteRefreshesWhatDependsOnIt)
{
    const RefreshCase& Case = GetParam();
    ShowDate(2009, 9, 4);
    int Changes = 0;
    Calendar->OnChange = [&](QObject*) { ++Changes; };

    const QVariant Value = Case.Value.isValid() ? Case.Value : QVariant(QPixmap(8, 8));
    ASSERT_TRUE(Calendar->setProperty(Case.Property, Value));
    EXPECT_EQ(Probe.FillMonthCount(), Case.FillMonth);
    EXPECT_EQ(Changes, Case.FillMonth);
    EXPECT_EQ(Probe.RenderCount(), Case.Render);
    EXPECT_EQ(Probe.GridRepaintCount(), Case.GridRepaint);
    EXPECT_EQ(Probe.InvalidateCount(), Case.Invalidate);

    QVariant Stored = Calendar->property(Case.Property);
    if (Case.Value.isValid()) {
        ASSERT_TRUE(Stored.convert(Case.Value.metaType()));
        EXPECT_EQ(Stored, Case.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(Properties, CalendarRefreshTest, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& Info) {
                             return std::string(Info.param.Property) + "_" + std::to_string(Info.index);
                         });

TEST_F(CalendarModelTest, RefreshesThatDependOnAnotherSetting)
{
    ShowDate(2009, 9, 4);
    Calendar->setShowWeekNum(true);
    Probe.ResetCounts();
    Calendar->setColorWeekNum(clRed);
    EXPECT_EQ(Probe.GridRepaintCount(), 1);

    Calendar->setShowFrame(false);
    Probe.ResetCounts();
    Calendar->setColorShowFrame(clRed);
    EXPECT_EQ(Calendar->ColorShowFrame(), clRed);
    EXPECT_EQ(Probe.RenderCount(), 0);
    EXPECT_EQ(Probe.InvalidateCount(), 0);

    // In a designer the day-cell colours are only stored.
    Calendar->SetComponentState(csDesigning);
    Probe.ResetCounts();
    Calendar->setColorDate(clRed);
    EXPECT_EQ(Probe.FillMonthCount(), 0);
    EXPECT_EQ(Calendar->ColorDate(), clRed);
}

// The day-number colour is baked into the records, so a new ColorDate recolours the
// weekdays at once and leaves the weekend pure red.
TEST_F(CalendarModelTest, ColorDateRecoloursTheWeekdayNumbers)
{
    ShowDate(2009, 9, 4);
    Calendar->setColorDate(0x123456);
    EXPECT_EQ(Probe.Day(RecordOfCell(4, 1)).DayColor, 0x123456);   // Wednesday 2 September
    EXPECT_EQ(Probe.Day(RecordOfCell(1, 2)).DayColor, 255);        // Sunday 6 September
    EXPECT_EQ(Probe.Day(RecordOfCell(7, 1)).DayColor, 255);        // Saturday 5 September
}

// A font given in points (as a .ui file stores it) gets its size at 96 dpi.
TEST_F(CalendarModelTest, FontsInPointsTakeTheirSizeAt96Dpi)
{
    QFont Stored(QString::fromUtf8("黑体"));
    Stored.setPointSize(9);
    Calendar->setFontDate(Stored);
    EXPECT_EQ(Calendar->FontDate().pixelSize(), 12);
    Stored.setPointSize(24);
    Calendar->setFontCnDate(Stored);
    EXPECT_EQ(Calendar->FontCnDate().pixelSize(), 32);
}

TEST_F(CalendarModelTest, TitleColoursLiveInTheLabels)
{
    Calendar->setColorTitleToday(0x010203);
    Calendar->setColorTitleMonth(0x040506);
    Calendar->setColorTitleYear(0x070809);
    Calendar->setColorTitleSelected(clHighlight);
    EXPECT_EQ(Probe.TodayLabel()->FontColor(), 0x010203);
    EXPECT_EQ(Probe.MonthLabel()->FontColor(), 0x040506);
    EXPECT_EQ(Probe.YearLabel()->FontColor(), 0x070809);
    EXPECT_EQ(Probe.DateInfoLabel()->FontColor(), clHighlight);
    EXPECT_EQ(Calendar->ColorTitleSelected(), clHighlight);
}

// Any colour (system colours, clNone, out-of-table values) and any AlphaBlend byte is
// stored as given and the control still renders and paints.
TEST_F(CalendarModelTest, AnyColourAndAlphaBlendIsAccepted)
{
    Show();
    Calendar->setShowWeekNum(true);
    QPixmap Picture(40, 30);
    Picture.fill(Qt::darkCyan);
    Calendar->setBackGround(Picture);
    const int Colours[] = {0, clWhite, clHighlight, clBtnFace, clInactiveCaptionText, SystemColor(255),
                           clNone, clDefault, -1, INT_MIN, INT_MAX, 0x7F123456};
    const QMetaObject& Meta = TChnCalendar::staticMetaObject;
    for (int Colour : Colours) {
        for (int Index = Meta.propertyOffset(); Index < Meta.propertyCount(); ++Index) {
            const QMetaProperty Property = Meta.property(Index);
            if (QByteArray(Property.name()).startsWith("Color")) {
                ASSERT_TRUE(Property.write(Calendar, Colour)) << Property.name();
                EXPECT_EQ(Property.read(Calendar).toInt(), Colour) << Property.name();
            }
        }
        Calendar->grab();
    }
    for (int Alpha = 0; Alpha <= 255; Alpha += 15) {
        Calendar->setAlphaBlend(static_cast<uchar>(Alpha));
        EXPECT_EQ(Calendar->AlphaBlend(), Alpha);
    }
    Calendar->setAlphaBlend(255);
    Calendar->grab();
}

}  // namespace
}  // namespace calendar_model_test
