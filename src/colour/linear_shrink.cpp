#include "colour/linear_shrink.h"

#include "colour/lab_color.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace colour {

namespace {

// Light and coverage, the light already weighted by coverage.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;
    void add(const Sum& s, float w) {
        r += w * s.r;
        g += w * s.g;
        b += w * s.b;
        a += w * s.a;
    }
};

// Where source pixel i of `from` falls among `to` pixels: the first it covers, and how much of
// it (0 … 1) falls there; the rest falls in the next.
struct Span {
    int first = 0;
    float share = 1;
};

std::vector<Span> spansOf(int from, int to) {
    std::vector<Span> spans(from);
    const double scale = double(to) / from; // one source pixel's width in result pixels
    for (int i = 0; i < from; ++i) {
        const double start = i * scale, end = (i + 1) * scale;
        const int first = std::min(int(start), to - 1);
        const double border = first + 1;
        spans[i] = {first, end > border && first + 1 < to ? float((border - start) / scale) : 1};
    }
    return spans;
}

QRgb pixelOf(const Sum& s, float area, bool premultiplied) {
    const float a = s.a / area;
    if (a <= 0)
        return 0;
    const int alpha = std::clamp(int(std::lround(a * 255)), 0, 255);
    if (alpha == 0)
        return 0;
    // Back from light to bytes without alpha, then premultiplied again where the format keeps it.
    const auto channel = [&](float light) {
        const int encoded = encodedOf(light / s.a);
        return premultiplied ? (encoded * alpha + 127) / 255 : encoded;
    };
    return qRgba(channel(s.r), channel(s.g), channel(s.b), alpha);
}

} // namespace

QImage shrinkInLinearLight(const QImage& picture, QSize to, QImage::Format format) {
    const bool premultiplied = format != QImage::Format_ARGB32;
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width(), h = in.height();
    to = to.boundedTo(in.size()).expandedTo({1, 1});
    const std::vector<Span> across = spansOf(w, to.width());
    const std::vector<Span> down = spansOf(h, to.height());
    const float area = float(w) / to.width() * (float(h) / to.height());

    QImage out(to, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    std::vector<Sum> rowSum(to.width()), current(to.width()), next(to.width());
    int outRow = 0;
    for (int y = 0; y < h; ++y) {
        std::fill(rowSum.begin(), rowSum.end(), Sum{});
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = qAlpha(src[x]) / 255.0f;
            const Linear l = linearOf(src[x]);
            const Sum s{l.r * a, l.g * a, l.b * a, a};
            const Span& sp = across[x];
            rowSum[sp.first].add(s, sp.share);
            if (sp.share < 1)
                rowSum[sp.first + 1].add(s, 1 - sp.share);
        }
        const Span& sp = down[y];
        // A row that starts a new result row hands the finished one over.
        while (outRow < sp.first) {
            auto* dst = reinterpret_cast<QRgb*>(out.scanLine(outRow));
            for (int x = 0; x < to.width(); ++x)
                dst[x] = pixelOf(current[x], area, premultiplied);
            std::swap(current, next);
            std::fill(next.begin(), next.end(), Sum{});
            ++outRow;
        }
        for (int x = 0; x < to.width(); ++x) {
            current[x].add(rowSum[x], sp.share);
            if (sp.share < 1)
                next[x].add(rowSum[x], 1 - sp.share);
        }
    }
    for (; outRow < to.height(); ++outRow) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(outRow));
        for (int x = 0; x < to.width(); ++x)
            dst[x] = pixelOf(current[x], area, premultiplied);
        std::swap(current, next);
        std::fill(next.begin(), next.end(), Sum{});
    }
    return out;
}

} // namespace colour
