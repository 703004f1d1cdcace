// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The checked-in Moon phase table is what the astronomy gives: every block, recomputed
// in slices (a sample of blocks in the sanitizer build, where it would be slow).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MomentTables.h"
#include "lunar/BitFields.h"
#include "lunar/MoonPhaseTable.h"

using namespace chncalendar;

namespace {

namespace table = lunar::moon_phase_table;

constexpr int kSliceBlocks = 100;
// Rounds up, so a last slice with fewer than 100 blocks still gets its own test: 250 blocks would
// give (250 + 99) / 100 = 3 slices.
constexpr int kSlices = (table::kBlockCount + kSliceBlocks - 1) / kSliceBlocks;
// Slices start 100 blocks apart in either build; with 2 here, slice 3 checks only blocks 300 and
// 301.
constexpr int kBlocksPerSlice = ASTRO_SANITIZER_BUILD ? 2 : kSliceBlocks;

class MoonPhaseTableTest : public testing::TestWithParam<int> {};

TEST_P(MoonPhaseTableTest, TableEqualsTheAstronomy)
{
    const int first_block = GetParam() * kSliceBlocks;
    // The last slice may be short, and the clamp keeps `block` a valid index into kBlockBases.
    const int end_block = std::min(first_block + kBlocksPerSlice, table::kBlockCount);
    for (int block = first_block; block < end_block; ++block) {
        const astro::PhaseBlock computed = astro::ComputePhaseBlock(block);
        ASSERT_EQ(computed.base, table::kBlockBases[block])
            << "block " << block << ": regenerate with the target regenerate_solar_terms";
        // Sized like the whole table because the offsets below are table-wide; a fresh zeroed
        // buffer per block carries nothing over from the one before.
        std::vector<std::uint32_t> packed(table::kResidualWordCount, 0);
        astro::PackPhaseBlock(computed, block, packed);
        for (int j = 0; j < table::kBlockPhases; ++j) {
            const std::int64_t phase = table::kFirstPhase + std::int64_t{block} * table::kBlockPhases + j;
            const std::size_t offset = table::ResidualOffset(phase);
            // Compares single bit fields, not whole words, since `packed` was filled from this
            // block alone.
            ASSERT_EQ(lunar::bit_fields::ReadBits(packed.data(), offset, table::kResidualBits),
                      lunar::bit_fields::ReadBits(table::kResiduals, offset, table::kResidualBits))
                << "phase " << phase << ": regenerate with the target regenerate_solar_terms";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, MoonPhaseTableTest, testing::Range(0, kSlices));

}  // namespace
