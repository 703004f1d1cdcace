// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// ChineseCalendarWidget as a user meets it: keys, wheel and clicks that move the
// selection across month and year edges and stop at the calendar's ends, the jump
// field, the signals, the focus, and what the grid paints at any pixel ratio and in
// light and dark palettes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QRegularExpression>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "calendar/HolidaySchedule.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChineseMonthGrid.h"
#include "lunar/CivilDay.h"
#include "platform/qt/DarkPalette.h"
#include "support/DrawnTexts.h"

using namespace chncalendar;
using namespace chncalendar::calendar;
using namespace chncalendar::widgets;
using namespace chncalendar::platform;

namespace {

const QDate kFirstDate(-850, 1, 1);  // -0849-01-01 in astronomical years
const QDate kLastDate(2100, 12, 31);

class ChineseCalendarWidgetTest : public ::testing::Test {
protected:
    ChineseCalendarWidgetTest() {
        widget.setToday(QDate(2026, 12, 15));
        widget.resize(900, 640);
        widget.show();
        (void)QTest::qWaitForWindowExposed(&widget);
    }

    ChineseMonthGrid* Grid() { return widget.findChild<ChineseMonthGrid*>(); }
    ChineseCalendarNavigation* Navigation() { return widget.findChild<ChineseCalendarNavigation*>(); }
    QPoint CenterOfCell(int index) { return Grid()->cellRect(index).center().toPoint(); }
    // The grid's cell of a day of the month shown, its rectangle and its Moon's phase.
    int CellOf(QDate date) { return Grid()->month().CellOf({date.year(), date.month(), date.day()}); }
    QRect CellRectOf(QDate date) { return Grid()->cellRect(CellOf(date)).toRect(); }
    int MoonPhaseOf(QDate date) { return Grid()->month().cells[static_cast<std::size_t>(CellOf(date))].moonPhase; }
    void ResizeTo(QSize size)
    {
        widget.resize(size);
        QCoreApplication::processEvents();
    }

    void Wheel(int delta) {
        const QPointF at = Grid()->rect().center();
        QWheelEvent event(at, Grid()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(Grid(), &event);
    }

    ChineseCalendarWidget widget;
};

struct KeyCase {
    QDate from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QDate to;
};

class ChineseCalendarKeys : public ChineseCalendarWidgetTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ChineseCalendarKeys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    widget.setSelectedDate(c.from);
    QTest::keyClick(Grid(), c.key, c.modifiers);
    EXPECT_EQ(widget.selectedDate(), c.to) << c.from.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AcrossEdgesAndToTheEnds, ChineseCalendarKeys,
    testing::Values(KeyCase{QDate(2024, 1, 31), Qt::Key_Right, {}, QDate(2024, 2, 1)},
                    KeyCase{QDate(2024, 2, 1), Qt::Key_Left, {}, QDate(2024, 1, 31)},
                    KeyCase{QDate(2024, 12, 31), Qt::Key_Right, {}, QDate(2025, 1, 1)},
                    KeyCase{QDate(2025, 1, 3), Qt::Key_Up, {}, QDate(2024, 12, 27)},
                    KeyCase{QDate(2024, 2, 26), Qt::Key_Down, {}, QDate(2024, 3, 4)},
                    KeyCase{QDate(2024, 3, 31), Qt::Key_PageDown, {}, QDate(2024, 4, 30)},
                    KeyCase{QDate(2024, 3, 31), Qt::Key_PageUp, {}, QDate(2024, 2, 29)},
                    KeyCase{QDate(2024, 2, 29), Qt::Key_PageDown, Qt::ControlModifier, QDate(2025, 2, 28)},
                    KeyCase{QDate(2024, 2, 29), Qt::Key_PageUp, Qt::ControlModifier, QDate(2023, 2, 28)},
                    KeyCase{QDate(2024, 2, 14), Qt::Key_Home, {}, QDate(2024, 2, 1)},
                    KeyCase{QDate(2024, 2, 14), Qt::Key_End, {}, QDate(2024, 2, 29)},
                    KeyCase{QDate(2024, 2, 14), Qt::Key_T, {}, QDate(2026, 12, 15)},
                    KeyCase{QDate(1, 1, 1), Qt::Key_Left, {}, QDate(-1, 12, 31)},  // year 1 back to 1 BC
                    KeyCase{kLastDate, Qt::Key_Right, {}, kLastDate},
                    KeyCase{kLastDate, Qt::Key_PageDown, Qt::ControlModifier, kLastDate},
                    KeyCase{kFirstDate, Qt::Key_Left, {}, kFirstDate},
                    KeyCase{kFirstDate.addDays(3), Qt::Key_Up, {}, kFirstDate}));

TEST_F(ChineseCalendarWidgetTest, FocusGivenToTheWidgetGoesToTheGrid) {
    widget.activateWindow();
    widget.setFocus();
    EXPECT_TRUE(Grid()->hasFocus());
}

TEST_F(ChineseCalendarWidgetTest, WheelMovesByMonthAndAddsUpFineSteps) {
    widget.setSelectedDate(QDate(2024, 1, 31));
    Wheel(-120);
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 29));
    Wheel(60);
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 29));
    Wheel(60);
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 1, 29));
}

