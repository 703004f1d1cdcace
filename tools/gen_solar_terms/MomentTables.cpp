// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "MomentTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "CivilDate.h"
#include "DeltaT.h"
#include "MoonPhase.h"
#include "lunar/BitFields.h"
#include "lunar/MoonPhaseTable.h"
#include "lunar/SolarTermMomentTable.h"

namespace chncalendar::astro {

namespace {

namespace bits = lunar::bit_fields;
namespace term_table = lunar::solar_term_moment_table;
namespace phase_table = lunar::moon_phase_table;

constexpr long long kDay_minutes = 1440;

// The day number (lunar/CivilDay.h) of a Julian day number.
long long DayNumberOf(long julian_day_number)
{
    // Moves the origin from the Julian day count to 1899-12-30, which becomes day 0, the same
    // origin BeijingMinute counts its minutes from.
    return julian_day_number - DayNumberFromCivil(1899, 12, 30);
}

}  // namespace

long long TermMinute(const SolarTermYear& year, int term)
{
    return BeijingMinute(year.terms[term].jd_ut);
}

std::vector<std::uint32_t> PackTermMoments(const std::vector<SolarTermYear>& years)
{
    // Only the number of years is checked. The caller must also pass them consecutive and
    // ascending, because the steps below take years[i - 1] as the year before.
    if (years.size() != static_cast<std::size_t>(term_table::kYearCount))
        throw std::invalid_argument("the term-moment table needs every year of -849..2100");
    std::vector<std::uint32_t> words(term_table::kWordCount, 0);
    for (std::size_t i = 0; i < years.size(); ++i) {
        const SolarTermYear& year = years[i];
        const int block = term_table::BlockOf(year.year);
        const int year_in_block = year.year - term_table::FirstYearOfBlock(block);
        for (int term = 0; term < kTermsPerYear; ++term) {
            const long long minute = TermMinute(year, term);
            // A block's first year restarts the chain: it stores the minute within the term's
            // Beijing day, not the day itself, so a reader must get the day elsewhere. Later years
            // of the block store steps.
            if (year_in_block == 0) {
                const long long of_day = minute - DayNumberOf(year.terms[term].beijing_day_number) * kDay_minutes;
                bits::WriteBits(words, term_table::FirstMinuteOffset(block, term), term_table::kFirstMinuteBits,
                                static_cast<std::uint32_t>(of_day));
                continue;
            }
            // The step is what remains of the year-to-year difference after kYear_minutes. It is
            // taken between minutes already rounded, so adding up the steps from the block's first
            // year gives back the exact minutes, with no rounding error building up.
            const long long step = minute - TermMinute(years[i - 1], term) - term_table::kYear_minutes;
            if (!bits::FitsBiased(static_cast<int>(step), term_table::kStepBits))
                throw std::runtime_error("term " + std::to_string(term) + " of " + std::to_string(year.year) +
                                         ": a step of " + std::to_string(step) + " minutes does not fit the layout");
            bits::WriteBits(words, term_table::StepOffset(block, term, year_in_block), term_table::kStepBits,
                            bits::Biased(static_cast<int>(step), term_table::kStepBits));
        }
    }
    return words;
}

// Works in two passes, since the base depends on the extremes of the whole block: the first
// collects the minutes and the range of their offsets from Predicted, the second checks that what
// is left after the base fits.
PhaseBlock ComputePhaseBlock(int block)
{
    const long long first = phase_table::kFirstPhase + static_cast<long long>(block) * phase_table::kBlockPhases;
    PhaseBlock out;
    long long lowest = 0, highest = 0;
    for (int j = 0; j < phase_table::kBlockPhases; ++j) {
        const long long minute = BeijingMinute(JdUtFromJdTt(MoonPhaseOfIndex_jd_tt(static_cast<long>(first + j))));
        out.minutes.push_back(minute);
        const long long offset = minute - phase_table::Predicted(first + j);
        // The first offset sets both extremes. Starting from 0 would stretch the range whenever
        // the offsets all lie on one side of it: 5..9 would become 0..9 and pull the base off
        // centre.
        lowest = j == 0 ? offset : std::min(lowest, offset);
        highest = j == 0 ? offset : std::max(highest, offset);
    }
    // The base in the middle of the block's offsets leaves the smallest residuals.
    out.base = static_cast<std::int32_t>(lowest + (highest - lowest) / 2);
    // With offsets from -7 to 4 the base is -7 + 11 / 2 = -2, and the residuals run from -5 to 6.
    for (int j = 0; j < phase_table::kBlockPhases; ++j) {
        const long long residual =
            out.minutes[static_cast<std::size_t>(j)] - phase_table::Predicted(first + j) - out.base;
        if (!bits::FitsBiased(static_cast<int>(residual), phase_table::kResidualBits))
            throw std::runtime_error("Moon phase " + std::to_string(first + j) + ": a residual of " +
                                     std::to_string(residual) + " minutes does not fit the layout");
    }
    return out;
}

// Makes no range check of its own: it relies on `phases` coming from ComputePhaseBlock for the
// same `block`, where the residuals were checked. The base is not written to `words`, so the
// caller has to store it separately; without it the residuals cannot be turned back into minutes.
void PackPhaseBlock(const PhaseBlock& phases, int block, std::vector<std::uint32_t>& words)
{
    const long long first = phase_table::kFirstPhase + static_cast<long long>(block) * phase_table::kBlockPhases;
    for (int j = 0; j < phase_table::kBlockPhases; ++j) {
        // Must stay the same formula as in ComputePhaseBlock; a minute is recovered as Predicted +
        // base + residual.
        const long long residual =
            phases.minutes[static_cast<std::size_t>(j)] - phase_table::Predicted(first + j) - phases.base;
        // The offset is looked up by the overall phase number first + j, not by the position j in
        // the block, so blocks share one stream.
        bits::WriteBits(words, phase_table::ResidualOffset(first + j), phase_table::kResidualBits,
                        bits::Biased(static_cast<int>(residual), phase_table::kResidualBits));
    }
}

}  // namespace chncalendar::astro
