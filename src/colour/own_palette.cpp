#include "colour/own_palette.h"

#include "colour/ciede2000.h"
#include "colour/lab_color.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <vector>

namespace colour {

namespace {

constexpr QRgb kClear = 0; // the transparent entry: transparent black

// A pixel's colour as an 8-bit image keeps it: opaque in its own colour, or transparent.
QRgb kept(QRgb p) {
    return qAlpha(p) < 128 ? kClear : (p | 0xFF000000u);
}

// One opaque colour of the picture and how many pixels have it.
struct Counted {
    QRgb rgb = 0;
    int count = 0;
    Lab lab;
};

// A box of the median cut: a range of the colours, kept together in `colours`.
struct Box {
    std::size_t begin = 0, end = 0;
};

double axisOf(const Lab& c, int axis) {
    return axis == 0 ? c.L : axis == 1 ? c.a : c.b;
}

// The widest axis of a box and its width.
std::pair<int, double> widest(const std::vector<Counted>& colours, const Box& box) {
    std::array<double, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], axisOf(colours[i].lab, axis));
            hi[axis] = std::max(hi[axis], axisOf(colours[i].lab, axis));
        }
    int best = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (hi[axis] - lo[axis] > hi[best] - lo[best])
            best = axis;
    return {best, hi[best] - lo[best]};
}

// The colours cut into at most `count` boxes: each time the box of the widest spread (by its
// pixels' count) is split at the median pixel of its widest axis.
std::vector<Box> medianCut(std::vector<Counted>& colours, int count) {
    std::vector<Box> boxes{{0, colours.size()}};
    while (int(boxes.size()) < count) {
        std::size_t pick = boxes.size();
        double pickScore = 0;
        int pickAxis = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            const auto [axis, width] = widest(colours, boxes[i]);
            double pixels = 0;
            for (std::size_t k = boxes[i].begin; k < boxes[i].end; ++k)
                pixels += colours[k].count;
            const double score = width * pixels;
            if (pick == boxes.size() || score > pickScore) {
                pick = i;
                pickScore = score;
                pickAxis = axis;
            }
        }
        if (pick == boxes.size())
            break;
        const Box box = boxes[pick];
        const auto first = colours.begin() + std::ptrdiff_t(box.begin);
        const auto last = colours.begin() + std::ptrdiff_t(box.end);
        std::sort(first, last, [&](const Counted& x, const Counted& y) {
            return axisOf(x.lab, pickAxis) < axisOf(y.lab, pickAxis);
        });
        long total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        long seen = 0;
        std::size_t cut = box.begin;
        while (cut + 1 < box.end && 2 * (seen + colours[cut].count) <= total)
            seen += colours[cut++].count;
        cut = std::clamp(cut, box.begin + 1, box.end - 1);
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    return boxes;
}

// The average colour of a box's pixels, taken in linear light.
QRgb averageOf(const std::vector<Counted>& colours, const Box& box) {
    double r = 0, g = 0, b = 0, n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const Linear l = linearOf(colours[i].rgb);
        r += l.r * colours[i].count;
        g += l.g * colours[i].count;
        b += l.b * colours[i].count;
        n += colours[i].count;
    }
    return qRgb(encodedOf(float(r / n)), encodedOf(float(g / n)), encodedOf(float(b / n)));
}

// The entry of `table` nearest to `c` in CIEDE2000, among the few nearest in plain CIELAB
// distance: those are the only ones CIEDE2000 can prefer, and it costs far more.
int nearestEntry(const Lab& c, const std::vector<Lab>& table) {
    constexpr std::size_t kCandidates = 6;
    std::vector<std::pair<double, int>> near;
    near.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double dL = c.L - table[i].L, da = c.a - table[i].a, db = c.b - table[i].b;
        near.emplace_back(dL * dL + da * da + db * db, int(i));
    }
    const std::size_t keep = std::min(kCandidates, near.size());
    std::partial_sort(near.begin(), near.begin() + std::ptrdiff_t(keep), near.end());
    int best = near.front().second;
    double bestDifference = ciede2000(c, table[std::size_t(best)]);
    for (std::size_t k = 1; k < keep; ++k) {
        const double d = ciede2000(c, table[std::size_t(near[k].second)]);
        if (d < bestDifference || (d == bestDifference && near[k].second < best)) {
            best = near[k].second;
            bestDifference = d;
        }
    }
    return best;
}

} // namespace

bool keepsOwnColours(const QImage& picture, int most) {
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            seen.insert(kept(row[x]));
            if (seen.size() > most)
                return false;
        }
    }
    return true;
}

QImage withOwnPalette(const QImage& picture, int most) {
    if (picture.isNull())
        return {};
    most = std::clamp(most, 1, 256);
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width(), h = in.height();

    // The picture's colours in the order they first appear, and how often.
    QHash<QRgb, int> place;
    std::vector<Counted> colours;
    bool anyClear = false;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = kept(row[x]);
            if (c == kClear) {
                anyClear = true;
                continue;
            }
            auto it = place.find(c);
            if (it == place.end()) {
                it = place.insert(c, int(colours.size()));
                colours.push_back({c, 0, {}});
            }
            ++colours[std::size_t(*it)].count;
        }
    }

    QList<QRgb> table;
    const int room = most - (anyClear ? 1 : 0);
    if (int(colours.size()) <= room) {
        for (const Counted& c : colours)
            table.push_back(c.rgb);
    } else {
        for (Counted& c : colours)
            c.lab = labOf(linearOf(c.rgb));
        std::vector<Counted> sorted = colours;
        const std::vector<Box> boxes = medianCut(sorted, std::max(room, 1));
        std::vector<Lab> labs;
        for (const Box& box : boxes) {
            table.push_back(averageOf(sorted, box));
            labs.push_back(labOf(linearOf(table.back())));
        }
        for (const Counted& c : colours)
            place[c.rgb] = nearestEntry(c.lab, labs);
    }
    const int clearIndex = int(table.size());
    if (anyClear)
        table.push_back(kClear);

    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = kept(row[x]);
            dst[x] = uchar(c == kClear ? clearIndex : place.value(c));
        }
    }
    return out;
}

} // namespace colour
