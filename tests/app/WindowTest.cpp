// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The window as it opens: its settings, keyboard order and the look of the list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "Form1Fixture.h"
#include "calendar/qt/CalendarColors.h"
#include "platform/qt/DarkPalette.h"
#include "platform/qt/QtColor.h"

using namespace chncalendar;
using namespace chncalendar::widgets;
using namespace chncalendar::platform;

namespace {

// The widget as it is painted once the pending work (the list's delayed row layout)
// is done.
QImage Snapshot(QWidget* widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor Pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

// The columns of a row in which some pixel differs from the row's fill colour.
struct InkColumns
{
    int left = -1, right = -1, top = -1, bottom = -1;
};

InkColumns Ink(const QImage& image, const QRect& row, const QColor& fill)
{
    InkColumns ink;
    // Leave out the row's outermost pixels, where a focus rectangle may be.
    for (int y = row.top() + 1; y < row.bottom(); ++y)
        for (int x = row.left() + 1; x < row.right(); ++x)
            if (Pixel(image, x, y) != fill) {
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
            }
    return ink;
}

}  // namespace

TEST_F(Form1Test, OpensWithItsStoredSettings)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("公司起名软件"));
    EXPECT_EQ(form->size(), QSize(321, 392));
    EXPECT_EQ(form->pos(), QPoint(359, 160));
    EXPECT_EQ(form->font().pixelSize(), 11);
    const QList<QSize> iconSizes = form->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));

    EXPECT_EQ(form->Edit1->text(), QStringLiteral("上海市"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("电子科技有限公司"));
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("二字"));
    EXPECT_EQ(form->ComboBox2->currentText(), QStringLiteral("电脑与软件"));
    EXPECT_EQ(form->ComboBox1->count(), 3);
    EXPECT_EQ(form->ComboBox2->count(), 9);
    EXPECT_EQ(form->ComboBox2->itemText(8), QStringLiteral("中介咨询"));
    EXPECT_EQ(form->ListBox1->count(), 0);
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("开始起名"));
    EXPECT_EQ(form->FlatButton3->Caption(), QStringLiteral("官方网站"));
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::PointingHandCursor);

    struct LabelLook { QLabel* label; TColor color; };
    for (const LabelLook& l : {LabelLook{form->Label1, clBlue}, LabelLook{form->Label2, clGreen},
                               LabelLook{form->Label3, clGreen}, LabelLook{form->Label4, clBlue}}) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        EXPECT_TRUE(l.label->font().bold());
        EXPECT_EQ(l.label->font().pixelSize(), 11);
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), ToQColor(l.color));
        // Sized to the caption, so none of it is cut.
        EXPECT_GE(l.label->width(), l.label->fontMetrics().horizontalAdvance(l.label->text()));
    }
}

TEST_F(Form1Test, FocusStartsInThePrefixAndTabFollowsTheStoredOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    const QWidget* order[] = {form->ComboBox1, form->ComboBox2, form->Edit2, form->ListBox1,
                              form->FlatButton1, form->FlatButton3, form->Edit1};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // An editable combo box hands its focus to its edit field.
        while (focused && focused != next && focused->parentWidget() != form.get())
            focused = focused->parentWidget();
        EXPECT_EQ(focused, next) << next->objectName().toStdString();
    }
}

TEST_F(Form1Test, BannerSitsAtTheTopLeftOfTheImageAndLeavesItsLastColumnToTheWindow)
{
    const QImage image = Snapshot(form->Image1);
    const QImage banner(QStringLiteral(":/Banner.bmp"));
    ASSERT_EQ(banner.size(), QSize(304, 65));
    EXPECT_EQ(Pixel(image, 0, 0), QColor(banner.pixel(0, 0)));
    EXPECT_EQ(Pixel(image, 303, 64), QColor(banner.pixel(303, 64)));
    EXPECT_EQ(Pixel(image, 304, 30), ToQColor(clBtnFace));
}

TEST_F(Form1Test, ListRowsAre24PixelsWithTextTwoPixelsInAndCentred)
{
    Press(form->FlatButton1);
    const QImage image = Snapshot(form->ListBox1->viewport());
    const QColor listColor = ToQColor(clInactiveCaptionText);
    for (int i = 0; i < 3; ++i) {
        const QRect row = form->ListBox1->visualItemRect(form->ListBox1->item(i));
        EXPECT_EQ(row.top(), 24 * i);
        EXPECT_EQ(row.height(), 24);
        EXPECT_EQ(Pixel(image, row.right() - 1, row.center().y()), listColor);
        const InkColumns ink = Ink(image, row, listColor);
        EXPECT_GE(ink.left, 2);
        EXPECT_LE(ink.left, 4);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, row.top() + 11.5, 2.5);
    }
}

TEST_F(Form1Test, AmpersandInThePrefixIsDrawnAsTyped)
{
    const QString prefix = QStringLiteral("&&&&");
    TypeInto(form->Edit1, prefix);
    Press(form->FlatButton1);
    const QImage image = Snapshot(form->ListBox1->viewport());
    const QRect row = form->ListBox1->visualItemRect(form->ListBox1->item(0));
    const InkColumns ink = Ink(image, row, ToQColor(clInactiveCaptionText));
    // All four "&" take their room: the text is as wide as the whole entry.
    const QFontMetrics metrics(form->ListBox1->font());
    const int expectedRight = 2 + metrics.horizontalAdvance(form->ListBox1->item(0)->text());
    EXPECT_NEAR(ink.right, expectedRight, 3);
    EXPECT_GT(ink.right, 2 + metrics.horizontalAdvance(QStringLiteral("&&") + form->ListBox1->item(0)->text().mid(4)) + 5);
}

