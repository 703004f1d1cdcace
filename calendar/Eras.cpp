// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The eras of EraTable as numbers and texts.
//
// The rule is a walk over the rows: the row of a year is the first row i whose
// range, from its own start year up to the start year of row i + 1, holds the year.
// Walking and splitting up to 528 rows on every call is slow, so the first call
// walks once for every year and keeps, per year, the row the walk would find and
// the parts of that row's text.
#include "calendar/Eras.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/EraTable.h"
#include "calendar/TextFields.h"
#include "lunar/Names.h"

namespace eras = chncalendar::calendar::eras;

namespace {

constexpr int kFirstEraYear = -2069;
using eras::kLastEraYear;

// Fields of a row: start, years, years already run, dynasty, ruler, personal name, era.
enum EraField { kStart = 1, kYearsAlreadyRun = 3, kDynasty = 4, kRuler = 5, kPersonalName = 6, kEra = 7 };

// A field read as a whole decimal number; a text that is no number (or too large
// for one) counts as 0.
int FieldAsInteger(const std::string& row, int field) {
    const std::string text = GetField(row, ",", field);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? value : 0;
}

struct EraRow {
    int start = 0;
    int yearsAlreadyRun = 0;
    std::string prefix;  // "[明]孝宗 朱祐樘 弘治": the text before the year number
};

class EraIndex {
public:
    EraIndex() {
        std::vector<std::string> rows;
        for (const char* row : EraTable) {
            rows.emplace_back(row != nullptr ? row : "");
        }
        rowOfYear_.assign(kLastEraYear - kFirstEraYear + 1, kNoRow);
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const int start = FieldAsInteger(rows[i], kStart);
            const int next = FieldAsInteger(rows[i + 1], kStart);
            if (ClaimYears(start, next, static_cast<int>(eraRows_.size()))) {
                eraRows_.push_back(ReadRow(rows[i], start));
            }
        }
    }

    // The row of a year of kFirstEraYear..kLastEraYear, or kNoRow.
    int RowIndexOf(int year) const { return rowOfYear_[static_cast<std::size_t>(year - kFirstEraYear)]; }
    const EraRow& Row(int row) const { return eraRows_[static_cast<std::size_t>(row)]; }
    int RowCount() const { return static_cast<int>(eraRows_.size()); }

private:
    static constexpr int kNoRow = -1;
    std::vector<int> rowOfYear_;  // index into eraRows_ per year from kFirstEraYear
    std::vector<EraRow> eraRows_; // only the rows that some year reaches

    // Gives the years in [start, next) that no earlier row holds to row `row`; true
    // when there was at least one.
    bool ClaimYears(int start, int next, int row) {
        bool claimed = false;
        const int from = std::max(start, kFirstEraYear);
        const int to = static_cast<int>(std::min<std::int64_t>(std::int64_t{next} - 1, kLastEraYear));
        for (int year = from; year <= to; ++year) {
            int& owner = rowOfYear_[year - kFirstEraYear];
            if (owner == kNoRow) {
                owner = row;
                claimed = true;
            }
        }
        return claimed;
    }

    static EraRow ReadRow(const std::string& row, int start) {
        EraRow era;
        era.start = start;
        era.yearsAlreadyRun = FieldAsInteger(row, kYearsAlreadyRun);
        era.prefix = "[" + GetField(row, ",", kDynasty) + "]" + GetField(row, ",", kRuler) + " " +
                     GetField(row, ",", kPersonalName) + " " + GetField(row, ",", kEra);
        return era;
    }
};

const EraIndex& TheEraIndex() {
    static const EraIndex index;  // built once, by the first caller (thread-safe)
    return index;
}

}  // namespace

namespace chncalendar::calendar::eras {

int CountedYear(int gregorianYear, int lunarYear)
{
    constexpr int kFirstGregorianEraYear = 1912;
    return gregorianYear < kFirstGregorianEraYear ? lunarYear : gregorianYear;
}

Era EraOfYear(int countedYear)
{
    // Years the table has no era for need no index: a program that only shows years
    // from 1949 on (today's, say) never builds it.
    if (countedYear < kFirstEraYear || countedYear > kLastEraYear) return {};
    const EraIndex& index = TheEraIndex();
    const int row = index.RowIndexOf(countedYear);
    if (row < 0) return {};
    // A row that continues an era begun before its start year counts on from the
    // years already run.
    const EraRow& era = index.Row(row);
    return {row, countedYear - era.start + 1 + era.yearsAlreadyRun};
}

std::string EraText(const Era& era, bool chineseNumerals)
{
    if (era.row < 0) return {};
    const EraIndex& index = TheEraIndex();
    if (era.row >= index.RowCount()) return {};
    const std::string number = era.year == 1 ? std::string("元")
        : chineseNumerals                    ? lunar::ChineseNumeral(era.year)
                                             : std::to_string(era.year);
    return index.Row(era.row).prefix + number + std::string(lunar::kYearWord);
}

}  // namespace chncalendar::calendar::eras
