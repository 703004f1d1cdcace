// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A label whose text breaks only between its words: after a blank (which goes) or an
// enumeration comma 、 or a full-width comma ， (which stay). Qt breaks Chinese between any two characters, so
// an era name wraps as 光绪二 / 十六年; here [清]德宗 爱新觉罗·载湉 光绪二十六年 breaks
// at its blanks. A word wider than the label still breaks where it must. The label
// asks for the height of the lines it makes at the width it is given, no more.
#include <QLabel>

namespace chncalendar::widgets {

class WrapAtSpacesLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrapAtSpacesLabel(QWidget* parent = nullptr);

    // The text as given, on one line or on several split by '\n'; text() holds it as
    // broken for the label's width.
    void setWords(const QString& text);
    QString words() const { return words_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // `words_` broken into the lines that fit `width` pixels of text; the last answer is
    // kept, as layouts ask the same width again and again.
    const QStringList& linesFor(int width) const;
    QStringList breakLines(int width) const;
    QStringList breakParagraph(const QString& paragraph, int width) const;
    int textWidth(int width) const;  // the label's width without its margins
    // The paragraphs of `words_` (trimmed, as lines are shown) and the width of each
    // unbroken, measured once for the text and font: most lines fit whole, and then
    // breaking them for another width measures nothing.
    const QList<QPair<QString, int>>& paragraphs() const;
    void forgetMeasures();

    QString words_;
    mutable int linesWidth_ = -1;  // the width `lines_` were made for; -1: none
    mutable QStringList lines_;
    mutable bool measured_ = false;
    mutable QList<QPair<QString, int>> paragraphs_;
};

}  // namespace chncalendar::widgets