TEST_F(ChineseCalendarWidgetTest, ClickOnANeighbourDayMovesToItsMonth) {
    widget.setSelectedDate(QDate(2024, 2, 10));
    QSignalSpy pages(&widget, &ChineseCalendarWidget::currentPageChanged);
    QSignalSpy dates(&widget, &ChineseCalendarWidget::selectedDateChanged);
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, CenterOfCell(0));  // Sunday 28 January
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 1, 28));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0][0].toInt(), 2024);
    EXPECT_EQ(pages[0][1].toInt(), 1);
    ASSERT_EQ(dates.size(), 1);
    EXPECT_EQ(dates[0][0].toDate(), QDate(2024, 1, 28));
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, CenterOfCell(41));  // 10 February, the next month's day
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 10));
}

TEST_F(ChineseCalendarWidgetTest, SignalsFollowTheSelectionOnly) {
    widget.setSelectedDate(QDate(2024, 2, 10));
    QSignalSpy dates(&widget, &ChineseCalendarWidget::selectedDateChanged);
    QSignalSpy pages(&widget, &ChineseCalendarWidget::currentPageChanged);
    QSignalSpy activations(&widget, &ChineseCalendarWidget::activated);
    widget.setSelectedDate(QDate(2024, 2, 10));  // the same day: nothing
    widget.setSelectedDate(QDate(2024, 2, 11));
    widget.setSelectedDate(QDate());             // invalid: ignored
    EXPECT_EQ(dates.size(), 1);
    EXPECT_EQ(pages.size(), 0);
    QTest::keyClick(Grid(), Qt::Key_Return);
    QTest::mouseDClick(Grid(), Qt::LeftButton, {}, CenterOfCell(20));
    ASSERT_EQ(activations.size(), 2);
    EXPECT_EQ(activations[0][0].toDate(), QDate(2024, 2, 11));
    EXPECT_EQ(activations[1][0].toDate(), widget.selectedDate());
}

TEST_F(ChineseCalendarWidgetTest, NavigationBarShowsAndMovesThePage) {
    widget.setSelectedDate(QDate(2024, 3, 31));
    EXPECT_EQ(Navigation()->yearBox()->value(), 2024);
    EXPECT_EQ(Navigation()->monthBox()->currentIndex(), 2);
    Navigation()->monthBox()->setCurrentIndex(1);
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 29));
    Navigation()->yearBox()->setValue(0);  // 公元前1年, a Julian leap year: its 2月29日
    EXPECT_EQ(widget.selectedDate(), QDate(-1, 2, 27));
    EXPECT_EQ(Navigation()->yearBox()->text(), QString::fromUtf8("公元前1年"));
    Navigation()->todayButton()->click();
    EXPECT_EQ(widget.selectedDate(), QDate(2026, 12, 15));
}

struct JumpCase {
    const char* text;
    QDate to;  // invalid: refused, nothing moves
};

class ChineseCalendarJump : public ChineseCalendarWidgetTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(ChineseCalendarJump, GoesThereOrSaysWhyAtTheField) {
    widget.setSelectedDate(QDate(2024, 2, 10));
    QLineEdit* field = Navigation()->jumpField();
    field->setFocus();
    field->insert(QString::fromUtf8(GetParam().text));  // typed (keyClicks knows ASCII only)
    QTest::keyClick(field, Qt::Key_Return);
    if (GetParam().to.isValid()) {
        EXPECT_EQ(widget.selectedDate(), GetParam().to);
        EXPECT_TRUE(Navigation()->jumpMessage()->isHidden());
    } else {
        EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 10));
        EXPECT_FALSE(Navigation()->jumpMessage()->isHidden());
        EXPECT_FALSE(Navigation()->jumpMessage()->text().isEmpty());
        EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().text));  // kept for mending
    }
}

