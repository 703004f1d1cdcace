// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 黄历 of a day as almanac pages show it, for the day panel: 宜 and 忌 first and
// largest, in two boxes side by side (one above the other where the width is short
// for two), their words wrapped between words and never cut; then 冲煞, 值神 with
// 黄道 or 黑道, 建除, 星宿, 纳音, 彭祖百忌, 胎神, 吉神宜趋 and 凶煞宜忌, each a name and
// its words; last the twelve double hours, 吉 and 凶 coloured, each with its details
// as a tooltip. The texts come from calendar::day_details::AlmanacTextOf; the colours follow
// the palette (light or dark), the sizes the font.
//
// One painted widget rather than a label per field: its height follows its width
// (heightForWidth), worked out once per width, and the words need no text documents
// before the window's first paint. The whole text is its accessible description and
// is copied by its context menu or Ctrl+C.
#include <memory>

#include <QWidget>

#include "lunar/Almanac.h"

namespace chncalendar::widgets {

class ChineseAlmanacView : public QWidget {
    Q_OBJECT

public:
    explicit ChineseAlmanacView(QWidget* parent = nullptr);
    ~ChineseAlmanacView() override;

    void setAlmanac(const lunar::almanac::DayAlmanac& day);
    const lunar::almanac::DayAlmanac& almanac() const;

    // The almanac as lines of text (宜：…, 忌：…, 冲煞：…, …).
    QString plainText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace chncalendar::widgets
