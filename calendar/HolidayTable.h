// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The built-in notices of data/holidays_cn.tsv, one 32-bit word per date
// (HolidayTable.generated.cpp, written by tools/gen_holidays), in file order. Word layout:
//   bits  0..15  the date, as days after kBaseDayNumber
//   bits 16..17  the kind: 1 休, 2 班 (DayKind)
//   bits 18..23  the festival, an index into kFestivalNames
//   bits 24..31  the notice year, as years after kFirstNoticeYear
// The notices are those of every year kFirstNoticeYear..kLastNoticeYear.
#include <cstdint>
#include <string_view>

namespace chncalendar::calendar::holidays::table {

extern const std::string_view kFestivalNames[];
extern const int kFestivalCount;
extern const int kFirstNoticeYear;
extern const int kLastNoticeYear;
extern const int kBaseDayNumber;  // days since 1899-12-30
extern const std::uint32_t kEntries[];
extern const int kEntryCount;

constexpr int kKindShift = 16, kFestivalShift = 18, kNoticeShift = 24;
constexpr std::uint32_t kDayMask = 0xFFFF, kKindMask = 0x3, kFestivalMask = 0x3F, kNoticeMask = 0xFF;

struct Entry {
    int dayNumber;
    int kind;  // a DayKind value
    int festival;
    int noticeYear;
};

constexpr std::uint32_t Pack(const Entry& entry, int baseDayNumber, int firstNoticeYear) {
    return static_cast<std::uint32_t>(entry.dayNumber - baseDayNumber) |
           static_cast<std::uint32_t>(entry.kind) << kKindShift |
           static_cast<std::uint32_t>(entry.festival) << kFestivalShift |
           static_cast<std::uint32_t>(entry.noticeYear - firstNoticeYear) << kNoticeShift;
}

constexpr Entry Unpack(std::uint32_t word, int baseDayNumber, int firstNoticeYear) {
    return {baseDayNumber + static_cast<int>(word & kDayMask), static_cast<int>((word >> kKindShift) & kKindMask),
            static_cast<int>((word >> kFestivalShift) & kFestivalMask),
            firstNoticeYear + static_cast<int>((word >> kNoticeShift) & kNoticeMask)};
}

}  // namespace chncalendar::calendar::holidays::table
