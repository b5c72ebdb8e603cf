/*
 * Picks one image of an icon or cursor file and returns it as a square of kIconSide. decodeIco
 * lists the directory, probes every image's header, and decodes only the chosen one. An index from
 * chooseIcoImage is valid for both the entries and the probed infos, as both follow the
 * directory's order.
 */
#include "icon/ico_reader.h"

#include "icon/ico_dib.h"
#include "icon/ico_png.h"

#include <cstdlib>
#include <tuple>
#include <vector>

namespace icon {

using namespace surface;

std::size_t chooseIcoImage(std::span<const IcoImageInfo> images) {
    // Smaller keys are better.
    auto key = [](const IcoImageInfo& i) {
        // At side 32, 16 × 16 and 48 × 48 both have distance 32; the negated area then puts 48 ×
        // 48 first.
        const int distance = std::abs(i.width - kIconSide) + std::abs(i.height - kIconSide);
        return std::tuple(distance, -std::int64_t(i.width) * i.height, -i.depth);
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < images.size(); ++i)
        if (key(images[i]) < key(images[best]))
            best = i;
    return best;
}

namespace {

// Sample at each target pixel's centre, so that halving and doubling pick whole source pixels.
QImage scaledNearest(const QImage& source, int side) {
    QImage out(side, side, source.format());
    for (int y = 0; y < side; ++y) {
        // The centre (y + 1/2) × height / side, doubled to stay in integers. From 64 to 32 rows,
        // targets 0 and 1 take rows 1 and 3; from 16 to 32, they both take row 0.
        const int sy = int((2 * std::int64_t(y) + 1) * source.height() / (2 * side));
        for (int x = 0; x < side; ++x) {
            const int sx = int((2 * std::int64_t(x) + 1) * source.width() / (2 * side));
            out.setPixel(x, y, source.pixel(sx, sy));
        }
    }
    return out;
}

} // namespace

std::vector<IcoImageInfo> probeIcoImages(const QByteArray& bytes, IcoFileType type) {
    std::vector<IcoImageInfo> infos;
    for (const IcoEntry& e : readIcoDirectory(bytes, type)) {
        // A view into `bytes`, not a copy; sliced needs the entry's range to lie inside them.
        const QByteArrayView image = QByteArrayView(bytes).sliced(e.offset, e.size);
        infos.push_back(isPngImage(image) ? probeIcoPng(image) : probeIcoDib(image));
    }
    return infos;
}

IconImage decodeIco(const QByteArray& bytes, IcoFileType type) {
    const std::vector<IcoEntry> entries = readIcoDirectory(bytes, type);
    // Must be given the same bytes and type as the line above, or the chosen index would name
    // another entry.
    const std::vector<IcoImageInfo> infos = probeIcoImages(bytes, type);
    const IcoEntry& e = entries[chooseIcoImage(infos)];
    const QByteArrayView chosen = QByteArrayView(bytes).sliced(e.offset, e.size);
    const IconImage icon = isPngImage(chosen) ? decodeIcoPng(chosen) : decodeIcoDib(chosen);
    if (icon.width() == kIconSide && icon.height() == kIconSide)
        return icon;
    // Colour and mask are sampled at the same positions, so each pixel keeps the transparency of
    // the source pixel it came from.
    return IconImage(scaledNearest(icon.color(), kIconSide), scaledNearest(icon.mask(), kIconSide));
}

} // namespace icon
