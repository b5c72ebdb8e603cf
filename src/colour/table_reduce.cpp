/*
 * Matches each opaque pixel with a given table by trying every entry, and remembers the answer for
 * the length of one call. The Lab values stand in the table's order, so an index into one serves
 * for the other.
 */
#include "colour/table_reduce.h"

#include "colour/ciede2000.h"
#include "colour/lab_color.h"

#include <QHash>
#include <vector>

namespace colour {

QImage reduceToTable(const QImage& picture, std::span<const QRgb> table) {
    if (picture.isNull() || table.empty())
        return {};
    std::vector<Lab> labs;
    labs.reserve(table.size());
    for (const QRgb c : table)
        labs.push_back(labOf(linearOf(c)));
    // Pictures repeat their colours: each is matched once.
    QHash<QRgb, QRgb> nearest;
    const auto match = [&](QRgb p) {
        // Pixels that differ in alpha alone share one remembered match.
        const QRgb rgb = p | 0xFF000000u;
        const auto found = nearest.constFind(rgb);
        if (found != nearest.constEnd())
            return *found;
        const Lab lab = labOf(linearOf(rgb));
        std::size_t best = 0;
        double bestDistance = ciede2000(lab, labs[0]);
        for (std::size_t i = 1; i < labs.size(); ++i) {
            const double d = ciede2000(lab, labs[i]);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        // Table entries may come with any alpha; the result is made opaque.
        const QRgb chosen = table[best] | 0xFF000000u;
        nearest.insert(rgb, chosen);
        return chosen;
    };
    // Writing through scanLine detaches the copy, so the caller's picture stays as it was.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? 0 : match(line[x]);
    }
    return out;
}

} // namespace colour
