// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The packed table of the solar terms' moments (Moment.h: Beijing time, to the nearest
// minute) for the years -849..2100, written into SolarTermMomentTable.generated.cpp by
// tools/gen_solar_terms (see its README) and read by SolarTermMoments.cpp.
//
// A term comes back a tropical year later within minutes of 525949 minutes (365.2422
// days), so the table keeps, for each term, one year's minute and then the years'
// steps. The years come in blocks of kBlockYears from kFirstYear; in block b the field
// of term t (0 小寒 .. 23 冬至) starts at bit (b * kTerms + t) * kTermFieldBits of the
// stream kWords (BitFields.h) and holds
//   kFirstMinuteBits  the minute of the block's first year's term, counted from the
//                     start of the term's astronomical day in SolarTermTable.h (0..1440:
//                     1440 when the instant rounds up to the next midnight);
//   then for each later year of the block, kStepBits: its moment less the year
//                     before's, less kYear_minutes, biased by 2^(kStepBits - 1).
// A year is decoded from its block alone: at most kBlockYears - 1 steps per term.
#include <cstddef>
#include <cstdint>

#include "lunar/CalendarRange.h"
#include "lunar/SolarTermTable.h"

namespace chncalendar::lunar::solar_term_moment_table {

constexpr int kFirstYear = lunar::kFirstYear;
constexpr int kLastYear = lunar::kLastYear;
constexpr int kYearCount = kLastYear - kFirstYear + 1;
constexpr int kTerms = solar_term_table::kTerms;

constexpr int kBlockYears = 16;
constexpr int kBlockCount = (kYearCount + kBlockYears - 1) / kBlockYears;
constexpr int kFirstMinuteBits = 11;
constexpr int kStepBits = 6;
constexpr int kYear_minutes = 525949;
constexpr int kTermFieldBits = kFirstMinuteBits + (kBlockYears - 1) * kStepBits;
constexpr std::size_t kWordCount = (std::size_t{kBlockCount} * kTerms * kTermFieldBits + 31) / 32 + 1;

extern const std::uint32_t kWords[kWordCount];

constexpr int BlockOf(int year)
{
    return (year - kFirstYear) / kBlockYears;
}
constexpr int FirstYearOfBlock(int block)
{
    return kFirstYear + block * kBlockYears;
}

// Bit offsets of term `term`'s first minute in block `block`, and of its step into
// year `yearInBlock` (1..kBlockYears - 1) of the block.
constexpr std::size_t FirstMinuteOffset(int block, int term)
{
    return (static_cast<std::size_t>(block) * kTerms + static_cast<std::size_t>(term)) * kTermFieldBits;
}
constexpr std::size_t StepOffset(int block, int term, int yearInBlock)
{
    return FirstMinuteOffset(block, term) + kFirstMinuteBits + static_cast<std::size_t>(yearInBlock - 1) * kStepBits;
}

}  // namespace chncalendar::lunar::solar_term_moment_table
