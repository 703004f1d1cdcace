// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chncalendar::platform {

namespace {

// The sRGB curve, worked out once for the 256 values of a channel: finding a readable
// shade compares a few hundred colours, three channels each.
double LinearChannel(int channel)
{
    static const std::array<double, 256> kLinear = [] {
        std::array<double, 256> linear{};
        for (std::size_t i = 0; i < linear.size(); ++i) {
            const double srgb = static_cast<double>(i) / 255.0;
            linear[i] = srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return kLinear[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

}  // namespace

double RelativeLuminance(int red, int green, int blue)
{
    return 0.2126 * LinearChannel(red) + 0.7152 * LinearChannel(green) + 0.0722 * LinearChannel(blue);
}

double ContrastRatio(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

}  // namespace chncalendar::platform
