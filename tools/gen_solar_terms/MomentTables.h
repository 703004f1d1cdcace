// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The moments of the solar terms and of the Moon's phases, to the minute, packed as
// lunar/SolarTermMomentTable.h and lunar/MoonPhaseTable.h lay them out.

#include <cstdint>
#include <vector>

#include "SolarTermYears.h"

namespace chncalendar::astro {

// The Beijing minute (lunar/Moment.h) of term `term` of `year`.
long long TermMinute(const SolarTermYear& year, int term);

// The stream of lunar::solar_term_moment_table::kWords for the years -849..2100, in
// order; throws when a step does not fit the layout.
std::vector<std::uint32_t> PackTermMoments(const std::vector<SolarTermYear>& years);

// One block of phases: its base and the moments of its phases (Beijing minutes).
struct PhaseBlock {
    std::int32_t base = 0;
    std::vector<long long> minutes;
};

// Block `block` of lunar::moon_phase_table from the astronomy; throws when a residual
// does not fit the layout.
PhaseBlock ComputePhaseBlock(int block);

// Writes the residuals of `phases` (block `block`) into `words`, the stream
// lunar::moon_phase_table::kResiduals (zero where not yet written).
void PackPhaseBlock(const PhaseBlock& phases, int block, std::vector<std::uint32_t>& words);

}  // namespace chncalendar::astro