TEST_F(Form1Test, SelectedRowUsesTheHighlightAndTheFocusedRowHasADottedFrame)
{
    Press(form->FlatButton1);
    QListWidget* list = form->ListBox1;
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(list->currentRow(), 1);
    ASSERT_TRUE(list->hasFocus());

    const QImage image = Snapshot(list->viewport());
    EXPECT_EQ(Pixel(image, row.right() - 2, row.center().y()), ToQColor(clHighlight));
    const InkColumns ink = Ink(image, row, ToQColor(clHighlight));
    bool whiteText = false;
    for (int x = ink.left; x <= ink.right && !whiteText; ++x)
        for (int y = ink.top; y <= ink.bottom && !whiteText; ++y)
            whiteText = Pixel(image, x, y) == ToQColor(clHighlightText);
    EXPECT_TRUE(whiteText);

    // Dots along the top edge: highlight-text and highlight pixels in turn.
    int dots = 0, gaps = 0;
    for (int x = row.left() + 4; x < row.left() + 40; ++x)
        (Pixel(image, x, row.top()) == ToQColor(clHighlightText) ? dots : gaps)++;
    EXPECT_GT(dots, 10);
    EXPECT_GT(gaps, 10);
    // The unselected row below keeps the list colour.
    EXPECT_EQ(Pixel(image, row.right() - 2, row.bottom() + 12), ToQColor(clInactiveCaptionText));
}

TEST_F(Form1Test, LongEntriesAreCutAtTheRowsRightEdge)
{
    TypeInto(form->Edit1, QString(60, QChar(u'长')));
    Press(form->FlatButton1);
    EXPECT_EQ(form->ListBox1->item(0)->text().size(), 60 + 2 + 8);
    EXPECT_EQ(form->ListBox1->horizontalScrollBar()->maximum(), 0);
    const QImage image = Snapshot(form->ListBox1->viewport());
    const QRect row = form->ListBox1->visualItemRect(form->ListBox1->item(0));
    const InkColumns ink = Ink(image, row, ToQColor(clInactiveCaptionText));
    EXPECT_GE(ink.right, row.right() - 12);  // text runs up to the edge
}

// Leaves the window before and after the first press as pictures in the build folder
// (screenshots/form1-before.png, form1-after.png) for people to look at; the README
// shows the second one.
TEST_F(Form1Test, PicturesBeforeAndAfterTheFirstPress)
{
    const QString folder = QStringLiteral(CHN_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    const QImage before = Snapshot(form.get());
    Press(form->FlatButton1);
    const QImage after = Snapshot(form.get());
    EXPECT_TRUE(before.save(folder + QStringLiteral("/form1-before.png")));
    EXPECT_TRUE(after.save(folder + QStringLiteral("/form1-after.png")));
    EXPECT_NE(before, after);
}

TEST_F(Form1Test, IndustryDropDownListsItsEntriesIn13PixelRows)
{
    form->ComboBox2->setFocus();
    QTest::keyClick(form->ComboBox2, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = form->ComboBox2->view();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->visualRect(list->model()->index(i, 0)).height(), 13);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(form->ComboBox2->currentText(), QStringLiteral("电脑与软件"));
}

namespace {

// Whether some aligned 2 × 2 block of `image` (drawn at twice the pixels) is not one
// colour: a picture scaled up from its own pixels has none.
bool HasDetailFinerThanAPixel(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

// On a screen of twice the pixels the banner is drawn from its sharper copy, at the
// same size; at one pixel per pixel it is the bitmap itself.
TEST_F(Form1Test, TheBannerIsSharpAtTwiceThePixels)
{
    QImage sharp(form->Image1->size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    sharp.fill(Qt::white);
    form->Image1->render(&sharp);
    EXPECT_TRUE(HasDetailFinerThanAPixel(sharp.copy(0, 0, 608, 130)));
    const QImage bitmap(QStringLiteral(":/Banner.bmp"));
    const QImage sharpCopy(QStringLiteral(":/Banner@2x.png"));
    ASSERT_EQ(sharpCopy.size(), bitmap.size() * 2);
    EXPECT_FALSE(HasDetailFinerThanAPixel(bitmap.scaled(bitmap.size() * 2)));
}

// A larger window shows the stored layout in its middle; at the stored size every
// control stands where it was stored.
TEST_F(Form1Test, AResizedWindowKeepsItsLayoutInTheMiddle)
{
    const QPoint edit = form->Edit1->pos(), button = form->FlatButton3->pos();
    EXPECT_EQ(edit, QPoint(80, 72));
    form->resize(321 + 200, 392 + 100);
    EXPECT_EQ(form->Edit1->pos(), edit + QPoint(100, 50));
    EXPECT_EQ(form->FlatButton3->pos(), button + QPoint(100, 50));
    form->resize(321, 392);
    EXPECT_EQ(form->Edit1->pos(), edit);
}

// The buttons' fixed pale green face keeps a readable caption whatever the desktop's
// palette: dark text where a dark palette's text is white.
TEST_F(Form1Test, ButtonCaptionsReadInLightDarkAndDarkerPalettes)
{
    const QPalette before = QApplication::palette();
    for (const QPalette& palette : {QApplication::style()->standardPalette(), DarkPalette(), DarkerPalette()}) {
        QApplication::setPalette(palette);
        for (TFlatButton* button : {form->FlatButton1, form->FlatButton3}) {
            const QImage image = Snapshot(button);
            const QColor face = button->FaceColor();
            double best = 1;
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    best = std::max(best, calendar_colors::ContrastRatio(Pixel(image, x, y), face));
            EXPECT_GE(best, 4.5) << button->objectName().toStdString() << " on " << face.name().toStdString();
        }
    }
    QApplication::setPalette(before);
}

}  // namespace