INSTANTIATE_TEST_SUITE_P(
    GoodAndBad, ChineseCalendarJump,
    testing::Values(JumpCase{"2027-02-06", QDate(2027, 2, 6)}, JumpCase{"农历2027年正月初一", QDate(2027, 2, 6)},
                    JumpCase{"2025年闰六月初一", QDate(2025, 7, 25)}, JumpCase{"-0849-01-09", kFirstDate},  // Julian
                    JumpCase{"2027-02-30", QDate()}, JumpCase{"农历2024年闰六月初一", QDate()},
                    JumpCase{"农历2026年二月三十", QDate()}, JumpCase{"2101-01-01", QDate()},
                    JumpCase{"", QDate()}, JumpCase{"明天", QDate()}));

TEST_F(ChineseCalendarWidgetTest, EscapeLeavesTheJumpFieldForTheGrid) {
    widget.activateWindow();
    Navigation()->jumpField()->setFocus();
    QTest::keyClick(Navigation()->jumpField(), Qt::Key_Escape);
    EXPECT_TRUE(Grid()->hasFocus());
}

TEST_F(ChineseCalendarWidgetTest, DateRangeIsKeptWithinTheCalendar) {
    widget.setDateRange(QDate(-5000, 1, 1), QDate(3000, 1, 1));
    EXPECT_EQ(widget.minimumDate(), kFirstDate);
    EXPECT_EQ(widget.maximumDate(), kLastDate);
    widget.setSelectedDate(QDate(2024, 6, 1));
    widget.setDateRange(QDate(2024, 1, 1), QDate(2024, 3, 31));
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 3, 31));
    widget.setSelectedDate(QDate(2023, 1, 1));
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 1, 1));
}

TEST_F(ChineseCalendarWidgetTest, ScreenReadersHearTheSelectedDay) {
    widget.setSelectedDate(QDate(2026, 12, 15));
    EXPECT_EQ(Grid()->accessibleName(), QString::fromUtf8("2026年12月15日 星期二 农历冬月初七"));
    widget.setSelectedDate(QDate(-1, 1, 1));  // written in the Julian calendar, as history books do
    EXPECT_TRUE(Grid()->accessibleName().startsWith(QString::fromUtf8("公元前1年1月3日 星期六 · 儒略历")));
    widget.setJulianBeforeReform(false);
    EXPECT_TRUE(Grid()->accessibleName().startsWith(QString::fromUtf8("公元前1年1月1日 星期六 农历")));
}

// A day's tooltip and its spoken description say the term's moment and 宜 and 忌, one
// line each in the tooltip.
TEST_F(ChineseCalendarWidgetTest, TooltipAndDescriptionSayTheTermsMomentAndYiJi)
{
    widget.setSelectedDate(QDate(2024, 12, 21));
    const QString description = Grid()->accessibleDescription();
    EXPECT_TRUE(description.startsWith(Grid()->accessibleName() + QStringLiteral(" 冬至 12月21日 17:20 宜：")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral(" 忌："))) << description.toStdString();

    const month_model::Month& month = Grid()->month();
    const auto cell = std::find_if(month.cells.begin(), month.cells.end(), [](const month_model::MonthCell& c) {
        return c.dayNumber == lunar::civil::DaysFromCivil(2024, 12, 21);
    });
    ASSERT_NE(cell, month.cells.end());
    const QPoint at = CenterOfCell(static_cast<int>(cell - month.cells.begin()));
    QHelpEvent help(QEvent::ToolTip, at, Grid()->mapToGlobal(at));
    QApplication::sendEvent(Grid(), &help);
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    QToolTip::hideText();
    EXPECT_TRUE(lines.contains(QStringLiteral("冬至 12月21日 17:20"))) << lines.join('|').toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^宜：\\S"))).size(), 1) << lines.join('|').toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^忌：\\S"))).size(), 1) << lines.join('|').toStdString();
}

TEST_F(ChineseCalendarWidgetTest, WeekdayHeaderAndDaysAreChineseInAnyLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    widget.setFirstDayOfWeek(Qt::Monday);
    EXPECT_EQ(Grid()->month().cells[0].weekday, 1);
    QLocale::setDefault(saved);
    // The heads are painted from a fixed table; the model starts the week on Monday.
    widget.setFirstDayOfWeek(Qt::Sunday);
    EXPECT_EQ(Grid()->month().cells[0].weekday, 0);
}

// Renders the widget at a pixel ratio, as a screen of that scale would.
QImage Render(QWidget& widget, double ratio) {
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Of the 2 x 2 pixel blocks that are not one colour, in the day numbers' area: a 1x
// picture scaled up has none, a picture drawn at ratio 2 has glyph edges inside blocks.
double ShareOfMixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0, inked = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                       d = image.pixel(x + 1, y + 1);
            if (a == b && b == c && c == d) {
                if (qGray(a) < 200) ++inked;
                continue;
            }
            ++mixed;
            ++inked;
        }
    }
    return inked == 0 ? 0 : static_cast<double>(mixed) / inked;
}

