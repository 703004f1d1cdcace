// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/WordFlow.h"

namespace chncalendar::widgets {

namespace {

// Keeps a pen position (line_ and x_) and appends a FlowedWord for every piece it places.
// FlowWords feeds the words through Add in order and then calls Take, which moves the result out,
// so a Flow serves one list.
class Flow {
public:
    Flow(const TextAdvance& advance, double width, double gap) : advance_(advance), width_(width), gap_(gap) {}

    void Add(int index, const QString& word)
    {
        const double wordWidth = advance_(word);
        // With width 100, gap 10 and x_ at 60, a word 30 wide ends exactly at 100 and stays; one
        // 31 wide starts a new line.
        if (!lineEmpty_ && x_ + gap_ + wordWidth > width_) NewLine();
        if (!lineEmpty_) x_ += gap_;
        // A word still too wide here stands on an empty line, at x_ 0. A single QChar cannot be
        // split, so it is placed even past the edge.
        if (x_ + wordWidth > width_ && word.size() > 1)
            AddSplit(index, word);
        else
            Place(index, word, wordWidth);
    }

    std::vector<FlowedWord> Take() { return std::move(flowed_); }

private:
    void NewLine()
    {
        ++line_;
        x_ = 0;
        lineEmpty_ = true;
    }

    void Place(int index, const QString& text, double textWidth)
    {
        flowed_.push_back({index, text, line_, x_, textWidth});
        x_ += textWidth;
        lineEmpty_ = false;
    }

    // A word longer than a line (in a very narrow view): as many characters as fit on
    // each line.
    void AddSplit(int index, const QString& word)
    {
        QString part;
        for (const QChar c : word) {
            // The test for an empty part puts at least one character on each line, so the loop
            // advances at any width. Five characters of 10 in a width of 25 go 2, 2, 1, all with
            // the same index.
            if (!part.isEmpty() && x_ + advance_(part + c) > width_) {
                Place(index, part, advance_(part));
                NewLine();
                part.clear();
            }
            part += c;
        }
        // The last piece leaves its line open, so the next word may follow it there.
        if (!part.isEmpty()) Place(index, part, advance_(part));
    }

    // A reference, so the caller's function must outlive the Flow.
    const TextAdvance& advance_;
    double width_, gap_;
    double x_ = 0;
    int line_ = 0;
    bool lineEmpty_ = true;
    std::vector<FlowedWord> flowed_;
};

}  // namespace

std::vector<FlowedWord> FlowWords(const TextAdvance& advance, const QStringList& words, double width, double gap)
{
    Flow flow(advance, width, gap);
    for (int index = 0; index < words.size(); ++index) flow.Add(index, words[index]);
    return flow.Take();
}

int LineCount(const std::vector<FlowedWord>& flowed)
{
    // Pieces are stored in line order, so the last one is on the last line.
    return flowed.empty() ? 0 : flowed.back().line + 1;
}

}  // namespace chncalendar::widgets
