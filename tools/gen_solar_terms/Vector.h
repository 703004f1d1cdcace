// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Small 3-vector helpers for the astronomy (positions in au, velocities in au/day).

#include <cmath>

namespace chncalendar::astro {

inline double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Norm(const double a[3]) { return std::sqrt(Dot(a, a)); }

inline void Normalised(const double a[3], double unit[3]) {
    const double length = Norm(a);
    for (int i = 0; i < 3; ++i) unit[i] = a[i] / length;
}

// How fast the direction of `position` turns when it moves with `velocity`.
inline double AngularSpeed_deg_per_day(const double position[3], const double velocity[3]) {
    const double cross[3] = {position[1] * velocity[2] - position[2] * velocity[1],
                             position[2] * velocity[0] - position[0] * velocity[2],
                             position[0] * velocity[1] - position[1] * velocity[0]};
    constexpr double kDegreesPerRadian = 57.29577951308232;
    return Norm(cross) / Dot(position, position) * kDegreesPerRadian;
}

}  // namespace chncalendar::astro
