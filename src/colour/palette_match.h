#pragma once

#include "colour/lab_color.h"
#include "surface/color.h"

#include <QRgb>
#include <array>

namespace colour {

// The table colours a picture's opaque pixels may take, and which of them a colour looks
// nearest to. The transparent colour is left out: an opaque pixel given it would become a hole.
class PaletteMatch {
  public:
    // Every table colour but `excluded` (a colour outside the table leaves all sixteen).
    explicit PaletteMatch(surface::Color excluded);

    // The table index (as in kPalette) of the allowed colour with the smallest CIEDE2000
    // difference from `c`; on a tie the lower index.
    int nearest(const Lab& c) const;
    int nearest(const Linear& c) const { return nearest(labOf(c)); }
    // The same for an sRGB colour (alpha ignored), remembered: pictures repeat their colours,
    // and the ways of reducing one picture ask for the same ones.
    int nearest(QRgb rgb) const;

    // Whether the table index may be taken.
    bool allows(int index) const;

  private:
    std::array<int, 16> allowed_{};
    int count_ = 0;
    int excluded_ = 16; // the table index left out; 16 for none
};

// The table colours in CIELAB and in linear light, worked out once.
const std::array<Lab, 16>& paletteLab();
const std::array<Linear, 16>& paletteLinear();

} // namespace colour
