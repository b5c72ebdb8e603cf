#include "files/image_limit.h"

#include <QImageReader>
#include <mutex>

namespace files {

void useImageAllocationLimit() {
    // Eight bytes a pixel: a 16-bit-per-channel PNG decodes to 64-bit pixels. In MiB.
    constexpr qint64 kLimitMiB = kMaxPicturePixels * 8 / (1024 * 1024);
    // Nothing sets another value, so once is enough; and readers on other threads (the converter
    // reads its inputs on several) must not write Qt's one value together.
    static std::once_flag set;
    std::call_once(set, [] { QImageReader::setAllocationLimit(int(kLimitMiB)); });
}

} // namespace files
