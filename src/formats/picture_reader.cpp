#include "formats/picture_reader.h"

#include "files/image_limit.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <QImageReader>

namespace formats {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

bool isVector(const QByteArray& format) {
    return format == "svg" || format == "svgz";
}

} // namespace

std::optional<ReadPicture> readPictureFrom(QIODevice& device) {
    // Told by the content: the name may say anything.
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return std::nullopt;
    files::useImageAllocationLimit();
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > files::kMaxPicturePixels)
        throw EditorError(messages::pictureTooLarge(files::kMaxPicturePixels));
    // A drawing has no pixels of its own: drawn straight at the size it takes on the grid.
    if (isVector(reader.format())) {
        const QSize drawn =
            size.isValid() && !size.isEmpty()
                ? size.scaled(surface::kIconSide, surface::kIconSide, Qt::KeepAspectRatio)
                : QSize(surface::kIconSide, surface::kIconSide);
        reader.setScaledSize(drawn.expandedTo({1, 1}));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return ReadPicture{image, size.isValid() ? size : image.size()};
}

} // namespace formats