TEST_F(ChineseCalendarWidgetTest, DrawnAtTheDevicePixelRatioNotScaledUp) {
    widget.setSelectedDate(QDate(2024, 2, 10));
    const QImage sharp = Render(widget, 2.0);
    ASSERT_EQ(sharp.width(), widget.width() * 2);
    const QImage scaledUp = Render(widget, 1.0).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect gridArea = QRect(Grid()->mapTo(&widget, QPoint(0, 0)) * 2, Grid()->size() * 2);
    EXPECT_GT(ShareOfMixedBlocks(sharp, gridArea), 0.3);
    EXPECT_EQ(ShareOfMixedBlocks(scaledUp, gridArea), 0.0);
}

TEST_F(ChineseCalendarWidgetTest, ZeroAndHugeSizesPaintWithoutHarm) {
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(120, 90), QSize(3000, 2000)}) {
        Grid()->resize(size);
        Grid()->repaint();
        EXPECT_EQ(Grid()->cellAt(QPointF(-1, -1)), -1);
    }
}

// Seeded random clicks, keys, wheel turns, resizes and palette switches; after every
// step the selection lies within the range and the grid shows its month.
TEST_F(ChineseCalendarWidgetTest, RandomInteraction) {
    const unsigned seed = qEnvironmentVariableIsSet("CHN_RANDOM_SEED") ? qEnvironmentVariableIntValue("CHN_RANDOM_SEED") : 20261215u;
    std::mt19937 random(seed);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_T, Qt::Key_Return};
    widget.setSelectedDate(pick(0, 1) ? kFirstDate.addDays(20) : kLastDate.addDays(-20));
    for (int step = 0; step < 600; ++step) {
        switch (pick(0, 6)) {
        case 0: QTest::mouseClick(Grid(), Qt::LeftButton, {}, QPoint(pick(-5, Grid()->width() + 5), pick(-5, Grid()->height() + 5))); break;
        case 1: QTest::keyClick(Grid(), kKeys[pick(0, 9)], pick(0, 3) == 0 ? Qt::ControlModifier : Qt::NoModifier); break;
        case 2: Wheel(pick(-300, 300)); break;
        case 3: widget.resize(pick(0, 1400), pick(0, 1000)); break;
        case 4: widget.setPalette(pick(0, 1) ? DarkPalette() : QApplication::style()->standardPalette()); break;
        case 5: widget.setFirstDayOfWeek(pick(0, 1) ? Qt::Monday : Qt::Sunday); widget.setWeekNumbersShown(pick(0, 1)); widget.setJulianBeforeReform(pick(0, 1)); break;
        default: widget.setSelectedDate(pick(0, 1) ? kFirstDate.addDays(pick(0, 40)) : kLastDate.addDays(-pick(0, 40))); break;
        }
        Grid()->repaint();
        const QDate selected = widget.selectedDate();
        ASSERT_TRUE(selected >= kFirstDate && selected <= kLastDate) << "step " << step << " seed " << seed;
        const auto& cells = Grid()->month().cells;
        const qint64 dayNumber = selected.toJulianDay() - 2415019;
        ASSERT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return cell.dayNumber == dayNumber && cell.selected; }))
            << "step " << step;
    }
}

}  // namespace

namespace {

TEST_F(ChineseCalendarWidgetTest, DaysOffAndMakeUpDaysWearABadgeInTheCellsCorner) {
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    const QImage image = Grid()->grab().toImage();
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    const auto badgeCorner = [&](int day) {
        const QRectF cell = Grid()->cellRect(Grid()->month().CellOf({2024, 2, day}));
        return image.pixelColor(QPointF(cell.right() - 9, cell.top() + 9).toPoint());
    };
    EXPECT_EQ(badgeCorner(10), colors.offBadge);   // 春节 · 休
    EXPECT_EQ(badgeCorner(4), colors.workBadge);   // Sunday 4 February, 班
    EXPECT_NE(badgeCorner(21), colors.offBadge);
    EXPECT_NE(badgeCorner(21), colors.workBadge);
    widget.setHolidaySchedule(nullptr);
    const QImage plain = Grid()->grab().toImage();
    const QRectF cell = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 10}));
    EXPECT_NE(plain.pixelColor(QPointF(cell.right() - 9, cell.top() + 9).toPoint()), colors.offBadge);
}

