// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The packed table of the Moon's phases: every 朔, 上弦, 望 and 下弦 from before
// -0849-01-01 to after 2100-12-31 as a moment to the minute (Moment.h), written into
// MoonPhaseTable.generated.cpp by tools/gen_solar_terms (see its README) and read by
// MoonPhases.cpp.
//
// Phase i is quarter i mod 4 (0 朔, 1 上弦, 2 望, 3 下弦) of lunation floor(i / 4);
// lunation 0 is the new moon of 2000-01-06. A phase's moment is predicted, in integer
// arithmetic that the generator and the program share (Predicted below), from
//   - the mean phase: i quarter lunations of 29.530588861 / 4 days;
//   - the larger periodic terms of the true phase (J. Meeus, Astronomical Algorithms,
//     2nd ed., ch. 49): sines of the mean anomalies of the Sun (M) and the Moon (M')
//     and of the Moon's argument of latitude (F), from a table of sines;
//   - the block base: the phases come in blocks of kBlockPhases, each with a base
//     minute that takes up the epoch, Delta T and the slow terms;
// and the table holds what the prediction leaves, in kResidualBits per phase:
//   kBlockBases[b]    int32, the base of block b (phases kFirstPhase + b * kBlockPhases ..);
//   kResiduals        a stream (BitFields.h): phase j of block b at bit
//                     (b * kBlockPhases + j) * kResidualBits, the moment less the
//                     prediction in minutes, biased by 2^(kResidualBits - 1).
// A phase is decoded from its block's base and its own field, without walking.
#include <array>
#include <cstddef>
#include <cstdint>

#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/Moment.h"

