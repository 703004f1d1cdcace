// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The words of the 黄历's lists set in lines: whole words within the width, in order,
// nothing lost; a word split only where it is wider than a line.
#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "calendar/qt/WordFlow.h"

using namespace chncalendar;
using namespace chncalendar::widgets;

namespace {

const QStringList kWords = {QStringLiteral("安床"),     QStringLiteral("祭祀"), QStringLiteral("祈福"),
                            QStringLiteral("冠笄"),     QStringLiteral("伐木"), QStringLiteral("架马"),
                            QStringLiteral("修造动土"), QStringLiteral("开池"), QStringLiteral("馀事勿取"),
                            QStringLiteral("入殓")};

QFontMetricsF Metrics()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(16);
    return QFontMetricsF(font);
}

TextAdvance AdvanceOf(const QFontMetricsF& metrics)
{
    return [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
}

TEST(WordFlow, WholeWordsInOrderWithinTheWidth)
{
    const QFontMetricsF metrics = Metrics();
    const double gap = 8;
    for (const double width : {70.0, 100.0, 150.0, 230.0, 1000.0}) {
        const std::vector<FlowedWord> flowed = FlowWords(AdvanceOf(metrics), kWords, width, gap);
        ASSERT_EQ(flowed.size(), static_cast<std::size_t>(kWords.size())) << width;  // none split
        for (std::size_t i = 0; i < flowed.size(); ++i) {
            const FlowedWord& word = flowed[i];
            EXPECT_EQ(word.word, static_cast<int>(i));
            EXPECT_EQ(word.text, kWords[word.word]);
            EXPECT_LE(word.x + metrics.horizontalAdvance(word.text), width + 1e-9) << word.text.toStdString();
            if (i == 0) continue;
            const FlowedWord& before = flowed[i - 1];
            if (word.line == before.line) {
                EXPECT_GE(word.x, before.x + metrics.horizontalAdvance(before.text) + gap - 1e-9);
            } else {
                EXPECT_EQ(word.line, before.line + 1);
                EXPECT_EQ(word.x, 0);
                // It went to a new line because it would not have fitted after the last.
                EXPECT_GT(before.x + metrics.horizontalAdvance(before.text) + gap +
                              metrics.horizontalAdvance(word.text),
                          width);
            }
        }
    }
    EXPECT_EQ(LineCount(FlowWords(AdvanceOf(metrics), kWords, 1000, gap)), 1);
    EXPECT_EQ(LineCount(FlowWords(AdvanceOf(metrics), {}, 100, gap)), 0);
}

TEST(WordFlow, AWordWiderThanTheLineIsSplitWithNothingLost)
{
    const QFontMetricsF metrics = Metrics();
    const double width = metrics.horizontalAdvance(QStringLiteral("馀事")) + 1;  // two characters a line
    const std::vector<FlowedWord> flowed =
        FlowWords(AdvanceOf(metrics), {QStringLiteral("安床"), QStringLiteral("馀事勿取")}, width, 8);
    ASSERT_EQ(flowed.size(), 3u);
    EXPECT_EQ(flowed[0].text, QStringLiteral("安床"));
    EXPECT_EQ(flowed[1].text + flowed[2].text, QStringLiteral("馀事勿取"));
    EXPECT_EQ(flowed[1].word, 1);
    EXPECT_EQ(flowed[2].word, 1);
    EXPECT_EQ(flowed[2].line, flowed[1].line + 1);
    for (const FlowedWord& word : flowed) EXPECT_LE(word.x + metrics.horizontalAdvance(word.text), width);
}

}  // namespace