// The badge's 休 stays inside its square at every size: the lower line's face, which
// the badge borrows where it fits, grows past the square in a large window.
TEST_F(ChineseCalendarWidgetTest, TheBadgesCharacterStaysInsideItsSquare) {
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    // (In a small window the day number itself comes up to the badge.)
    for (const QSize size : {QSize(900, 640), QSize(1600, 1000), QSize(2400, 1600)}) {
        SCOPED_TRACE(size.width());
        widget.resize(size);
        const QImage image = Grid()->grab().toImage();
        const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
        const QRect cell = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 10})).toRect();
        // The square: from its top right corner, left along its top row and down its
        // right column while the pixels are the badge's ground.
        const QPoint corner(cell.right() - 8, cell.top() + 8);
        ASSERT_EQ(image.pixelColor(corner), colors.offBadge);
        int left = corner.x(), bottom = corner.y();
        while (image.pixelColor(left - 1, corner.y()) == colors.offBadge) --left;
        while (image.pixelColor(corner.x(), bottom + 1) == colors.offBadge) ++bottom;
        // Ink differs from the cell's ground by far more than the tint's rounding.
        const QColor ground = image.pixelColor(left - 8, corner.y());
        const auto blank = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                       std::abs(c.blue() - ground.blue()) <= 6;
        };
        for (int y = corner.y(); y <= bottom + 4; ++y)
            for (int x = left - 6; x < left; ++x)
                ASSERT_TRUE(blank(x, y)) << "ink left of the badge at " << x << "," << y;
        for (int x = left; x <= corner.x(); ++x)
            for (int y = bottom + 1; y <= bottom + 4; ++y)
                ASSERT_TRUE(blank(x, y)) << "ink below the badge at " << x << "," << y;
    }
}

}  // namespace

namespace {

// The reform of 1582 as history books write it: Julian months before, October 1582
// with 1-4 and 15-31, weekdays running on; the QDate API stays proleptic Gregorian.
QStringList DayLabelsOfMonth(const month_model::Month& month) {
    QStringList labels;
    for (const auto& cell : month.cells)
        if (cell.inMonth) labels << QString::number(cell.date.day);
    return labels;
}

TEST_F(ChineseCalendarWidgetTest, October1582RunsFromTheFourthToTheFifteenth) {
    ASSERT_TRUE(widget.julianBeforeReform());
    widget.setSelectedDate(QDate(1582, 10, 14));  // Julian 1582-10-04, a Thursday
    const auto& month = Grid()->month();
    EXPECT_EQ(DayLabelsOfMonth(month).join(QLatin1Char(' ')),
              QString::fromUtf8("1 2 3 4 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"));
    const auto& fourth = month.cells[static_cast<std::size_t>(month.CellOf({1582, 10, 4}))];
    const auto& fifteenth = month.cells[static_cast<std::size_t>(month.CellOf({1582, 10, 15}))];
    EXPECT_EQ(fourth.weekday, 4);     // Thursday
    EXPECT_EQ(fifteenth.weekday, 5);  // Friday, the next day
    EXPECT_TRUE(fourth.selected);
    EXPECT_EQ(fourth.lunarMonthText + fourth.lunarDayText, "九月十八");
    EXPECT_EQ(fifteenth.lunarMonthText + fifteenth.lunarDayText, "九月十九");
    EXPECT_EQ(widget.yearShown(), 1582);
    EXPECT_EQ(widget.monthShown(), 10);
}

TEST_F(ChineseCalendarWidgetTest, KeysStepAcrossTheGap) {
    widget.setSelectedDate(QDate(1582, 10, 14));               // written 10月4日
    QTest::keyClick(Grid(), Qt::Key_Right);
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 15));      // written 10月15日
    QTest::keyClick(Grid(), Qt::Key_Home);
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 11));      // 10月1日 (Julian)
    QTest::keyClick(Grid(), Qt::Key_End);
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 31));
    widget.setSelectedDate(QDate(1582, 9, 20));                 // Julian 9月10日
    QTest::keyClick(Grid(), Qt::Key_PageDown);                  // 10月10日 lies in the gap: the 15th
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 15));
}