namespace chncalendar::lunar::moon_phase_table {

constexpr int kPhasesPerLunation = 4;

// The mean new moon of lunation 0 (2000-01-06 18:14 UT), Beijing minutes, and the
// mean quarter lunation in 1/65536 minutes.
constexpr std::int64_t kMeanNewMoon2000_minutes = 52605981;
constexpr std::int64_t kQuarterLunation_minutes = 10631;   // rounded: for estimates
constexpr std::int64_t kQuarterLunation_fp16 = 696714002;  // 29.530588861 / 4 days

// Phase index of the mean phase at or before Beijing minute `minutes` (for estimates:
// a true phase lies within a day of its mean one, give or take the slow terms).
constexpr std::int64_t MeanPhaseBefore(std::int64_t minutes)
{
    const std::int64_t offset = (minutes - kMeanNewMoon2000_minutes) * 65536;
    return offset >= 0 ? offset / kQuarterLunation_fp16 : -((-offset - 1) / kQuarterLunation_fp16) - 1;
}

// Two lunations of margin on each side of the calendar's days.
constexpr std::int64_t kFirstPhase = MeanPhaseBefore(kFirstCoveredDay * kMinutesPerDay) - 2 * kPhasesPerLunation;
constexpr std::int64_t kLastPhase = MeanPhaseBefore(kLastCoveredDay * kMinutesPerDay) + 2 * kPhasesPerLunation;

constexpr int kBlockPhases = 64;
constexpr int kBlockCount = static_cast<int>((kLastPhase - kFirstPhase) / kBlockPhases + 1);
constexpr int kResidualBits = 5;
constexpr std::size_t kResidualWordCount =
    (static_cast<std::size_t>(kBlockCount) * kBlockPhases * kResidualBits + 31) / 32 + 1;

extern const std::int32_t kBlockBases[kBlockCount];
extern const std::uint32_t kResiduals[kResidualWordCount];

namespace detail {

// Angles are fractions of a turn in 64 bits (2^64 = 360 degrees), so that a multiple of
// a rate wraps around exactly.
constexpr std::uint64_t Turns(double degrees)
{
    const double turns = degrees / 360.0 - static_cast<double>(static_cast<std::int64_t>(degrees / 360.0));
    const double positive = turns < 0 ? turns + 1.0 : turns;
    return static_cast<std::uint64_t>(positive * 18446744073709551616.0);
}

// The mean elements at phase i (Meeus 49.4 to 49.6): the value at lunation 0, the rate
// per quarter lunation and the quadratic term per square quarter lunation.
struct Element {
    std::uint64_t at0;
    std::uint64_t perQuarter;
    std::int64_t perSquareQuarter;
};
constexpr double kQuartersPerCentury = 4 * 1236.85;
constexpr std::int64_t SquareTerm(double degreesPerSquareCentury)
{
    return static_cast<std::int64_t>(degreesPerSquareCentury / 360.0 / (kQuartersPerCentury * kQuartersPerCentury) *
                                     18446744073709551616.0);
}
constexpr Element kSunAnomaly{Turns(2.5534), Turns(29.10535670 / 4), SquareTerm(-0.0000014)};
constexpr Element kMoonAnomaly{Turns(201.5643), Turns(385.81693528 / 4), SquareTerm(0.0107582)};
constexpr Element kMoonLatitude{Turns(160.7108), Turns(390.67050284 / 4), SquareTerm(-0.0016118)};

constexpr std::uint64_t At(Element element, std::int64_t phase)
{
    return element.at0 + static_cast<std::uint64_t>(phase) * element.perQuarter +
        static_cast<std::uint64_t>(phase * phase * element.perSquareQuarter);
}

// The eccentricity factor E of the terms in M (Meeus 47.6), 1 - 0.002516 T, in 2^-16.
constexpr std::int64_t EccentricityFactor(std::int64_t phase)
{
    constexpr std::int64_t kPerQuarter_2pow40 =
        static_cast<std::int64_t>(0.002516 / kQuartersPerCentury * 1099511627776.0);
    return 65536 - ((phase * kPerQuarter_2pow40) >> 24);
}

// sin of the first quarter turn in 1024 steps, scaled by 2^14, by its Taylor series.
constexpr int kSineSteps = 1024;
constexpr int kSineOne = 1 << 14;
constexpr std::array<std::int16_t, kSineSteps + 1> BuildQuarterSine()
{
    std::array<std::int16_t, kSineSteps + 1> table{};
    for (int step = 0; step <= kSineSteps; ++step) {
        const double x = 1.5707963267948966 * step / kSineSteps;
        double term = x, sum = x;
        for (int n = 1; n < 12; ++n) {
            term *= -x * x / ((2 * n) * (2 * n + 1));
            sum += term;
        }
        table[static_cast<std::size_t>(step)] = static_cast<std::int16_t>(sum * kSineOne + 0.5);
    }
    return table;
}
inline constexpr std::array<std::int16_t, kSineSteps + 1> kQuarterSine = BuildQuarterSine();

// sin(angle) * 2^14 to the nearest of 4096 steps a turn.
constexpr std::int32_t Sine(std::uint64_t angle)
{
    const auto step = static_cast<int>(((angle >> 51) + 1) >> 1) & (4 * kSineSteps - 1);  // nearest step
    const int quadrant = step / kSineSteps, within = step % kSineSteps;
    const std::int32_t value = kQuarterSine[static_cast<std::size_t>(quadrant % 2 == 0 ? within : kSineSteps - within)];
    return quadrant < 2 ? value : -value;
}

// A periodic term: `amplitude` in 1/64 minutes times the sine of
// m * M + mp * M' + f * F.
struct PeriodicTerm {
    std::int32_t amplitude;
    int m, mp, f;
};
constexpr std::int32_t Amplitude(double days)
{
    return static_cast<std::int32_t>(days * 1440 * 64 + (days < 0 ? -0.5 : 0.5));
}

// Meeus 49: the new and full moon (their coefficients differ by under a minute) and
// the quarters, with the quarters' mean W (+ for 上弦, - for 下弦) as a constant.
constexpr PeriodicTerm kSyzygyTerms[] = {
    {Amplitude(-0.40720), 0, 1, 0}, {Amplitude(0.17241), 1, 0, 0},   {Amplitude(0.01608), 0, 2, 0},
    {Amplitude(0.01039), 0, 0, 2},  {Amplitude(0.00739), -1, 1, 0},  {Amplitude(-0.00514), 1, 1, 0},
    {Amplitude(0.00208), 2, 0, 0},  {Amplitude(-0.00111), 0, 1, -2}, {Amplitude(-0.00057), 0, 1, 2},
    {Amplitude(0.00056), 1, 2, 0},  {Amplitude(-0.00042), 0, 3, 0},
};
constexpr PeriodicTerm kQuarterTerms[] = {
    {Amplitude(-0.62801), 0, 1, 0}, {Amplitude(0.17172), 1, 0, 0},   {Amplitude(-0.01183), 1, 1, 0},
    {Amplitude(0.00862), 0, 2, 0},  {Amplitude(0.00804), 0, 0, 2},   {Amplitude(0.00454), -1, 1, 0},
    {Amplitude(0.00204), 2, 0, 0},  {Amplitude(-0.00180), 0, 1, -2}, {Amplitude(-0.00070), 0, 1, 2},
    {Amplitude(-0.00040), 0, 3, 0}, {Amplitude(-0.00034), -1, 2, 0},
};
constexpr std::int32_t kQuarterW = Amplitude(0.00306);

template <std::size_t N> constexpr std::int64_t SumTerms(const PeriodicTerm (&terms)[N], std::int64_t phase)
{
    const std::uint64_t m = At(kSunAnomaly, phase), mp = At(kMoonAnomaly, phase), f = At(kMoonLatitude, phase);
    const std::int64_t e = EccentricityFactor(phase);
    std::int64_t sum = 0;
    for (const PeriodicTerm& term : terms) {
        const std::uint64_t angle = static_cast<std::uint64_t>(term.m) * m + static_cast<std::uint64_t>(term.mp) * mp +
            static_cast<std::uint64_t>(term.f) * f;
        std::int64_t amplitude = term.amplitude;
        for (int power = 0; power < (term.m < 0 ? -term.m : term.m); ++power) amplitude = (amplitude * e) >> 16;
        sum += amplitude * Sine(angle);
    }
    return sum;
}

}  // namespace detail

// The quarter of phase i: 0 朔, 1 上弦, 2 望, 3 下弦.
constexpr int QuarterOf(std::int64_t phase)
{
    return static_cast<int>(phase & 3);
}

// The moment of phase `phase` less its block's base, in minutes.
constexpr std::int64_t Predicted(std::int64_t phase)
{
    using namespace detail;
    const int quarter = QuarterOf(phase);
    std::int64_t periodic = quarter % 2 == 0 ? SumTerms(kSyzygyTerms, phase) : SumTerms(kQuarterTerms, phase);
    if (quarter == 1) periodic += std::int64_t{kQuarterW} * kSineOne;
    if (quarter == 3) periodic -= std::int64_t{kQuarterW} * kSineOne;
    // Both parts in 2^-20 minutes (the periodic terms are 1/64 minute times 2^14),
    // rounded once, down from the half minute.
    constexpr std::int64_t kUnit = std::int64_t{64} * kSineOne;
    const std::int64_t total = phase * kQuarterLunation_fp16 * (kUnit / 65536) + periodic + kUnit / 2;
    return total >= 0 ? total / kUnit : -((-total - 1) / kUnit) - 1;
}

constexpr int BlockOf(std::int64_t phase)
{
    return static_cast<int>((phase - kFirstPhase) / kBlockPhases);
}
constexpr std::size_t ResidualOffset(std::int64_t phase)
{
    return static_cast<std::size_t>(phase - kFirstPhase) * kResidualBits;
}

}  // namespace chncalendar::lunar::moon_phase_table
