#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace icon {

// The picture in the file at `path` in any format that Qt's image readers know by its content
// (PNG, GIF, JPEG, SVG, …), fitted as fitPicture fits it (picture_fit.h). An SVG is rendered
// at the size that fits 32 × 32. Nothing when no reader knows the content or it does not decode.
// Throws "Cannot open file <path>" when the file cannot be opened, and the bitmaps' too-large
// message for a picture of more than kMaxPicturePixels, found from its header before it is
// decoded where the format declares its size.
std::optional<QImage> readPictureFile(const QString& path);

} // namespace icon
