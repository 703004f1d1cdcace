// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/SeasonalText.h"

#include <array>

#include "lunar/Names.h"
#include "lunar/SeasonNames.h"

namespace chncalendar::calendar::day_details {

namespace {

constexpr int kPentadsPerTerm = 3;
constexpr std::array<const char*, kPentadsPerTerm> kPentadPlaces{"初候", "二候", "三候"};

void Append(std::string& line, const std::string& part)
{
    if (part.empty()) return;
    if (!line.empty()) line += " · ";
    line += part;
}

}  // namespace

SeasonalCounts SeasonalCountsOf(std::int64_t day)
{
    return {lunar::NineOfDay(day), lunar::FuOfDay(day), lunar::PentadOfDay(day), lunar::PlumRainOnDay(day),
            lunar::SheDayOnDay(day)};
}

std::string NineText(lunar::CountDay nine)
{
    return lunar::CountDayText(lunar::NineName(nine.period), nine.day);
}

std::string FuText(lunar::CountDay fu)
{
    return lunar::CountDayText(lunar::FuName(fu.period), fu.day);
}

std::string PentadText(int pentad)
{
    const std::string_view name = lunar::PentadName(pentad);
    if (name.empty()) return {};
    return std::string(lunar::SolarTermName(pentad / kPentadsPerTerm)) + kPentadPlaces[pentad % kPentadsPerTerm] + " " +
        std::string(name);
}

std::string SeasonalLine(const SeasonalCounts& counts)
{
    std::string line;
    Append(line, NineText(counts.nine));
    Append(line, FuText(counts.fu));
    Append(line, std::string(lunar::PlumRainName(counts.plumRain)));
    Append(line, std::string(lunar::SheDayName(counts.sheDay)));
    Append(line, PentadText(counts.pentad));
    return line;
}

}  // namespace chncalendar::calendar::day_details
