// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The texts of the generated tables: lunar/SolarTermTable.generated.cpp,
// lunar/SolarTermMomentTable.generated.cpp and lunar/MoonPhaseTable.generated.cpp.

#include <cstdint>
#include <string>
#include <vector>

namespace chncalendar::astro {

// `words` are the table words of the years -849..2100 in order.
std::string SolarTermTableSource(const std::vector<std::uint64_t>& words);

// `words` is the stream lunar::solar_term_moment_table::kWords.
std::string TermMomentTableSource(const std::vector<std::uint32_t>& words);

// `bases` and `residuals` are lunar::moon_phase_table::kBlockBases and kResiduals.
std::string MoonPhaseTableSource(const std::vector<std::int32_t>& bases, const std::vector<std::uint32_t>& residuals);

}  // namespace chncalendar::astro
