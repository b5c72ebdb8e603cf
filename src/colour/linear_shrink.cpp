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

namespace {

// One size being made: where the source pixels fall in it, and the sums of the result rows
// still open.
struct Target {
    Target(QSize size, int w, int h, bool premultiplied)
        : to(size), across(spansOf(w, to.width())), down(spansOf(h, to.height())),
          area(float(w) / to.width() * (float(h) / to.height())),
          out(to, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32),
          rowSum(std::size_t(to.width())), current(std::size_t(to.width())),
          next(std::size_t(to.width())) {}

    // The finished result row handed over, and the next one begun.
    void finishRow(bool premultiplied) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(outRow));
        for (int x = 0; x < to.width(); ++x)
            dst[x] = pixelOf(current[x], area, premultiplied);
        std::swap(current, next);
        std::fill(next.begin(), next.end(), Sum{});
        ++outRow;
    }

    // Source row `y`, its pixels' light already worked out, added to the rows it falls in.
    void addRow(const std::vector<Sum>& light, int y, bool premultiplied) {
        std::fill(rowSum.begin(), rowSum.end(), Sum{});
        for (std::size_t x = 0; x < light.size(); ++x) {
            const Span& sp = across[x];
            rowSum[sp.first].add(light[x], sp.share);
            if (sp.share < 1)
                rowSum[sp.first + 1].add(light[x], 1 - sp.share);
        }
        const Span& sp = down[std::size_t(y)];
        // A row that starts a new result row hands the finished one over.
        while (outRow < sp.first)
            finishRow(premultiplied);
        for (int x = 0; x < to.width(); ++x) {
            current[x].add(rowSum[x], sp.share);
            if (sp.share < 1)
                next[x].add(rowSum[x], 1 - sp.share);
        }
    }

    QSize to;
    std::vector<Span> across, down;
    float area;
    QImage out;
    std::vector<Sum> rowSum, current, next;
    int outRow = 0;
};

} // namespace

std::vector<QImage> shrinkInLinearLight(const QImage& picture, std::span<const QSize> sizes,
                                        QImage::Format format) {
    const bool premultiplied = format != QImage::Format_ARGB32;
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width(), h = in.height();
    std::vector<Target> targets;
    targets.reserve(sizes.size());
    for (const QSize to : sizes)
        targets.emplace_back(to.boundedTo(in.size()).expandedTo({1, 1}), w, h, premultiplied);

    // Each source row's light once, for every size.
    std::vector<Sum> light(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = qAlpha(src[x]) / 255.0f;
            const Linear l = linearOf(src[x]);
            light[std::size_t(x)] = {l.r * a, l.g * a, l.b * a, a};
        }
        for (Target& t : targets)
            t.addRow(light, y, premultiplied);
    }
    std::vector<QImage> out;
    out.reserve(targets.size());
    for (Target& t : targets) {
        while (t.outRow < t.to.height())
            t.finishRow(premultiplied);
        out.push_back(std::move(t.out));
    }
    return out;
}

QImage shrinkInLinearLight(const QImage& picture, QSize to, QImage::Format format) {
    const QSize one[] = {to};
    return std::move(shrinkInLinearLight(picture, one, format).front());
}

} // namespace colour
