#include "formats/picture_reader.h"

#include "files/image_limit.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <QBuffer>
#include <QImageReader>

namespace formats {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

bool isVector(const QByteArray& format) {
    return format == "svg" || format == "svgz";
}

// A drawing's text longer than this is drawn once only.
constexpr qsizetype kMostDrawingBytes = 16 * 1024 * 1024;

// The size a drawing of `size` (invalid or empty where it gives none) takes to fit `side` square.
QSize drawnSize(QSize size, int side) {
    const QSize drawn = size.isValid() && !size.isEmpty()
                            ? size.scaled(side, side, Qt::KeepAspectRatio)
                            : QSize(side, side);
    return drawn.expandedTo({1, 1});
}

} // namespace

std::optional<ReadPicture> readPictureFrom(QIODevice& device, int largeSide) {
    // A drawing asked for at a larger size is kept as text to be drawn twice; the reader that
    // draws it first may read the device to its end.
    QByteArray drawing;
    if (largeSide > surface::kIconSide && isVector(QImageReader::imageFormat(&device))) {
        drawing = device.peek(kMostDrawingBytes + 1);
        if (drawing.size() > kMostDrawingBytes)
            drawing.clear(); // too long to hold twice: the large sizes are enlarged instead
    }
    // Told by the content: the name may say anything.
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return std::nullopt;
    files::useImageAllocationLimit();
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > files::kMaxPicturePixels)
        throw EditorError(messages::pictureTooLarge(files::kMaxPicturePixels));
    // A drawing has no pixels of its own: drawn straight at the size it takes on the grid, and
    // at the larger one asked for from the same text.
    const bool vector = isVector(reader.format());
    if (vector)
        reader.setScaledSize(drawnSize(size, surface::kIconSide));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QImage large;
    QBuffer again(&drawing);
    if (vector && !drawing.isEmpty() && again.open(QIODevice::ReadOnly)) {
        QImageReader largeReader(&again);
        largeReader.setDecideFormatFromContent(true);
        largeReader.setScaledSize(drawnSize(size, largeSide));
        large = largeReader.read();
    }
    return ReadPicture{image, size.isValid() ? size : image.size(), large};
}

} // namespace formats
