#pragma once

#include "surface/color.h"

#include <QImage>

namespace surface {

// A row of a 32-bit image as QImage::pixel() reads it, the alpha byte aside, for reading a whole
// picture without a call per pixel; nullptr for the other formats, which are read pixel by pixel.
inline const QRgb* rows32(const QImage& image, int y) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    default:
        return nullptr;
    }
}

// An icon as the editor holds it: a colour image and an AND mask of one size, both 32-bit.
// A mask pixel is white where the icon is transparent.
class IconImage {
  public:
    IconImage() = default;
    IconImage(QImage color, QImage mask) : color_(std::move(color)), mask_(std::move(mask)) {}

    bool isNull() const { return color_.isNull(); }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    const QImage& color() const { return color_; }
    const QImage& mask() const { return mask_; }

    Color colorAt(int x, int y) const { return fromQRgb(color_.pixel(x, y)); }
    bool transparentAt(int x, int y) const { return fromQRgb(mask_.pixel(x, y)) != clBlack; }

  private:
    QImage color_;
    QImage mask_;
};

} // namespace surface
