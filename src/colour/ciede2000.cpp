/*
 * Measures how far apart two colours look by taking lightness, chroma and hue differences
 * separately and dividing each by a weight that depends on the pair's mean. The a axis is
 * stretched first, so chroma and hue come from the stretched values. Greys have no hue, and a
 * chroma product of 0 steers the hue steps round them. Swapping the two colours gives the same
 * result.
 */
#include "colour/ciede2000.h"

#include <cmath>
#include <numbers>

namespace colour {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
const double kCos30 = std::cos(30 * kDegree), kSin30 = std::sin(30 * kDegree);
const double kCos6 = std::cos(6 * kDegree), kSin6 = std::sin(6 * kDegree);
const double kCos63 = std::cos(63 * kDegree), kSin63 = std::sin(63 * kDegree);

double pow7(double v) {
    const double v2 = v * v;
    return v2 * v2 * v2 * v;
}

// Hue angle in degrees, 0 … 360; 0 for a grey.
double hueOf(double a, double b) {
    // A negative zero in a would make atan2 answer 180° for a grey; the mean hue in ciede2000
    // counts on 0.
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) / kDegree;
    return h < 0 ? h + 360 : h;
}

} // namespace

double ciede2000(const Lab& one, const Lab& other) {
    constexpr double k25pow7 = 6103515625.0; // 25^7
    const double meanC = (std::sqrt(one.a * one.a + one.b * one.b) +
                          std::sqrt(other.a * other.a + other.b * other.b)) /
                         2;
    const double g = 0.5 * (1 - std::sqrt(pow7(meanC) / (pow7(meanC) + k25pow7)));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
    const double c1 = std::sqrt(a1 * a1 + one.b * one.b);
    const double c2 = std::sqrt(a2 * a2 + other.b * other.b);
    const double h1 = hueOf(a1, one.b), h2 = hueOf(a2, other.b);

    const double dL = other.L - one.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        // The short way round the circle: from 350° to 20° is -330, which becomes 30.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * kDegree);

    const double meanL = (one.L + other.L) / 2;
    const double meanCp = (c1 + c2) / 2;
    // With a grey in the pair the sum stays unhalved, being the other colour's hue. Otherwise the
    // mean lies on the shorter arc: 350° and 20° sum to 370 and give 5°, not 185°.
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH /= 2;
        else if (h1 + h2 < 360)
            meanH = (meanH + 360) / 2;
        else
            meanH = (meanH - 360) / 2;
    }
    // 1 - 0.17 cos(h - 30°) + 0.24 cos 2h + 0.32 cos(3h + 6°) - 0.20 cos(4h - 63°), the
    // multiples of h from one sine and cosine.
    const double c = std::cos(meanH * kDegree), s = std::sin(meanH * kDegree);
    const double c2h = 2 * c * c - 1, s2h = 2 * s * c;
    const double c3h = c2h * c - s2h * s, s3h = s2h * c + c2h * s;
    const double c4h = 2 * c2h * c2h - 1, s4h = 2 * s2h * c2h;
    const double t = 1 - 0.17 * (c * kCos30 + s * kSin30) + 0.24 * c2h +
                     0.32 * (c3h * kCos6 - s3h * kSin6) - 0.20 * (c4h * kCos63 + s4h * kSin63);
    const double away = (meanH - 275) / 25;
    const double dTheta = 30 * std::exp(-away * away);
    const double rc = 2 * std::sqrt(pow7(meanCp) / (pow7(meanCp) + k25pow7));
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(2 * dTheta * kDegree) * rc;

    const double l = dL / sl, cc = dC / sc, hh = dH / sh;
    // The mixed term can be negative, but dTheta is at most 30 and rc at most 2, so rt stays above
    // -1.74 and the sum under the root cannot fall below 0.
    return std::sqrt(l * l + cc * cc + hh * hh + rt * cc * hh);
}

} // namespace colour
