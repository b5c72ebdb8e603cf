#include "formats/ico_reader.h"

#include "formats/ico_dib.h"
#include "formats/ico_png.h"

#include <cstdlib>
#include <tuple>
#include <vector>

namespace formats {

using namespace surface;

std::size_t chooseIcoImage(std::span<const IcoImageInfo> images) {
    // Smaller keys are better. The 32 × 32 drawn for 16 colours (4 bits, then 1 bit) comes
    // before any deeper one: its artist drew it for the palette the editor saves.
    auto key = [](const IcoImageInfo& i) {
        const int distance = std::abs(i.width - kIconSide) + std::abs(i.height - kIconSide);
        const int drawnRank = distance != 0 ? 2 : i.depth == 4 ? 0 : i.depth == 1 ? 1 : 2;
        return std::tuple(distance, drawnRank, -std::int64_t(i.width) * i.height, -i.depth);
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < images.size(); ++i)
        if (key(images[i]) < key(images[best]))
            best = i;
    return best;
}

std::vector<IcoImageInfo> probeIcoImages(const QByteArray& bytes, IcoFileType type) {
    std::vector<IcoImageInfo> infos;
    for (const IcoEntry& e : readIcoDirectory(bytes, type)) {
        const QByteArrayView image = QByteArrayView(bytes).sliced(e.offset, e.size);
        infos.push_back(isPngImage(image) ? probeIcoPng(image) : probeIcoDib(image));
    }
    return infos;
}

} // namespace formats
