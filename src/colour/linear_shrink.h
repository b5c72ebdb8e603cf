#pragma once

#include <QImage>
#include <QSize>
#include <span>
#include <vector>

namespace colour {

// `picture` made smaller to exactly `to` (no larger than the picture either way): each new
// pixel the average of the area it covers, taken in linear light with premultiplied alpha, so
// that a thin light line on dark keeps its weight and see-through pixels lend no colour.
// Format_ARGB32_Premultiplied, or Format_ARGB32 when `format` asks for it (the colours then
// straight from the average, not rounded through premultiplied bytes). Holds two rows of the
// result, however large the picture.
QImage shrinkInLinearLight(const QImage& picture, QSize to,
                           QImage::Format format = QImage::Format_ARGB32_Premultiplied);
// The picture made smaller to each of `sizes` at once, each exactly as above: the source is read,
// and its light worked out, once for all of them.
std::vector<QImage>
shrinkInLinearLight(const QImage& picture, std::span<const QSize> sizes,
                    QImage::Format format = QImage::Format_ARGB32_Premultiplied);

} // namespace colour
