// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Words set one after another in lines of a given width, as the 黄历 shows its lists
// (宜 and 忌, the spirits): a new line where the next word would pass the right edge,
// so a word is never split between lines, unless it is wider than a whole line, when
// as many of its characters go on each line as fit (nothing is ever cut off).
#include <functional>
#include <vector>

#include <QStringList>

namespace chncalendar::widgets {

struct FlowedWord {
    int word = 0;  // index in the words given
    QString text;  // the word, or the part of it on this line
    int line = 0;  // 0 for the first line
    double x = 0;  // from the left of the lines
    double width = 0;
};

// The width of a text as it is drawn (QFontMetricsF::horizontalAdvance, or a cache of it).
using TextAdvance = std::function<double(const QString& text)>;

// `gap` is the room between two words on a line.
std::vector<FlowedWord> FlowWords(const TextAdvance& advance, const QStringList& words, double width, double gap);

// How many lines FlowWords set `flowed` on (0 for no words).
int LineCount(const std::vector<FlowedWord>& flowed);

}  // namespace chncalendar::widgets
