/*
 * Turns a picture into pixels of the fixed table's colours in one of three ways. reduceToPalette
 * brings the picture to a layout whose rows can be read as QRgb, makes an output of the same size
 * and one matcher that leaves out the transparent colour, and hands them to the reducer that the
 * dithering asks for. The reducers share the alpha test and the matcher. The two that mix colours
 * do their sums in linear light, where averages behave as light does, but look colours up as sRGB.
 */
#include "colour/palette_reduce.h"

#include "colour/palette_match.h"
#include "surface/palette.h"

#include <algorithm>
#include <vector>

namespace colour {

using surface::Color;

namespace {

bool opaque(QRgb p) {
    return qAlpha(p) >= 128;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Linear operator+(Linear x, Linear y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b};
}
Linear operator-(Linear x, Linear y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b};
}
Linear operator*(float k, Linear x) {
    return {k * x.r, k * x.g, k * x.b};
}
float dot(Linear x, Linear y) {
    return x.r * y.r + x.g * y.g + x.b * y.b;
}
Linear clamped(Linear x) {
    return {clamp01(x.r), clamp01(x.g), clamp01(x.b)};
}

// The nearest sRGB bytes of a colour in linear light, clamped.
QRgb encoded(Linear x) {
    return qRgb(encodedOf(x.r), encodedOf(x.g), encodedOf(x.b));
}

// Thresholds of the 4 × 4 Bayer pattern, 0 … 15: neighbours differ as much as they can.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Reads and writes rows as QRgb, so both images must have 32 bits a pixel and the same size;
// reduceToPalette sees to that for all three reducers.
void reduceNearest(const QImage& in, QImage& out, const PaletteMatch& match, Color transColor) {
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            dst[x] = surface::toQRgb(opaque(row[x]) ? surface::kPalette[match.nearest(row[x])]
                                                    : transColor);
    }
}

void reduceOrdered(const QImage& in, QImage& out, const PaletteMatch& match, Color transColor) {
    const auto& table = paletteLinear();
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            if (!opaque(row[x])) {
                dst[x] = surface::toQRgb(transColor);
                continue;
            }
            // The nearest colour, and the partner whose mix with it passes nearest to the
            // pixel's light; the pattern gives each its share.
            const Linear p = linearOf(row[x]);
            const int nearIndex = match.nearest(row[x]);
            const Linear off = p - table[nearIndex];
            float bestMiss = dot(off, off);
            float share = 0;
            int partner = nearIndex;
            for (int j = 0; j < int(table.size()); ++j) {
                // The nearest colour as its own partner would make the span zero and the division
                // below 0 / 0.
                if (j == nearIndex || !match.allows(j))
                    continue;
                const Linear span = table[j] - table[nearIndex];
                // Projects the pixel's offset on the line from the nearest colour to this partner.
                // t is the partner's part of the mix, and the clamp keeps the mix between the two
                // colours.
                const float t = std::clamp(dot(off, span) / dot(span, span), 0.0f, 1.0f);
                const Linear miss = off - t * span;
                if (dot(miss, miss) < bestMiss) {
                    bestMiss = dot(miss, miss);
                    share = t;
                    partner = j;
                }
            }
            // A share of 0.25 lets thresholds 0 to 3 pass, as 3.5 / 16 is 0.219, but not 4, as 4.5
            // / 16 is 0.281: the partner gets 4 cells of 16. With no better partner the share
            // stays 0 and no cell passes.
            const bool partnersTurn = (kBayer[y % 4][x % 4] + 0.5f) / 16 < share;
            const int chosen = partnersTurn ? partner : nearIndex;
            dst[x] = surface::toQRgb(surface::kPalette[chosen]);
        }
    }
}

void reduceDiffused(const QImage& in, QImage& out, const PaletteMatch& match, Color transColor) {
    const auto& table = paletteLinear();
    const int w = in.width();
    // What each pixel of this row and the next is owed, with a spare pixel at either end.
    std::vector<Linear> owed(w + 2), owedNext(w + 2);
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const bool leftward = y % 2 == 1;
        const int step = leftward ? -1 : 1;
        for (int n = 0; n < w; ++n) {
            const int x = leftward ? w - 1 - n : n;
            if (!opaque(row[x])) {
                // A hole keeps nothing of its neighbours' error and passes none on.
                dst[x] = surface::toQRgb(transColor);
                continue;
            }
            // Held to 0 … 1, so that error which no table colour can make up does not pile up from
            // pixel to pixel.
            const Linear wanted = clamped(linearOf(row[x]) + owed[x + 1]);
            // Matched as the nearest sRGB bytes, so that matches are remembered; what is missed is
            // measured from the colour itself.
            const int chosen = match.nearest(encoded(wanted));
            dst[x] = surface::toQRgb(surface::kPalette[chosen]);
            const Linear missed = wanted - table[chosen];
            // The weights add up to 16 / 16, and step mirrors them on leftward rows. At a row's
            // end the writes land in the spare entries 0 or w + 1, which are not read.
            owed[x + 1 + step] = owed[x + 1 + step] + (7.0f / 16) * missed;
            owedNext[x + 1 - step] = owedNext[x + 1 - step] + (3.0f / 16) * missed;
            owedNext[x + 1] = owedNext[x + 1] + (5.0f / 16) * missed;
            owedNext[x + 1 + step] = owedNext[x + 1 + step] + (1.0f / 16) * missed;
        }
        // The next row's debts become the current ones; the used row must be cleared, or its error
        // would be counted again.
        std::swap(owed, owedNext);
        std::fill(owedNext.begin(), owedNext.end(), Linear{});
    }
}

} // namespace

QImage reduceToPalette(const QImage& picture, Color transColor, Dither dither) {
    if (picture.isNull())
        return {};
    // Straight alpha, so that the colour bytes can be matched without dividing by alpha first.
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    const PaletteMatch match(transColor);
    switch (dither) {
    case Dither::None:
        reduceNearest(in, out, match, transColor);
        break;
    case Dither::Ordered:
        reduceOrdered(in, out, match, transColor);
        break;
    case Dither::Diffusion:
        reduceDiffused(in, out, match, transColor);
        break;
    }
    return out;
}

} // namespace colour
