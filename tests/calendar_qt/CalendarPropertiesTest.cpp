// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The calendar control's published properties: their names, order and construction
// values, what each write refreshes, and values far from the usual ones.
#include <QMetaProperty>
#include <QPixmap>

#include <climits>

#include "ChnCalendarFixture.h"
#include "platform/qt/VisualStyle.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace chncalendar::control_test {
namespace {


TEST_F(ChnCalendarTest, PublishesItsPropertiesInOrderWithTheirConstructionValues)
{
    const QMetaObject& Meta = TChnCalendar::staticMetaObject;
    ASSERT_GE(Meta.propertyCount() - Meta.propertyOffset(), int(ConstructionValues().size()));
    for (size_t Index = 0; Index < ConstructionValues().size(); ++Index) {
        const auto& [Name, Value] = ConstructionValues()[Index];
        const QMetaProperty Property = Meta.property(Meta.propertyOffset() + int(Index));
        EXPECT_STREQ(Property.name(), Name);
        EXPECT_TRUE(Property.isWritable()) << Name;
        if (Value.isValid()) {
            const QVariant Actual = Calendar->property(Name);
            EXPECT_EQ(Actual, AsRead(Value, Actual)) << Name;
        }
    }
    EXPECT_TRUE(Calendar->BackGround().isNull());
    EXPECT_EQ(Calendar->width(), 313);
    EXPECT_EQ(Calendar->height(), 253);
}

TEST_F(ChnCalendarTest, FontsStartAsTheCellFonts)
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

// What one property write shows: the month refilled (OnChange), the backdrop's
// pixels changed, the grid's day cells drawn at once (OnDrawDateCell during the
// write), the control painted at the next pass of the event loop.
struct RefreshCase {
    const char* Property;
    QVariant Value;
    bool Refill;
    bool BackdropChanges;
    bool GridDrawsAtOnce;
    bool ControlPaints;
};

QFont SomeFont()
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setPixelSize(15);
    return Font;
}

QPixmap Filled(int Width, int Height, Qt::GlobalColor Colour)
{
    QPixmap Picture(Width, Height);
    Picture.fill(Colour);
    return Picture;
}

// The control starts on the date of ShowDate with a small picture, so that the
// picture's settings change pixels; week numbers off, frame on.
const RefreshCase kRefreshCases[] = {
    {"ShowTitle", true, false, false, true, false},   // the value it has: laid out anew
    {"ShowWeekNum", true, false, false, true, false},
    {"ShowWeekNum", false, false, false, false, false},   // the value it already has
    {"ShowFrame", false, false, true, false, true},
    {"ShowBackYearMonth", false, false, true, false, true},
    {"ShowWeekNumLine", false, false, false, true, false},
    {"HideSelection", true, false, false, false, false},
    {"FontDateCharset", 134, false, false, true, false},
    {"FontDateColor", 0x123456, false, false, true, false},
    {"FontDate", SomeFont(), false, false, true, false},
    {"FontCnDateCharset", 1, false, false, true, false},
    {"FontCnDateColor", 0x123456, false, false, true, false},
    {"FontCnDate", SomeFont(), false, false, true, false},
    {"ColorTitleWeekLine", 0x123456, false, false, true, false},
    {"ColorTitleWeekEnd", 0x123456, false, false, true, false},
    {"ColorTitleWeek", 0x123456, false, false, true, false},
    {"ColorCnDate", 0x123456, true, false, true, false},   // the refill redraws the grid
    {"ColorDate", 0x123456, true, false, true, false},
    {"ColorHoliday", 0x123456, true, false, true, false},
    {"ColorLunarHolDay", 0x123456, true, false, true, false},
    {"ColorCnHolDay", 0x123456, true, false, true, false},
    {"ColorSelectedStart", 0x123456, false, false, true, false},
    {"ColorSelectedEnd", 0x123456, false, false, true, false},
    {"ColorSelectedFrame", 0x123456, false, false, true, false},
    {"ColorWeekNum", 0x123456, false, false, false, false},   // week numbers are off
    {"ColorShowFrame", 0x123456, false, true, false, true},   // the frame is on
    {"ColorBackYear", 0x123456, false, true, false, true},
    {"ColorBackMonth", 0x123456, false, true, false, true},
    {"ColorTitleToday", 0x123456, false, false, false, true},   // the label repaints, and what lies under it
    {"ColorTitleMonth", 0x123456, false, false, false, true},
    {"ColorTitleYear", 0x123456, false, false, false, true},
    {"ColorTitleSelected", 0x123456, false, false, false, true},
    {"ColorTitleConstellation", 0x123456, false, false, false, false},
    {"ColorTitleAnimalsYear", 0x123456, false, false, false, false},
    {"DateTime", 40000.5, true, true, true, false},
    {"CnDate", QStringLiteral("x"), false, false, false, false},
    {"CnMonth", QStringLiteral("x"), false, false, false, false},
    {"CnDay", QStringLiteral("x"), false, false, false, false},
    {"BackGround", QVariant(), false, true, false, true},   // another picture, made once the application exists
    {"Center", true, false, true, false, true},
    {"Stretch", true, false, true, false, true},
    {"Transparent", true, false, false, false, true},   // drawn the same, but painted anew
    {"AlphaBlend", 70, false, true, false, true},
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* Widget) { Widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

// Without visual styles, so that the frame is drawn in its colour.
class CalendarRefreshTest : public ChnCalendarTest, public ::testing::WithParamInterface<RefreshCase> {
protected:
    void SetUp() override { ForceVisualStyles(false); }
    void TearDown() override { ForceVisualStyles(std::nullopt); }
};

TEST_P(CalendarRefreshTest, WriteShowsWhatDependsOnIt)
{
    const RefreshCase& Case = GetParam();
    Show();
    Calendar->setBackGround(Filled(40, 30, Qt::darkCyan));
    ShowDate(2009, 9, 4);
    QApplication::processEvents();
    int Changes = 0, DrawnCells = 0;
    Calendar->OnChange = [&](QObject*) { ++Changes; };
    Calendar->OnDrawDateCell = [&](auto&&...) { ++DrawnCells; };
    // The reference is rendered here, in the state the write starts from.
    TChnCalendarProbe::RenderBackground(*Calendar);
    const QImage Backdrop = TChnCalendarProbe::BackBitmap(*Calendar).Image().copy();

    const QVariant Value = Case.Value.isValid() ? Case.Value : QVariant(Filled(8, 8, Qt::red));
    ASSERT_TRUE(Calendar->setProperty(Case.Property, Value));
    EXPECT_EQ(Changes, int(Case.Refill));
    EXPECT_EQ(TChnCalendarProbe::BackBitmap(*Calendar).Image() != Backdrop, Case.BackdropChanges);
    EXPECT_EQ(DrawnCells > 0, Case.GridDrawsAtOnce);
    PaintCounter ControlPaints(Calendar);
    QApplication::processEvents();
    EXPECT_EQ(ControlPaints.Paints > 0, Case.ControlPaints);

    const QVariant Stored = Calendar->property(Case.Property);
    if (Case.Value.isValid()) {
        EXPECT_EQ(Stored, AsRead(Case.Value, Stored));
    }
}

INSTANTIATE_TEST_SUITE_P(Properties, CalendarRefreshTest, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& Info) {
                             return std::string(Info.param.Property) + "_" + std::to_string(Info.index);
                         });

