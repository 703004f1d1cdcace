// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "DeltaT.h"

namespace chncalendar::astro {

namespace {

// Horner evaluation of c[0] + c[1] x + c[2] x^2 + ...
template <int N>
double Polynomial(double x, const double (&c)[N]) {
    double sum = 0.0;
    // Runs from the highest coefficient down, so c[0] is added last and no power of x is computed.
    // N comes from the length of the braced list. With {62.92, 0.32217, 0.005589} and x = 20, sum
    // goes 0.005589, 0.43395, 71.599.
    for (int i = N - 1; i >= 0; --i) sum = sum * x + c[i];
    return sum;
}

// The long-term parabola used before -500 and after 2150.
double LongTermParabola_s(double decimal_year) {
    const double u = (decimal_year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaT_s(double y) {
    if (y < -500.0) return LongTermParabola_s(y);
    // The origin and unit of x belong to the coefficients: this piece and the next count
    // centuries, the later polynomials years.
    if (y < 500.0)
        return Polynomial(y / 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452,
                                      0.022174192, 0.0090316521});
    if (y < 1600.0)
        return Polynomial((y - 1000.0) / 100.0, {1574.2, -556.01, 71.23472, 0.319781,
                                                 -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700.0) return Polynomial(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
    if (y < 1800.0)
        return Polynomial(y - 1700.0,
                          {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0});
    if (y < 1860.0)
        return Polynomial(y - 1800.0, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                       0.0000121272, -0.0000001699, 0.000000000875});
    if (y < 1900.0)
        return Polynomial(y - 1860.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624,
                                       1.0 / 233174.0});
    if (y < 1920.0)
        return Polynomial(y - 1900.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941.0) return Polynomial(y - 1920.0, {21.20, 0.84493, -0.076100, 0.0020936});
    // The origin lies inside the interval here, so x takes both signs, from -9 up to 11.
    if (y < 1961.0) return Polynomial(y - 1950.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0});
    if (y < 1986.0) return Polynomial(y - 1975.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0});
    if (y < 2005.0)
        return Polynomial(y - 2000.0, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814,
                                       0.00002373599});
    if (y < 2050.0) return Polynomial(y - 2000.0, {62.92, 0.32217, 0.005589});
    // The linear term bridges two pieces. At 2050 the parabola gives 149.28 and the term takes off
    // 56.28, leaving 93.0, where the previous polynomial ends; at 2150 the term is zero and the
    // plain parabola continues.
    if (y < 2150.0) return LongTermParabola_s(y) - 0.5628 * (2150.0 - y);
    return LongTermParabola_s(y);
}

double DecimalYearOfJd(double jd) {
    constexpr double kJdOf2000_0 = 2451544.5;  // 2000-01-01 00:00
    constexpr double kGregorianYear_days = 365.2425;
    return 2000.0 + (jd - kJdOf2000_0) / kGregorianYear_days;
}

double JdUtFromJdTt(double jd_tt) {
    constexpr double kDay_s = 86400.0;
    return jd_tt - DeltaT_s(DecimalYearOfJd(jd_tt)) / kDay_s;
}

}  // namespace chncalendar::astro
