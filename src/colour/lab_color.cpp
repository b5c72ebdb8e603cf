/*
 * Takes colours from sRGB bytes to linear light and on to CIELAB, and light back to bytes. Both
 * directions between bytes and light use tables built from the same decode curve, so a byte turned
 * to light and back is unchanged. Each table is filled at its first use and only read afterwards.
 */
#include "colour/lab_color.h"

#include <array>
#include <cmath>

namespace colour {

namespace {

double decode(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

const std::array<float, 256>& decodeTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = float(decode(i / 255.0));
        return t;
    }();
    return table;
}

// Thresholds half way between neighbouring bytes, so that encoding is a search, not a power.
const std::array<float, 255>& encodeThresholds() {
    static const std::array<float, 255> table = [] {
        std::array<float, 255> t{};
        for (int i = 0; i < 255; ++i)
            t[i] = float(decode((i + 0.5) / 255.0));
        return t;
    }();
    return table;
}

double labCurve(double t) {
    constexpr double kEdge = 216.0 / 24389.0; // (6/29)^3
    constexpr double kSlope = 24389.0 / 27.0 / 116.0;
    // The two pieces meet at kEdge, both giving 6/29. At 0 the straight one gives 16/116, which
    // labOf turns into L = 0.
    return t > kEdge ? std::cbrt(t) : kSlope * t + 16.0 / 116.0;
}

} // namespace

float linearOf(std::uint8_t encoded) {
    return decodeTable()[encoded];
}

std::uint8_t encodedOf(float linear) {
    const auto& t = encodeThresholds();
    // The first threshold above the value is the byte's index.
    std::size_t lo = 0, hi = t.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        // A value on a threshold takes the higher byte. Below all the thresholds lo ends at 0,
        // above them at 255, which is the clamping.
        if (t[mid] <= linear)
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::uint8_t(lo);
}

Linear linearOf(QRgb rgb) {
    return {linearOf(std::uint8_t(qRed(rgb))), linearOf(std::uint8_t(qGreen(rgb))),
            linearOf(std::uint8_t(qBlue(rgb)))};
}

Linear linearOfColor(surface::Color c) {
    return {linearOf(surface::redOf(c)), linearOf(surface::greenOf(c)),
            linearOf(surface::blueOf(c))};
}

Lab labOf(const Linear& c) {
    // sRGB's primaries to XYZ, relative to the D65 white.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    // No division here: this row already sums to 1, so white gives 1 in x, y and z alike.
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace colour