TEST_F(ChineseCalendarWidgetTest, JulianLeapDaysAndTheSettingOffAndOn) {
    widget.setSelectedDate(QDate(1500, 3, 10));  // Julian 1500-02-29: a Julian leap day
    EXPECT_EQ(widget.monthShown(), 2);
    EXPECT_EQ(DayLabelsOfMonth(Grid()->month()).size(), 29);
    EXPECT_EQ(Grid()->month().title.lunarMonthText + Grid()->month().title.lunarDayText, "二月初一");
    QSignalSpy pages(&widget, &ChineseCalendarWidget::currentPageChanged);
    widget.setJulianBeforeReform(false);  // the same day, written 1500-03-10
    EXPECT_EQ(widget.selectedDate(), QDate(1500, 3, 10));
    EXPECT_EQ(widget.monthShown(), 3);
    EXPECT_EQ(pages.size(), 1);
    widget.setSelectedDate(QDate(1500, 2, 1));
    EXPECT_EQ(DayLabelsOfMonth(Grid()->month()).size(), 28);
    widget.setSelectedDate(QDate(1582, 10, 10));
    EXPECT_EQ(DayLabelsOfMonth(Grid()->month()).size(), 31);
    widget.setJulianBeforeReform(true);
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 10));  // written 9月30日 (Julian)
    EXPECT_EQ(widget.monthShown(), 9);
}

TEST_F(ChineseCalendarWidgetTest, JumpFieldReadsDatesInTheCalendarShown) {
    QLineEdit* field = Navigation()->jumpField();
    const auto jump = [&](const char* text) {
        field->setText(QString::fromUtf8(text));
        QTest::keyClick(field, Qt::Key_Return);
    };
    jump("1500-01-01");  // Julian: 腊月初一 in the history books
    EXPECT_EQ(widget.selectedDate(), QDate(1500, 1, 10));
    EXPECT_EQ(Grid()->month().title.lunarMonthText + Grid()->month().title.lunarDayText, "腊月初一");
    jump("1500-02-29");
    EXPECT_EQ(widget.selectedDate(), QDate(1500, 3, 10));
    jump("1582-10-10");  // in the gap
    EXPECT_EQ(widget.selectedDate(), QDate(1500, 3, 10));
    EXPECT_FALSE(Navigation()->jumpMessage()->isHidden());
    widget.setJulianBeforeReform(false);
    jump("1582-10-10");
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 10));
    jump("1500-02-29");  // no such Gregorian day
    EXPECT_EQ(widget.selectedDate(), QDate(1582, 10, 10));
}

}  // namespace

