// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Packs the month table of data/almanac_month_table.tsv (宜, 忌 and the day's spirits
// by the solar month's branch and the day's stems-branches) into two vocabularies and
// per-row word indices (layout in lunar/AlmanacMonthTable.h) and writes them as C++
// source, AlmanacMonthTable.generated.cpp, in a folder.
//
//   gen_almanac <almanac_month_table.tsv> lunar           write the file
//   gen_almanac --check <almanac_month_table.tsv> lunar   exit 1 unless the file is what
//                                                         would be written
//
// The rows must come in the table's order (寅 month first, 甲子 .. 癸亥 in each), and
// every row is decoded back and compared with its line before anything is written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lunar/AlmanacMonthTable.h"
#include "lunar/Names.h"
#include "tools/GeneratedSource.h"

using namespace chncalendar;

namespace {

using namespace lunar::almanac_month_table;

constexpr std::string_view kHeader = "month_branch\tday_ganzhi\tyi\tji\tauspicious_spirits\tinauspicious_spirits";
constexpr int kLists = 4;  // 宜, 忌, 吉神宜趋, 凶煞宜忌

// The permission notice of the data's MIT licence, which travels with the table.
constexpr std::string_view kDataNotice =
    "// Permission is hereby granted, free of charge, to any person obtaining a copy of this\n"
    "// software and associated documentation files (the \"Software\"), to deal in the Software\n"
    "// without restriction, including without limitation the rights to use, copy, modify,\n"
    "// merge, publish, distribute, sublicense, and/or sell copies of the Software, and to\n"
    "// permit persons to whom the Software is furnished to do so, subject to the following\n"
    "// conditions: The above copyright notice and this permission notice shall be included\n"
    "// in all copies or substantial portions of the Software. THE SOFTWARE IS PROVIDED \"AS\n"
    "// IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO\n"
    "// THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND\n"
    "// NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY\n"
    "// CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR\n"
    "// OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR\n"
    "// OTHER DEALINGS IN THE SOFTWARE.";

[[noreturn]] void Fail(const std::string& why)
{
    std::cerr << "gen_almanac: " << why << "\n";
    std::exit(2);
}

struct Row {
    int lineNumber = 0;
    std::string fields[kLists];  // the lists as the file writes them
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The words of a list: separated by single spaces, none empty; an empty field has none.
std::vector<std::string> Words(const std::string& field, int lineNumber)
{
    if (field.empty()) return {};
    std::vector<std::string> words = Split(field, ' ');
    if (std::any_of(words.begin(), words.end(), [](const std::string& word) { return word.empty(); }))
        Fail("line " + std::to_string(lineNumber) + ": a list with an empty word (two spaces, or one at an end)");
    return words;
}

// The branch name of the table's month `ordinal` (0 寅 .. 11 丑): the branch of the
// stems-branches whose index is that branch.
std::string_view MonthBranchName(int ordinal)
{
    return lunar::StemBranchName((ordinal + 2) % 12).substr(3);
}

std::vector<Row> ReadRows(const std::string& text)
{
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lines.empty() || lines.front() != kHeader) Fail("the first line is not the header " + std::string(kHeader));
    if (lines.size() != kRowCount + 1)
        Fail("expected " + std::to_string(kRowCount) + " rows, found " + std::to_string(lines.size() - 1));
    std::vector<Row> rows;
    for (int row = 0; row < kRowCount; ++row) {
        const int lineNumber = row + 2;
        const std::vector<std::string> fields = Split(lines[static_cast<std::size_t>(row) + 1], '\t');
        if (fields.size() != 2 + kLists) Fail("line " + std::to_string(lineNumber) + ": expected 6 fields");
        if (fields[0] != MonthBranchName(row / 60) || fields[1] != lunar::StemBranchName(row % 60))
            Fail("line " + std::to_string(lineNumber) + ": expected the row of " +
                 std::string(MonthBranchName(row / 60)) + " " + std::string(lunar::StemBranchName(row % 60)) +
                 ", found " + fields[0] + " " + fields[1]);
        Row parsed{lineNumber, {fields[2], fields[3], fields[4], fields[5]}};
        rows.push_back(parsed);
    }
    return rows;
}

struct Table {
    std::vector<std::string> activities;  // 宜 and 忌, in order of first use
    std::vector<std::string> spirits;     // 吉神宜趋 and 凶煞宜忌, in order of first use
    std::vector<std::uint16_t> rowStart;
    std::vector<std::uint8_t> bytes;
};

std::uint8_t IndexOf(std::vector<std::string>& vocabulary, const std::string& word, int lineNumber)
{
    auto found = std::find(vocabulary.begin(), vocabulary.end(), word);
    if (found == vocabulary.end()) {
        if (vocabulary.size() == kLargestVocabulary)
            Fail("line " + std::to_string(lineNumber) + ": more than 256 different words");
        vocabulary.push_back(word);
        found = vocabulary.end() - 1;
    }
    return static_cast<std::uint8_t>(found - vocabulary.begin());
}

Table Encode(const std::vector<Row>& rows)
{
    Table table;
    for (const Row& row : rows) {
        table.rowStart.push_back(static_cast<std::uint16_t>(table.bytes.size()));
        std::vector<std::string> words[kLists];
        for (int list = 0; list < kLists; ++list) words[list] = Words(row.fields[list], row.lineNumber);
        for (int list = 0; list < kLists - 1; ++list) {
            if (words[list].size() > 255) Fail("line " + std::to_string(row.lineNumber) + ": a list of over 255 words");
            table.bytes.push_back(static_cast<std::uint8_t>(words[list].size()));
        }
        for (int list = 0; list < kLists; ++list)
            for (const std::string& word : words[list])
                table.bytes.push_back(IndexOf(list < 2 ? table.activities : table.spirits, word, row.lineNumber));
        if (table.bytes.size() > 0xFFFF) Fail("line " + std::to_string(row.lineNumber) + ": the table outgrows 64 KB");
    }
    table.rowStart.push_back(static_cast<std::uint16_t>(table.bytes.size()));
    return table;
}

// The four lists of `row` as the file writes them, read back from the packed table.
std::vector<std::string> Decode(const Table& table, int row)
{
    const std::uint8_t* bytes = table.bytes.data() + table.rowStart[static_cast<std::size_t>(row)];
    const std::uint8_t* end = table.bytes.data() + table.rowStart[static_cast<std::size_t>(row) + 1];
    const std::uint8_t* word = bytes + kCountBytes;
    std::vector<std::string> lists(kLists);
    for (int list = 0; list < kLists; ++list) {
        const std::uint8_t* listEnd = list < kLists - 1 ? word + bytes[list] : end;
        for (; word < listEnd; ++word)
            lists[static_cast<std::size_t>(list)] += (lists[static_cast<std::size_t>(list)].empty() ? "" : " ") +
                (list < 2 ? table.activities : table.spirits)[*word];
    }
    return lists;
}

void Verify(const Table& table, const std::vector<Row>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (Decode(table, static_cast<int>(row)) !=
            std::vector<std::string>(std::begin(rows[row].fields), std::end(rows[row].fields)))
            Fail("line " + std::to_string(rows[row].lineNumber) + " does not decode back");
}

std::string Vocabulary(const std::vector<std::string>& words)
{
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& word : words) {
        const std::string item = "\"" + word + "\",";
        if (lineLength > 0 && lineLength + item.size() > 100) {
            text += "\n";
            lineLength = 0;
        }
        text += (lineLength == 0 ? "    " : " ") + item;
        lineLength += item.size() + 1;
    }
    return text + "\n";
}

