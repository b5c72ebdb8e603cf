#include "files/image_limit.h"

#include <QImageReader>

namespace files {

void useImageAllocationLimit() {
    // Eight bytes a pixel: a 16-bit-per-channel PNG decodes to 64-bit pixels. In MiB.
    constexpr qint64 kLimitMiB = kMaxPicturePixels * 8 / (1024 * 1024);
    QImageReader::setAllocationLimit(int(kLimitMiB));
}

} // namespace files
