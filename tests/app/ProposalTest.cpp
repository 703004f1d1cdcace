// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The proposals the start button puts in the list, for the inputs a user can give.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include "Form1Fixture.h"

using namespace chncalendar;

namespace {

const QStringList TwoCharacterNames = {"通软", "智通", "天网", "思达", "科讯", "三科", "众成", "金图", "拓宇", "龙天"};
const QStringList ThreeCharacterNames = {"科讯通", "飞腾达", "华天宝", "通达士", "拓新天",
                                         "中兴盛", "天地成", "易通网", "晨光微", "德恩普"};
const QStringList FourCharacterNames = {"恒通文达", "通达天地", "中讯通博", "汇拓新天", "三腾达飞 ",
                                        "海天高拓", "思特佳图", "国华泰安", "高科中新", "中佳天达"};

struct ProposalCase
{
    const char* what;
    const char* prefix;      // typed into Edit1
    const char* lengthText;  // typed into ComboBox1
    const char* suffix;      // typed into Edit2
    int industryDownPresses; // arrow-down presses in ComboBox2 (0: left as stored)
    const QStringList* names;
};

const ProposalCase ProposalCases[] = {
    {"stored inputs", "上海市", "二字", "电子科技有限公司", 0, &TwoCharacterNames},
    {"three characters", "上海市", "三字", "电子科技有限公司", 0, &ThreeCharacterNames},
    {"four characters", "上海市", "四字", "电子科技有限公司", 0, &FourCharacterNames},
    {"leading blank", "上海市", " 二字", "电子科技有限公司", 0, &FourCharacterNames},
    {"digit", "上海市", "2", "电子科技有限公司", 0, &FourCharacterNames},
    {"empty length", "上海市", "", "电子科技有限公司", 0, &FourCharacterNames},
    {"other industry", "上海市", "二字", "电子科技有限公司", 2, &TwoCharacterNames},
    {"empty prefix and suffix", "", "二字", "", 0, &TwoCharacterNames},
};

QStringList Expected(const QString& prefix, const QStringList& names, const QString& suffix,
                     const QString& closingLine)
{
    QStringList rows;
    for (const QString& name : names)
        rows.append(prefix + name + suffix);
    rows.append(closingLine);
    return rows;
}

}  // namespace

TEST_F(Form1Test, FirstPressWithStoredInputsListsTenTwoCharacterNamesAndTheClosingLine)
{
    Press(form->FlatButton1);
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.first(), QStringLiteral("上海市通软电子科技有限公司"));
    EXPECT_EQ(rows.last(), ClosingLine());
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
}

TEST_F(Form1Test, ProposalsFollowTheTypedInputs)
{
    for (const ProposalCase& c : ProposalCases) {
        SCOPED_TRACE(c.what);
        auto fresh = std::make_unique<TForm1>();
        fresh->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fresh.get()));
        TypeInto(fresh->Edit1, QString::fromUtf8(c.prefix));
        TypeInto(fresh->ComboBox1->lineEdit(), QString::fromUtf8(c.lengthText));
        TypeInto(fresh->Edit2, QString::fromUtf8(c.suffix));
        fresh->ComboBox2->setFocus();
        for (int i = 0; i < c.industryDownPresses; ++i)
            QTest::keyClick(fresh->ComboBox2, Qt::Key_Down);
        if (c.industryDownPresses > 0)
            ASSERT_NE(fresh->ComboBox2->currentText(), QStringLiteral("电脑与软件"));
        ASSERT_EQ(fresh->ComboBox1->currentText(), QString::fromUtf8(c.lengthText));

        QTest::mouseClick(fresh->FlatButton1, Qt::LeftButton);

        form = std::move(fresh);
        EXPECT_EQ(Rows(), Expected(QString::fromUtf8(c.prefix), *c.names, QString::fromUtf8(c.suffix), ClosingLine()));
        EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
    }
}

TEST_F(Form1Test, FourCharacterNameWithTrailingBlankKeepsTheBlankBeforeTheSuffix)
{
    TypeInto(form->ComboBox1->lineEdit(), QStringLiteral("四字"));
    Press(form->FlatButton1);
    EXPECT_EQ(Rows().at(4), QStringLiteral("上海市三腾达飞 电子科技有限公司"));
}

// Whatever reaches the edit fields, by typing or pasting, goes into the proposals
// unchanged, and the list still draws.
TEST_F(Form1Test, AnyPastedTextFlowsIntoTheProposals)
{
    const QString bad[] = {
        QString(),
        QString(10000, QChar(u'长')),
        QStringLiteral("😀👨‍👩‍👧公司"),
        QStringLiteral("a\x01\tb\x7f"),
        QStringLiteral("&&"),
        QStringLiteral("line one\nline two\r\nthree"),
    };
    for (const QString& text : bad) {
        SCOPED_TRACE(text.left(20).toStdString());
        auto fresh = std::make_unique<TForm1>();
        fresh->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fresh.get()));
        for (QWidget* field : {static_cast<QWidget*>(fresh->Edit1), static_cast<QWidget*>(fresh->Edit2),
                               static_cast<QWidget*>(fresh->ComboBox1->lineEdit())}) {
            QGuiApplication::clipboard()->setText(text);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        const QString prefix = fresh->Edit1->text();
        const QString suffix = fresh->Edit2->text();
        EXPECT_EQ(prefix, text);  // line breaks included
        EXPECT_EQ(suffix, text);

        QTest::mouseClick(fresh->FlatButton1, Qt::LeftButton);
        form = std::move(fresh);
        EXPECT_EQ(Rows(), Expected(prefix, FourCharacterNames, suffix, ClosingLine()));
        EXPECT_FALSE(form->grab().isNull());
    }
}