template <class Number> std::string Numbers(const std::vector<Number>& numbers, std::size_t perLine)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        text += (i % perLine == 0 ? "    " : " ") + std::to_string(numbers[i]) + ",";
        if (i % perLine == perLine - 1 || i + 1 == numbers.size()) text += "\n";
    }
    return text;
}

std::string TableSource(const Table& table)
{
    std::ostringstream out;
    out << "// Generated by tools/gen_almanac from data/almanac_month_table.tsv. Do not edit; re-run\n"
           "// the generator instead. Layout: lunar/AlmanacMonthTable.h.\n"
           "//\n"
           "// The words are the month table of 钦定协纪辨方书 as the calendar library lunar-javascript\n"
           "// tabulates it (see data/README.md), under its licence:\n"
           "// Copyright (c) 2018 6tail\n"
        << kDataNotice
        << "\n"
           "#include \"lunar/AlmanacMonthTable.h\"\n\n"
           "namespace chncalendar::lunar::almanac_month_table {\n\n"
        << "const std::string_view kActivityWords[] = {\n"
        << Vocabulary(table.activities) << "};\n"
        << "const int kActivityWordCount = " << table.activities.size() << ";\n\n"
        << "const std::string_view kSpiritWords[] = {\n"
        << Vocabulary(table.spirits) << "};\n"
        << "const int kSpiritWordCount = " << table.spirits.size() << ";\n\n"
        << "const std::uint16_t kRowStart[kRowCount + 1] = {\n"
        << Numbers(table.rowStart, 12) << "};\n\n"
        << "const std::uint8_t kRowBytes[] = {\n"
        << Numbers(table.bytes, 20) << "};\n\n}  // namespace chncalendar::lunar::almanac_month_table\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::cerr << "usage: gen_almanac [--check] <almanac_month_table.tsv> <lunar source folder>\n"
                     "writes (or with --check compares) AlmanacMonthTable.generated.cpp there\n";
        return 2;
    }
    const std::string dataPath = argv[check ? 2 : 1];
    const std::string outputPath = std::string(argv[check ? 3 : 2]) + "/AlmanacMonthTable.generated.cpp";

    const std::string text = generated_source::ReadWholeFile(dataPath);
    if (text.empty()) Fail("cannot read " + dataPath);
    const std::vector<Row> rows = ReadRows(text);
    const Table table = Encode(rows);
    Verify(table, rows);
    if (!generated_source::WriteOrCheck(outputPath, TableSource(table), check, "re-run gen_almanac")) return 1;
    if (!check)
        std::cerr << "wrote " << table.activities.size() << " + " << table.spirits.size() << " words and "
                  << table.bytes.size() << " + " << table.rowStart.size() * 2 << " bytes of rows to " << outputPath
                  << "\n";
    return 0;
}