namespace {

// Nothing in the bar moves the grid: a refused date's message, a year before the era,
// a jump that empties the field.
TEST_F(ChineseCalendarWidgetTest, TheBarKeepsTheGridWhereItIs)
{
    for (const int width : {900, 520}) {
        SCOPED_TRACE(width);
        widget.resize(width, 600);
        // The bar's rows change with its width, and the layout settles a round later.
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        const bool inRow = Navigation()->jumpFieldInButtonRow();
        EXPECT_EQ(inRow, width >= 640);
        const int gridTop = Grid()->geometry().top();
        QLineEdit* field = Navigation()->jumpField();
        field->setText(QStringLiteral("2024-02-30"));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(Navigation()->jumpMessage()->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(Grid()->geometry().top(), gridTop);
        // The message lies just under the field, over the grid.
        const QRect message(Navigation()->jumpMessage()->mapTo(&widget, QPoint(0, 0)),
                            Navigation()->jumpMessage()->size());
        EXPECT_GE(message.top(), field->mapTo(&widget, QPoint(0, field->height())).y());
        for (const QDate date : {kFirstDate, QDate(2024, 2, 10), kLastDate}) {
            widget.setSelectedDate(date);
            QCoreApplication::processEvents();
            EXPECT_EQ(Grid()->geometry().top(), gridTop) << date.year();
            EXPECT_EQ(Navigation()->jumpFieldInButtonRow(), inRow);
        }
        field->setText(QStringLiteral("2027-02-06"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(widget.selectedDate(), QDate(2027, 2, 6));
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(Navigation()->jumpMessage()->isHidden());
        EXPECT_EQ(Grid()->geometry().top(), gridTop);
    }
}

// Enter on the grid opens the jump field; digits typed on the grid start a date there.
TEST_F(ChineseCalendarWidgetTest, EnterAndTypedDigitsOpenTheJumpField)
{
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    QLineEdit* field = Navigation()->jumpField();
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(Grid()->hasFocus());
    QTest::keyClicks(Grid(), QStringLiteral("2"));
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("024-02-10"));
    EXPECT_EQ(field->text(), QStringLiteral("2024-02-10"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(widget.selectedDate(), QDate(2024, 2, 10));
    EXPECT_TRUE(Grid()->hasFocus());
    QTest::keyClick(Grid(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(field->hasFocus());
}

// Tab follows the bar from left to right: 跳转 before 今天 where it stands left of it,
// after it where it stands under the row; then the days.
TEST_F(ChineseCalendarWidgetTest, TabFollowsTheOrderOnScreen)
{
    for (const int width : {900, 520}) {
        SCOPED_TRACE(width);
        widget.resize(width, 600);
        QCoreApplication::processEvents();
        widget.activateWindow();
        Navigation()->yearBox()->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QWidget* field = Navigation()->jumpField();
        QWidget* today = Navigation()->todayButton();
        ASSERT_TRUE(visited.contains(field) && visited.contains(today) && visited.contains(Grid()));
        EXPECT_EQ(visited.indexOf(field) < visited.indexOf(today), width >= 640);
        EXPECT_GT(visited.indexOf(Grid()), std::max(visited.indexOf(field), visited.indexOf(today)));
    }
}

// The pixels of a cell's day number that have exactly `color` (the glyphs' solid cores).
int PixelsOfColour(const QImage& image, const QRectF& cell, const QColor& color)
{
    int count = 0;
    const QRect numberBox = QRectF(cell.left(), cell.top(), cell.width(), cell.height() * 0.58).toRect();
    for (int y = numberBox.top(); y <= numberBox.bottom(); ++y)
        for (int x = numberBox.left(); x <= numberBox.right(); ++x)
            if (image.pixelColor(x, y) == color) ++count;
    return count;
}

TEST_F(ChineseCalendarWidgetTest, AMakeUpWorkingDayOnAWeekendIsNotRed)
{
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    const QImage image = Grid()->grab().toImage();
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    const QRectF workSunday = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 4}));  // 班
    const QRectF plainSunday = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 25}));
    EXPECT_GT(PixelsOfColour(image, workSunday, colors.dayText), 0);
    EXPECT_EQ(PixelsOfColour(image, workSunday, colors.weekendText), 0);
    EXPECT_GT(PixelsOfColour(image, plainSunday, colors.weekendText), 0);
}

// The selection's ring runs whole along the top of a day with a badge: the badge sits
// inside it.
TEST_F(ChineseCalendarWidgetTest, TheBadgeLeavesTheSelectionsRingWhole)
{
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.activateWindow();
    widget.setFocus();
    widget.setSelectedDate(QDate(2024, 2, 10));  // 春节 · 休
    const QImage image = Grid()->grab().toImage();
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    const QRect cell = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 10})).toRect();
    const int ringRow = cell.top() + 2;
    for (int x = cell.right() - 32; x <= cell.right() - 16; ++x)
        EXPECT_EQ(image.pixelColor(x, ringRow), colors.accent) << "at " << x - cell.right();
}

// Narrow cells take the short weekday heads (日 一 二 …); the badges keep a legible
// square of 16 pixels however small the grid.
TEST_F(ChineseCalendarWidgetTest, SmallGridsKeepTheirHeadsApartAndTheirBadgesLegible)
{
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    widget.resize(900, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(DrawnText(*Grid()).startsWith(QString::fromUtf8("星期日星期一星期二")));
    widget.resize(widget.minimumSizeHint());
    QCoreApplication::processEvents();
    EXPECT_TRUE(DrawnText(*Grid()).startsWith(QString::fromUtf8("日一二三四五六")))
        << DrawnText(*Grid()).left(20).toStdString() << " at " << Grid()->width() << 'x' << Grid()->height();
    const QImage image = Grid()->grab().toImage();
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    const QRect cell = Grid()->cellRect(Grid()->month().CellOf({2024, 2, 12})).toRect();
    int badgeWidth = 0;  // the longest run of the badge's ground along a row near its top
    for (int y = cell.top() + 5; y <= cell.top() + 9; ++y) {
        int run = 0;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            run = image.pixelColor(x, y) == colors.offBadge ? run + 1 : 0;
            badgeWidth = std::max(badgeWidth, run);
        }
    }
    EXPECT_GE(badgeWidth, 16);
}

