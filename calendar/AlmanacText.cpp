// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/AlmanacText.h"

#include "lunar/AlmanacNames.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::day_details {

namespace almanac = lunar::almanac;

namespace {

constexpr std::size_t kCharBytes = 3;  // a CJK character in UTF-8

std::vector<std::string> Words(int row, almanac::WordList list)
{
    std::string_view (*name)(int) = almanac::HoldsActivities(list) ? lunar::ActivityName : lunar::SpiritName;
    std::vector<std::string> words;
    for (const std::uint8_t word : almanac::MonthTableWords(row, list)) words.emplace_back(name(word));
    return words;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The branch of hour `hour` (子 .. 亥): the second character of the stems-branches
// 0..11, whose branch is their own number.
std::string BranchName(int branch)
{
    return std::string(lunar::StemBranchName(branch).substr(kCharBytes));
}

// 子 runs from 23 to 1 o'clock, 丑 from 1 to 3, … 亥 from 21 to 23.
std::string HourSpan(int hour)
{
    return std::to_string((hour * 2 + 23) % 24) + "–" + std::to_string(hour * 2 + 1) + "时";
}

AlmanacHourText HourText(const almanac::DayAlmanac& day, int hour)
{
    return {BranchName(hour),
            HourSpan(hour),
            std::string(lunar::StemBranchName(almanac::HourStemBranch(day, hour))),
            std::string(lunar::DutyGodName(almanac::HourDutyGod(day, hour))),
            almanac::IsAuspiciousHour(day, hour),
            lunar::ClashText(almanac::HourClash(day, hour))};
}

std::string ListLine(const char* head, const std::vector<std::string>& words)
{
    return std::string(head) + "：" + (words.empty() ? std::string("—") : Joined(words));
}

}  // namespace

AlmanacText AlmanacTextOf(const almanac::DayAlmanac& day)
{
    AlmanacText text;
    text.yi = Words(day.monthTableRow, almanac::WordList::Yi);
    text.ji = Words(day.monthTableRow, almanac::WordList::Ji);
    text.auspiciousSpirits = Words(day.monthTableRow, almanac::WordList::AuspiciousSpirits);
    text.inauspiciousSpirits = Words(day.monthTableRow, almanac::WordList::InauspiciousSpirits);
    text.clashSha = lunar::ClashText(day.clash) + " " + lunar::ShaText(day.shaDirection);
    text.dutyGod = std::string(lunar::DutyGodName(day.dutyGod));
    text.yellowPath = almanac::IsYellowPath(day.dutyGod);
    text.officer = std::string(lunar::OfficerName(day.officer)) + "日";
    text.lodge = std::string(lunar::LodgeFullName(day.lodge));
    text.auspiciousLodge = almanac::IsAuspiciousLodge(day.lodge);
    text.nayin = std::string(lunar::NayinName(almanac::NayinOf(day.dayStemBranch)));
    text.pengzu = {std::string(lunar::PengzuStemPhrase(almanac::StemOf(day.dayStemBranch))),
                   std::string(lunar::PengzuBranchPhrase(almanac::BranchOf(day.dayStemBranch)))};
    text.fetusGod = lunar::FetusGodText(day.fetusPlace, day.fetusDirection);
    for (int hour = 0; hour < almanac::kHourCount; ++hour)
        text.hours[static_cast<std::size_t>(hour)] = HourText(day, hour);
    return text;
}

std::string YiLine(const almanac::DayAlmanac& day)
{
    return ListLine("宜", Words(day.monthTableRow, almanac::WordList::Yi));
}

std::string JiLine(const almanac::DayAlmanac& day)
{
    return ListLine("忌", Words(day.monthTableRow, almanac::WordList::Ji));
}

std::string AlmanacPlainText(const AlmanacText& text)
{
    std::string auspiciousHours;
    for (const AlmanacHourText& hour : text.hours)
        if (hour.auspicious) auspiciousHours += (auspiciousHours.empty() ? "" : " ") + hour.branch;
    return ListLine("宜", text.yi) + "\n" + ListLine("忌", text.ji) + "\n冲煞：" + text.clashSha + "\n值神：" +
        text.dutyGod + " " + std::string(lunar::PathName(text.yellowPath)) + "\n建除：" + text.officer + "\n星宿：" +
        text.lodge + " " + std::string(lunar::LuckName(text.auspiciousLodge)) + "\n纳音：" + text.nayin +
        "\n彭祖百忌：" + Joined(text.pengzu) + "\n胎神：" + text.fetusGod + "\n" +
        ListLine("吉神宜趋", text.auspiciousSpirits) + "\n" + ListLine("凶煞宜忌", text.inauspiciousSpirits) +
        "\n吉时：" + auspiciousHours;
}

}  // namespace chncalendar::calendar::day_details
