// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// gen_solar_terms: recomputes every solar term of -849..2100 and every phase of the
// Moon around them from the astronomy, and writes the tables of the term days
// (lunar/SolarTermTable.generated.cpp), of the term moments
// (lunar/SolarTermMomentTable.generated.cpp) and of the phases
// (lunar/MoonPhaseTable.generated.cpp).
//
//   gen_solar_terms [--output FILE] [--term-moments FILE] [--moon-phases FILE]
//
// With no option the day table goes to standard output. A summary goes to standard
// error: the time taken, the tables' sizes, and the terms that came closest to
// Beijing midnight, where a day boundary could fall the other way.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <future>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "CivilDate.h"
#include "MomentTables.h"
#include "SolarTermYears.h"
#include "TableSource.h"
#include "lunar/MoonPhaseTable.h"
#include "lunar/SolarTermTable.h"

using namespace chncalendar;

namespace {

// Computes the years of the day table on all cores, packs each into a word and writes the source
// text of the tables asked for. The other two tables depend on the options: term moments are
// packed from the same computed years, while the Moon's phases are computed block by block in a
// second parallel run. Workers share only an index counter and fill vectors sized beforehand, so
// the results are in order whichever thread finishes first. An exception in a worker reaches main
// through its future and ends the run with exit code 1.
struct CloseCall {
    int year;
    int term;
    double seconds_from_midnight;
};

// The terms within `limit_s` of midnight in the years from `first_year` on, closest first.
std::vector<CloseCall> CloseCalls(const std::vector<astro::SolarTermYear>& years, int first_year,
                                  double limit_s) {
    std::vector<CloseCall> calls;
    for (const auto& year : years) {
        if (year.year < first_year) continue;
        for (int term = 0; term < astro::kTermsPerYear; ++term) {
            const double margin_s = astro::SecondsFromBeijingMidnight(year.terms[term].jd_ut);
            if (std::fabs(margin_s) < limit_s) calls.push_back({year.year, term, margin_s});
        }
    }
    // Sorts by distance alone; the sign stays in the value, since the report shows on which side
    // of midnight the term fell.
    std::sort(calls.begin(), calls.end(), [](const CloseCall& a, const CloseCall& b) {
        return std::fabs(a.seconds_from_midnight) < std::fabs(b.seconds_from_midnight);
    });
    return calls;
}

void ReportCloseCalls(const std::vector<astro::SolarTermYear>& years) {
    constexpr int kModernFirstYear = 1901;
    constexpr double kLimit_s = 60.0;
    std::fprintf(stderr, "terms within %.0f s of Beijing midnight, %d..2100 (+ after, - before):\n",
                 kLimit_s, kModernFirstYear);
    for (const CloseCall& call : CloseCalls(years, kModernFirstYear, kLimit_s)) {
        // The years are consecutive and ascending, so a year's index is its distance from the
        // first: with a table from -849 on, 1901 is at 1901 + 849 = 2750. An empty vector gives no
        // calls, so front() is not reached for one.
        const auto& day = years[static_cast<std::size_t>(call.year - years.front().year)].terms[call.term];
        const astro::CivilDate date = astro::CivilFromDayNumber(day.beijing_day_number);
        std::fprintf(stderr, "  %04d term %2d  %04d-%02d-%02d  %+7.1f s\n", call.year, call.term,
                     date.year, date.month, date.day, call.seconds_from_midnight);
    }
}

// Runs `work(i)` for every i of 0..count-1, shared out over the processor's cores.
template <class Work> void ForEachShared(int count, const Work& work)
{
    // Each increment hands an index to exactly one worker, so `work` needs no lock as long as
    // different indexes touch different data. Indexes are given out on demand rather than in fixed
    // shares, so a slow one does not hold up the rest. Every worker that runs to the end takes one
    // index past the last before it stops.
    std::atomic<int> next_index{0};
    const auto worker = [&] {
        for (int i = next_index++; i < count; i = next_index++) work(i);
    };
    std::vector<std::future<void>> workers;
    // hardware_concurrency() may return 0 when the number of cores is unknown; one worker is
    // started then. std::launch::async is needed for real threads: the default policy may put the
    // work off until get() and run it on this thread.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.push_back(std::async(std::launch::async, worker));
    // get() rethrows what its worker threw. The remaining futures then wait for their threads in
    // their destructors, before the counter and `worker`, declared earlier, are destroyed. A
    // throwing worker stops, but the others go on through the remaining indexes.
    for (auto& running : workers) running.get();  // passes on a failed search
}

// Every year of the table.
std::vector<astro::SolarTermYear> ComputeAllYears()
{
    namespace table = lunar::solar_term_table;
    // Sized in full before the threads start: each writes only its own element, and nothing may
    // reallocate the vector meanwhile. Element i is year kFirstYear + i.
    std::vector<astro::SolarTermYear> years(table::kYearCount);
    ForEachShared(table::kYearCount, [&](int i) {
        years[static_cast<std::size_t>(i)] = astro::ComputeSolarTermYear(table::kFirstYear + i);
    });
    return years;
}

// Every block of the phase table.
std::vector<astro::PhaseBlock> ComputeAllPhaseBlocks()
{
    std::vector<astro::PhaseBlock> blocks(lunar::moon_phase_table::kBlockCount);
    ForEachShared(lunar::moon_phase_table::kBlockCount,
                  [&](int block) { blocks[static_cast<std::size_t>(block)] = astro::ComputePhaseBlock(block); });
    return blocks;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps "\n" as it is on Windows too, so the generated text is the same on every
    // platform. A failed open leaves the stream in a failed state, which the test after the output
    // sees.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "gen_solar_terms: cannot write %s\n", path.c_str());
    return false;
}

// An empty path means that the option was not given.
struct Outputs {
    std::string days, term_moments, moon_phases;
};

bool ReadArguments(int argc, char** argv, Outputs& outputs)
{
    // Arguments are read in pairs of option and file, so an option without a value fails, as does
    // an unknown one. When an option is repeated, the last file counts.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string option = argv[i];
        std::string* target = option == "--output" ? &outputs.days
            : option == "--term-moments"           ? &outputs.term_moments
            : option == "--moon-phases"            ? &outputs.moon_phases
                                                   : nullptr;
        if (target == nullptr) return false;
        *target = argv[i + 1];
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Outputs outputs;
    if (!ReadArguments(argc, argv, outputs)) {
        std::fprintf(stderr, "usage: gen_solar_terms [--output FILE] [--term-moments FILE] [--moon-phases FILE]\n");
        return 2;
    }
    try {
        namespace table = lunar::solar_term_table;
        const auto start = std::chrono::steady_clock::now();
        // Where clock() counts processor time it adds up all threads, so it can exceed the elapsed
        // time several times over.
        const std::clock_t start_cpu = std::clock();
        const auto years = ComputeAllYears();
        std::vector<std::uint64_t> words;
        // Every year is packed whichever tables were asked for, so a year that does not fit the
        // layout throws before any file is written.
        for (const auto& year : years) words.push_back(astro::PackSolarTermYear(year));
        const std::string days_source = astro::SolarTermTableSource(words);
        // The day table goes to standard output only when no file at all is named: with
        // --term-moments alone it is neither printed nor written. Messages go to standard error,
        // which leaves standard output as pure source text.
        if (outputs.days.empty() && outputs.term_moments.empty() && outputs.moon_phases.empty()) {
            std::cout << days_source;
        } else if (!outputs.days.empty() && !WriteFile(outputs.days, days_source)) {
            return 1;
        }
        std::fprintf(stderr, "%zu terms of %d..%d; day table %zu bytes\n", years.size() * astro::kTermsPerYear,
                     table::kFirstYear, table::kLastYear, words.size() * sizeof(std::uint64_t));
        if (!outputs.term_moments.empty()) {
            const std::vector<std::uint32_t> moments = astro::PackTermMoments(years);
            if (!WriteFile(outputs.term_moments, astro::TermMomentTableSource(moments))) return 1;
            std::fprintf(stderr, "term-moment table %zu bytes\n", moments.size() * sizeof(std::uint32_t));
        }
        if (!outputs.moon_phases.empty()) {
            namespace phases = lunar::moon_phase_table;
            const std::vector<astro::PhaseBlock> blocks = ComputeAllPhaseBlocks();
            std::vector<std::int32_t> bases;
            // The residuals of all blocks share this one stream, zeroed and at its full length
            // from the start; PackPhaseBlock is told the block's number along with it. The bases
            // are appended in the same block order, so base n belongs to block n.
            std::vector<std::uint32_t> residuals(phases::kResidualWordCount, 0);
            for (std::size_t block = 0; block < blocks.size(); ++block) {
                bases.push_back(blocks[block].base);
                astro::PackPhaseBlock(blocks[block], static_cast<int>(block), residuals);
            }
            if (!WriteFile(outputs.moon_phases, astro::MoonPhaseTableSource(bases, residuals))) return 1;
            std::fprintf(stderr, "%lld Moon phases; phase table %zu bytes\n",
                         static_cast<long long>(phases::kBlockCount) * phases::kBlockPhases,
                         bases.size() * sizeof(std::int32_t) + residuals.size() * sizeof(std::uint32_t));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const double cpu_s = static_cast<double>(std::clock() - start_cpu) / CLOCKS_PER_SEC;
        std::fprintf(stderr, "%.1f s (%.1f s of processor time)\n", elapsed.count(), cpu_s);
        ReportCloseCalls(years);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gen_solar_terms: %s\n", error.what());
        return 1;
    }
    return 0;
}