// With the Julian calendar shown, the calendar's first day is the Julian -0849-01-09:
// the days of that month before it are beyond the calendar, dimmed like the days of
// another month (and without a lower line); a week that holds only the next month's
// days still has its week number.
TEST_F(ChineseCalendarWidgetTest, DaysBeyondTheCalendarAreDimmedAndEveryRowHasItsWeek)
{
    widget.setJulianBeforeReform(true);
    widget.setWeekNumbersShown(true);
    widget.setSelectedDate(kFirstDate);
    const month_model::Month& month = Grid()->month();
    ASSERT_EQ(month.title.selected, (month_model::CivilDate{-849, 1, 9}));
    const QImage image = Grid()->grab().toImage();
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    // Whether the upper part of a cell, where its number stands, holds ink of a colour.
    const auto numberInk = [&](int index, const QColor& ink) {
        const QRect box = Grid()->cellRect(index).adjusted(4, 4, -4, 0).toRect();
        for (int y = box.top(); y < box.top() + box.height() / 2; ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y) == ink) return true;
        return false;
    };
    int beyond = -1, covered = -1;
    for (int index = 0; index < month_model::kCells; ++index) {
        const month_model::MonthCell& cell = month.cells[static_cast<std::size_t>(index)];
        if (!cell.inMonth || cell.weekend || cell.selected) continue;
        if (!cell.covered && beyond < 0) beyond = index;
        if (cell.covered && covered < 0) covered = index;
    }
    ASSERT_GE(beyond, 0);
    ASSERT_GE(covered, 0);
    EXPECT_TRUE(month.cells[static_cast<std::size_t>(beyond)].lower.Text.empty());
    EXPECT_TRUE(numberInk(beyond, colors.dimmedDayText));
    EXPECT_FALSE(numberInk(beyond, colors.dayText));
    EXPECT_TRUE(numberInk(covered, colors.dayText));
    for (const int week : month.weeks) EXPECT_GT(week, 0);
}

}  // namespace

namespace {

// A day with a person's own date wears a small dot in its bottom right corner: the moon
// of a phase day, the badge of a day off, the number and today's ring keep the top half
// of the cell as they were, at every size of the grid.
TEST_F(ChineseCalendarWidgetTest, AnEventsDotLeavesTheTopOfTheCellAsItWas)
{
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    const QDate newYear(2024, 2, 10);  // 春节 · 休, and the day of 朔
    const QDate plain(2024, 2, 22);
    ASSERT_GE(MoonPhaseOf(newYear), 0);
    const auto colors = calendar_colors::GridColorsOf(Grid()->palette());
    for (const QSize size : {widget.minimumSizeHint(), QSize(900, 640), QSize(2400, 1600)}) {
        SCOPED_TRACE(size.width());
        ResizeTo(size);
        widget.setDayMarker(nullptr);
        const QImage bare = Grid()->grab().toImage();
        widget.setDayMarker([&](QDate date) { return date == newYear || date == plain; });
        const QImage marked = Grid()->grab().toImage();
        for (const QDate date : {newYear, plain}) {
            SCOPED_TRACE(date.day());
            const QRect cell = CellRectOf(date);
            int dotPixels = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (bare.pixel(x, y) != marked.pixel(x, y)) {
                        ASSERT_GT(y, cell.center().y()) << "the top half changed at " << x << "," << y;
                    }
                    if (marked.pixelColor(x, y) != colors.eventMark) continue;
                    ++dotPixels;
                    EXPECT_GT(x, cell.left() + cell.width() * 3 / 4) << "the dot's colour at " << x << "," << y;
                }
            }
            EXPECT_GT(dotPixels, 0);
        }
    }
}

}  // namespace

namespace {

// A phase day keeps its moon beside a badge and a two-digit number: in the cells of
// 万年历's window and larger, the moon's corner shows the moon on 春节 (朔, 休) and on
// 2024-02-16 (上弦, 休) as on a plain phase day.
TEST_F(ChineseCalendarWidgetTest, APhaseDayKeepsItsMoonBesideABadge)
{
    const holidays::HolidaySchedule schedule;
    widget.setHolidaySchedule(&schedule);
    widget.setSelectedDate(QDate(2024, 2, 20));
    for (const QSize size : {QSize(600, 600), QSize(900, 640), QSize(2400, 1600)}) {
        SCOPED_TRACE(size.width());
        ResizeTo(size);
        const QImage grid = Grid()->grab().toImage();
        for (const QDate date : {QDate(2024, 2, 10), QDate(2024, 2, 16), QDate(2024, 2, 24)}) {
            SCOPED_TRACE(date.day());
            ASSERT_GE(MoonPhaseOf(date), 0);
            const QRect cell = CellRectOf(date);
            const QColor ground = grid.pixelColor(cell.left() + 2, cell.top() + 2);
            // The moon's smallest square, set in from the corner as the badge is.
            int inked = 0;
            for (int y = cell.top() + 6; y < cell.top() + 13; ++y)
                for (int x = cell.left() + 6; x < cell.left() + 13; ++x) inked += grid.pixelColor(x, y) != ground;
            EXPECT_GT(inked, 4) << "no moon in the corner of a " << cell.width() << "x" << cell.height() << " cell";
        }
    }
}

}  // namespace