TEST_F(ChnCalendarTest, RefreshesThatDependOnAnotherSetting)
{
    Show();
    ShowDate(2009, 9, 4);
    int DrawnCells = 0, Changes = 0;
    Calendar->OnDrawDateCell = [&](auto&&...) { ++DrawnCells; };
    Calendar->OnChange = [&](QObject*) { ++Changes; };
    Calendar->setShowWeekNum(true);
    DrawnCells = 0;
    Calendar->setColorWeekNum(clRed);
    EXPECT_GT(DrawnCells, 0) << "shown week numbers redraw the grid";

    Calendar->setShowFrame(false);
    const QImage Backdrop = TChnCalendarProbe::BackBitmap(*Calendar).Image().copy();
    Calendar->setColorShowFrame(clRed);
    EXPECT_EQ(Calendar->ColorShowFrame(), clRed);
    EXPECT_EQ(TChnCalendarProbe::BackBitmap(*Calendar).Image(), Backdrop);

    // In a designer the day-cell colours are only stored.
    Calendar->setComponentState(csDesigning);
    Calendar->setColorDate(clRed);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Calendar->ColorDate(), clRed);
}

// The day-number colour is baked into the records, so a new ColorDate recolours the
// weekdays at once and leaves the weekend pure red.
TEST_F(ChnCalendarTest, ColorDateRecoloursTheWeekdayNumbers)
{
    ShowDate(2009, 9, 4);
    Calendar->setColorDate(0x123456);
    EXPECT_EQ(Probe.Day(RecordOfCell(4, 1)).DayColor, 0x123456);   // Wednesday 2 September
    EXPECT_EQ(Probe.Day(RecordOfCell(1, 2)).DayColor, 255);        // Sunday 6 September
    EXPECT_EQ(Probe.Day(RecordOfCell(7, 1)).DayColor, 255);        // Saturday 5 September
}

// A font given in points (as a .ui file stores it) gets its size at 96 dpi.
TEST_F(ChnCalendarTest, FontsInPointsTakeTheirSizeAt96Dpi)
{
    QFont Stored(QString::fromUtf8("黑体"));
    Stored.setPointSize(9);
    Calendar->setFontDate(Stored);
    EXPECT_EQ(Calendar->FontDate().pixelSize(), 12);
    Stored.setPointSize(24);
    Calendar->setFontCnDate(Stored);
    EXPECT_EQ(Calendar->FontCnDate().pixelSize(), 32);
}

TEST_F(ChnCalendarTest, TitleColoursLiveInTheLabels)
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
TEST_F(ChnCalendarTest, AnyColourAndAlphaBlendIsAccepted)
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
                EXPECT_EQ(Property.read(Calendar), QVariant(ToQColor(Colour))) << Property.name();
            }
        }
        EXPECT_EQ(Calendar->ColorHoliday(), Colour) << "stored as given, a system colour too";
        EXPECT_EQ(Calendar->ColorTitleToday(), Colour);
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
}  // namespace chncalendar::control_test
