// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A moment to the minute, Beijing time (UTC+8): the minutes since 1899-12-30 00:00,
// so that the day of a moment is a day number of CivilDay.h. The moments of solar
// terms and Moon phases are the astronomical instants rounded to the nearest minute:
// an instant in the last half minute of a day is 00:00 of the next day.
#include <compare>
#include <cstdint>

namespace chncalendar::lunar {

constexpr int kMinutesPerDay = 1440;

struct Moment {
    std::int64_t minutes = 0;

    // The day number (days since 1899-12-30) and the minute of that day, 0..1439.
    constexpr std::int64_t Day() const
    {
        return minutes >= 0 ? minutes / kMinutesPerDay : -((-minutes - 1) / kMinutesPerDay) - 1;
    }
    constexpr int MinuteOfDay() const { return static_cast<int>(minutes - Day() * kMinutesPerDay); }
    constexpr int Hour() const { return MinuteOfDay() / 60; }
    constexpr int Minute() const { return MinuteOfDay() % 60; }

    friend constexpr bool operator==(const Moment&, const Moment&) = default;
    friend constexpr auto operator<=>(const Moment&, const Moment&) = default;
};

static_assert(Moment{-1}.Day() == -1 && Moment{-1}.MinuteOfDay() == 1439 && Moment{-1440}.Day() == -1 &&
              Moment{1440 + 61}.Day() == 1 && Moment{1440 + 61}.Hour() == 1 && Moment{1440 + 61}.Minute() == 1);

}  // namespace chncalendar::lunar
