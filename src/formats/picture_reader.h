#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <optional>

namespace formats {

// A picture as read: its pixels as decoded, and the size the file gives it.
struct ReadPicture {
    QImage image;
    QSize size;
    // A drawing rendered again to fit the larger side asked for; null for a picture of pixels,
    // or where no larger side was asked.
    QImage large;
};

// The picture that `device` (open, read from its start) holds in any format that Qt's image
// readers know by its content (PNG, GIF, JPEG, SVG, …), at its own size: a drawing, which has no
// pixels of its own, is rendered at the size that fits 32 × 32, and where `largeSide` is larger,
// also at the size that fits `largeSide` square (`large`), so that large images made from it are
// drawn, not enlarged. Nothing when no reader knows the content or it does not decode.
// Throws the too-large message for pictures of more than kMaxPicturePixels, found from the
// header before decoding where the format declares its size.
std::optional<ReadPicture> readPictureFrom(QIODevice& device, int largeSide = 0);

} // namespace formats
