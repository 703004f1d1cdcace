// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// 万年历's menus, context menus and boxes show their whole texts, in Chinese, as the
// program prepares itself. The suite runs these at device pixel ratios 1, 1.5 and 2.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include "WannianliStartup.h"
#include "WannianliWindow.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "support/DrawnTexts.h"

using namespace chncalendar;
using namespace chncalendar::widgets;
using namespace chncalendar::app;

namespace {

// The program's font, style and translations for the test, and the test's own
// afterwards.
class WholeTextsTest : public ::testing::Test {
protected:
    // A failed ASSERT in here skips the test body, but TearDown still runs, so the font and style
    // are put back either way.
    void SetUp() override
    {
        // Both are read before PrepareWannianliApplication runs, as the application's font and
        // style are shared by the tests that follow in the same process.
        font_ = QApplication::font();
        // Kept by name, not by pointer: QApplication deletes its old style when it is given a new
        // one.
        styleName_ = QApplication::style()->name();
        PrepareWannianliApplication();
        // A file in a temporary folder starts each test without stored settings and leaves the
        // user's own alone.
        settings_ =
            std::make_unique<QSettings>(folder_.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
        window_ = std::make_unique<WannianliWindow>(*settings_, QDate(2026, 12, 15));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        // The window goes first, so it is neither restyled by the next two lines nor left alive
        // without its settings.
        window_.reset();
        QApplication::setFont(font_);
        QApplication::setStyle(styleName_);
    }

    WannianliWindow& window() { return *window_; }

private:
    QFont font_;
    QString styleName_;
    // The order of these three members matters: destruction runs backwards, so the settings can
    // still write their file while the folder exists.
    QTemporaryDir folder_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<WannianliWindow> window_;
};

// An action's text as drawn: without the accelerator's "&" ("&&" is one "&").
QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the "&" and takes the next character unseen, so "(&C)" gives "(C)" and "A&&B"
        // gives "A&B". A lone "&" at the very end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// What `menu` draws, opened as a pop-up.
QString DrawnMenu(QMenu& menu)
{
    // popup() returns at once, unlike exec(), so the menu can be drawn and hidden from here.
    menu.popup(QPoint(20, 20));
    QCoreApplication::processEvents();
    const QString drawn = DrawnText(menu);
    menu.hide();
    return drawn;
}

void ExpectWholeItems(QMenu& menu)
{
    const QString drawn = DrawnMenu(menu);
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        // Only the part before a tab is the label; the shortcut after it is drawn in a column of
        // its own and checked separately.
        const QString text = Shown(action->text().section(QLatin1Char('\t'), 0, 0));
        EXPECT_TRUE(drawn.contains(text)) << qPrintable(text) << " drawn as " << qPrintable(drawn);
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        // An action without a shortcut gives an empty text, which any drawn text contains, so it
        // passes.
        EXPECT_TRUE(drawn.contains(shortcut)) << qPrintable(shortcut) << " of " << qPrintable(text);
    }
}

// No word of English: Latin letters only as the keys of accelerators and shortcuts.
void ExpectChinese(QMenu& menu)
{
    // Hidden actions are checked too, unlike in ExpectWholeItems.
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        QString text = Shown(action->text().section(QLatin1Char('\t'), 0, 0));
        // Drops an accelerator key added at the end: "复制(&C)" has become "复制(C)" and is now "复制".
        // Two Latin letters side by side then count as English.
        text.remove(QRegularExpression(QStringLiteral("\\(\\w\\)$")));
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) << qPrintable(text);
    }
}

TEST_F(WholeTextsTest, EveryMenuItemOfTheMenuBarIsDrawnWhole)
{
    for (QMenu* menu : {window().menuCalendar, window().menuView}) {
        SCOPED_TRACE(qPrintable(menu->title()));
        ExpectWholeItems(*menu);
    }
}

TEST_F(WholeTextsTest, ContextMenusOfTheFieldsAreChineseAndWhole)
{
    ChineseCalendarNavigation* navigation = window().calendar->findChild<ChineseCalendarNavigation*>();
    ASSERT_NE(navigation, nullptr);
    navigation->jumpField()->setText(QStringLiteral("2024-02-10"));
    // The caller owns the menu that createStandardContextMenu() returns.
    std::unique_ptr<QMenu> fieldMenu(navigation->jumpField()->createStandardContextMenu());
    ExpectChinese(*fieldMenu);
    ExpectWholeItems(*fieldMenu);
    // A spin box's menu adds 增加 and 减少 to a line edit's.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            navigation->yearBox()->mapToGlobal(QPoint(5, 5)));
    // Must be queued before the event is sent: the spin box runs its menu in a nested event loop,
    // and sendEvent() returns only when that menu is gone. The check therefore runs inside that
    // loop.
    QTimer::singleShot(0, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ExpectChinese(*menu);
            ExpectWholeItems(*menu);
            menu->close();
        } else {
            ADD_FAILURE() << "no context menu opened";
        }
    });
    QApplication::sendEvent(navigation->yearBox(), &event);
}

TEST_F(WholeTextsTest, MessageBoxButtonsAreChinese)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("万年历"), QStringLiteral("节假日文件有误"),
                    QMessageBox::Ok | QMessageBox::Cancel, &window());
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons()) buttons << Shown(button->text());
    // The order of the buttons depends on the platform's dialog layout, so they are compared
    // sorted; 取 (U+53D6) comes before 确 (U+786E).
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
}

TEST_F(WholeTextsTest, YearAndMonthBoxesShowTheirWholeTexts)
{
    ChineseCalendarNavigation* navigation = window().calendar->findChild<ChineseCalendarNavigation*>();
    ASSERT_NE(navigation, nullptr);
    // QDate has no year 0, so its -850 is the year -849 of the astronomical count.
    for (const QDate date : {QDate(-850, 1, 1), QDate(2100, 12, 31), QDate(2026, 11, 30)}) {
        window().calendar->setSelectedDate(date);
        QCoreApplication::processEvents();
        // The expected text is read from the box itself, so this compares what it holds with what
        // it draws, whatever the wording.
        EXPECT_TRUE(DrawnText(*navigation->yearBox()).contains(navigation->yearBox()->text()))
            << qPrintable(navigation->yearBox()->text());
        EXPECT_TRUE(DrawnText(*navigation->monthBox()).contains(navigation->monthBox()->currentText()))
            << qPrintable(navigation->monthBox()->currentText());
    }
}

}  // namespace
