// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Fields of up to 25 bits packed one after the other into 32-bit words, the lowest bit
// of a word first: bit n of a stream is bit n % 32 of word n / 32. The moment tables
// (SolarTermMomentTable.h, MoonPhaseTable.h) are such streams; their generator packs
// with WriteBits what the program reads with ReadBits.
#include <cstddef>
#include <cstdint>

namespace chncalendar::lunar::bit_fields {

// The `width`-bit field at bit `offset` of `words` (a field may straddle two words;
// the word after the last field must exist, so a stream ends with a spare word).
constexpr std::uint32_t ReadBits(const std::uint32_t* words, std::size_t offset, int width)
{
    const std::size_t word = offset / 32;
    const unsigned shift = static_cast<unsigned>(offset % 32);
    const std::uint64_t pair = words[word] | (static_cast<std::uint64_t>(words[word + 1]) << 32);
    return static_cast<std::uint32_t>((pair >> shift) & ((std::uint64_t{1} << width) - 1));
}

// Writes `value` (its low `width` bits) into the field at bit `offset`; the words
// there must still be zero.
template <class Words> constexpr void WriteBits(Words& words, std::size_t offset, int width, std::uint32_t value)
{
    const std::uint64_t field = static_cast<std::uint64_t>(value & ((std::uint64_t{1} << width) - 1)) << (offset % 32);
    words[offset / 32] |= static_cast<std::uint32_t>(field);
    words[offset / 32 + 1] |= static_cast<std::uint32_t>(field >> 32);
}

// A signed value in a field of `width` bits, stored with a bias of 2^(width-1).
constexpr std::uint32_t Biased(int value, int width)
{
    return static_cast<std::uint32_t>(value + (1 << (width - 1)));
}
constexpr int Unbiased(std::uint32_t field, int width)
{
    return static_cast<int>(field) - (1 << (width - 1));
}
constexpr bool FitsBiased(int value, int width)
{
    return value >= -(1 << (width - 1)) && value < (1 << (width - 1));
}

}  // namespace chncalendar::lunar::bit_fields
