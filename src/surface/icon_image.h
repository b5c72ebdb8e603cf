#pragma once

#include "surface/color.h"

#include <QImage>

namespace surface {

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
