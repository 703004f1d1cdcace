// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The small texts of a day's details, and the tooltip and accessible description
// made of its lines.
#include <string>

#include "calendar/DayDetails.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::day_details {

namespace {

// Appends `part` after `text`, with `separator` between them when both have text.
void Append(std::string& text, const std::string& part, const char* separator) {
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

// The day's festivals, its solar term and its official schedule, in that order.
std::string EventsText(const DayDetails& details, const char* separator) {
    std::string text;
    for (const std::string& festival : FestivalsBesideSchedule(details)) Append(text, festival, separator);
    Append(text, details.solarTerm, separator);
    Append(text, details.scheduleLine, separator);
    return text;
}

}  // namespace

std::vector<std::string> FestivalsBesideSchedule(const DayDetails& details) {
    const day_facts::DayFacts& facts = details.facts;
    std::vector<std::string> festivals;
    for (const lunar::Festival festival : {facts.lunarFestival, facts.festival}) {
        const bool named = details.scheduleLine.empty() || festival != facts.scheduleFestival;
        if (festival != lunar::Festival::None && named) festivals.emplace_back(lunar::FestivalName(festival));
    }
    return festivals;
}

std::string RelativeDayText(std::int64_t days) {
    if (days == 0) return "今天";
    if (days == 1) return "明天";
    if (days == -1) return "昨天";
    return days > 0 ? std::to_string(days) + "天后" : std::to_string(-days) + "天前";
}

std::string TooltipText(const DayDetails& details) {
    std::string first = details.dateLine;
    Append(first, details.relativeDay, " · ");
    std::string text = first;
    if (details.covered) {
        text += "\n" + details.lunarLine + "\n" + details.stemsBranchesLine;
    }
    Append(text, EventsText(details, "  "), "\n");
    return text;
}

std::string AccessibleDescription(const DayDetails& details) {
    std::string text = details.dateLine;
    if (details.covered) Append(text, "农历" + details.lunarDate, " ");
    Append(text, EventsText(details, " "), " ");
    return text;
}

}  // namespace chncalendar::calendar::day_details
