// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Packs the lunar months of data/lunar_months.tsv into one 32-bit word per lunar year
// (layout in lunar/LunarMonthTable.h) and writes them as C++ source:
// LunarMonthTable.generated.h (the constants) and .cpp (the words) in a folder.
//
//   gen_lunar_months <lunar_months.tsv> lunar           write the two files
//   gen_lunar_months --check <lunar_months.tsv> lunar   exit 1 unless both files are
//                                                       what would be written
//
// Every month is decoded back from the words and compared with its row before
// anything is written, so a table that is written is a table that is right.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "lunar/CivilDateText.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarMonthTable.h"
#include "tools/GeneratedSource.h"

using namespace chncalendar;

namespace {

using namespace lunar::table;

struct MonthRow {
    int firstDay;  // day number
    int label;
    int number;
    bool leap;
    int length;
};

struct LunarYear {
    int label;
    int start;  // day number of position 0 (virtual for a year the data enters late)
    std::vector<MonthRow> months;
    int virtualFront = 0;  // 29-day stand-ins before the first month of the data
};

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "gen_lunar_months: " << why << "\n";
    std::exit(2);
}

int ParseDate(const std::string& text) {
    lunar::civil::Date date;
    if (!lunar::civil::ReadDateText(text, date) || !lunar::civil::IsDate(date.year, date.month, date.day))
        Fail("bad date " + text);
    return static_cast<int>(lunar::civil::DaysFromCivil(date.year, date.month, date.day));
}

std::vector<MonthRow> ReadRows(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    std::string line;
    std::getline(in, line);  // header
    std::vector<MonthRow> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string date;
        int leap = 0;
        MonthRow row{};
        if (!(fields >> date >> row.label >> row.number >> leap >> row.length)) Fail("bad row: " + line);
        row.firstDay = ParseDate(date);
        row.leap = leap != 0;
        rows.push_back(row);
    }
    if (rows.empty()) Fail("no rows in " + path);
    return rows;
}

std::vector<LunarYear> GroupByYear(const std::vector<MonthRow>& rows) {
    std::vector<LunarYear> years;
    for (const MonthRow& row : rows) {
        if (years.empty() || years.back().label != row.label) {
            if (!years.empty() && row.label != years.back().label + 1) Fail("labels not consecutive");
            years.push_back({row.label, row.firstDay, {}, 0});
        }
        years.back().months.push_back(row);
    }
    // The data enters its first year late: stand-in months of 29 days fill the front.
    LunarYear& first = years.front();
    first.virtualFront = first.months.front().number - 1;
    first.start = first.months.front().firstDay - 29 * first.virtualFront;
    return years;
}

// The word of one year, without its start correction; fails when no leap position and
// skipped number reproduce the year's numbering.
std::uint32_t EncodeMonths(const LunarYear& year) {
    const int count = year.virtualFront + static_cast<int>(year.months.size());
    if (count > kMaxPositions) Fail("too many months in " + std::to_string(year.label));
    std::uint32_t longBits = 0;
    for (std::size_t i = 0; i < year.months.size(); ++i)
        if (year.months[i].length == 30) longBits |= 1u << (year.virtualFront + static_cast<int>(i));
    for (std::uint32_t skipped = 0; skipped <= 12; ++skipped) {
        for (std::uint32_t leapPosition = 0; leapPosition <= 12; ++leapPosition) {
            const std::uint32_t word = longBits | leapPosition << kLeapShift | skipped << kSkipShift;
            bool matches = true;
            for (std::size_t i = 0; i < year.months.size() && matches; ++i) {
                const MonthName name = MonthAt(word, year.virtualFront + static_cast<int>(i));
                matches = name.number == year.months[i].number && name.leap == year.months[i].leap;
            }
            if (matches) return word;
        }
    }
    Fail("no encoding for the month numbers of " + std::to_string(year.label));
}

struct Table {
    int firstLabel;
    int baseDay;
    std::vector<std::uint32_t> words;  // one per year, then the closing word
};

Table Encode(const std::vector<LunarYear>& years) {
    const MonthRow& last = years.back().months.back();
    std::vector<int> starts;
    for (const LunarYear& year : years) starts.push_back(year.start);
    starts.push_back(last.firstDay + last.length);  // the day after the data ends

    Table table{years.front().label, starts[0], {}};
    for (std::size_t i = 0; i < starts.size(); ++i)
        table.baseDay = std::min(table.baseDay, starts[i] - MeanYearsDays(static_cast<int>(i)));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::uint32_t correction = static_cast<std::uint32_t>(starts[i] - MeanYearsDays(static_cast<int>(i)) - table.baseDay);
        if (correction > kMaxStartCorrection) Fail("a year starts too far from the mean year");
        const std::uint32_t months = i < years.size() ? EncodeMonths(years[i]) : 0;
        table.words.push_back(months | correction << kStartShift);
    }
    return table;
}

// Decodes every month back and compares it with its row: first day, number, leap
// flag, and length as the distance to the next month (or to the next year).
void Verify(const Table& table, const std::vector<LunarYear>& years) {
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::uint32_t word = table.words[i];
        const int start = YearStart(word, index, table.baseDay);
        const int nextStart = YearStart(table.words[i + 1], index + 1, table.baseDay);
        const LunarYear& year = years[i];
        for (std::size_t m = 0; m < year.months.size(); ++m) {
            const int position = year.virtualFront + static_cast<int>(m);
            const MonthRow& row = year.months[m];
            const int first = start + MonthOffset(word, position);
            const int end = m + 1 < year.months.size() ? start + MonthOffset(word, position + 1) : nextStart;
            const MonthName name = MonthAt(word, position);
            if (first != row.firstDay || end - first != row.length || name.number != row.number ||
                name.leap != row.leap || table.firstLabel + index != row.label)
                Fail("month " + std::to_string(row.label) + "/" + std::to_string(row.number) +
                     " does not decode back");
        }
    }
}

constexpr const char* kGeneratedNote =
    "// Generated by tools/gen_lunar_months from data/lunar_months.tsv. Do not edit;\n"
    "// re-run the generator instead. Word layout: lunar/LunarMonthTable.h.\n";

// The table's size and origin as compile-time constants, so a lookup's first load
// is the table word itself.
std::string HeaderSource(const Table& table) {
    std::ostringstream out;
    out << "#pragma once\n" << kGeneratedNote
        << "\nnamespace chncalendar::lunar::table {\n\n"
        << "constexpr int kLunarYearCount = " << table.words.size() - 1 << ";  // kLunarYearWords has one word more\n"
        << "constexpr int kLunarTableFirstLabel = " << table.firstLabel << ";  // label of year 0 of the table\n"
        << "constexpr int kLunarTableBaseDay = " << table.baseDay << ";  // day number year starts count from\n"
        << "\n}  // namespace chncalendar::lunar::table\n";
    return out.str();
}

std::string TableSource(const Table& table) {
    std::ostringstream out;
    out << kGeneratedNote << "#include \"lunar/LunarMonthTable.h\"\n\n"
        << "namespace chncalendar::lunar::table {\n\n"
        << "const std::uint32_t kLunarYearWords[kLunarYearCount + 1] = {\n"
        << generated_source::HexWords(table.words) << "};\n\n}  // namespace chncalendar::lunar::table\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::cerr << "usage: gen_lunar_months [--check] <lunar_months.tsv> <lunar source folder>\n"
                     "writes (or with --check compares) LunarMonthTable.generated.h and .cpp there\n";
        return 2;
    }
    const std::string dataPath = argv[check ? 2 : 1];
    const std::string folder = argv[check ? 3 : 2];

    const std::vector<LunarYear> years = GroupByYear(ReadRows(dataPath));
    const Table table = Encode(years);
    Verify(table, years);
    const std::pair<std::string, std::string> outputs[] = {
        {folder + "/LunarMonthTable.generated.h", HeaderSource(table)},
        {folder + "/LunarMonthTable.generated.cpp", TableSource(table)},
    };

    for (const auto& [path, text] : outputs)
        if (!generated_source::WriteOrCheck(path, text, check, "re-run gen_lunar_months")) return 1;
    if (!check)
        std::cerr << "wrote " << table.words.size() << " words (" << table.words.size() * 4 << " bytes) to " << folder
                  << "\n";
    return 0;
}
