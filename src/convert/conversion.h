#pragma once

#include "surface/color.h"
#include "surface/raster.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace convert {

// The colour a palette name stands for: the sixteen names of the palette, in any letter case,
// with or without the "cl" in front ("red", "clRed", "FUCHSIA").
std::optional<surface::Color> colorNamed(QStringView name);
// The sixteen names in palette order, for the help text.
QString colorNames();

// Opens files as the window's Open button does and makes the icon files its Save button writes.
// It keeps its transfer raster from one file to the next: every opening wipes it anyway. One
// converter serves one thread.
class Converter {
  public:
    // The .ico file the editor saves after opening `input` with `transColor` as the transparent
    // colour: the same reading (by extension; any other extension reads nothing) and placing on
    // the transfer raster; the icon then comes straight from that raster (icon::iconOfTransfer),
    // which gives the bytes the window's transfer into the cells and refresh give. Throws the
    // editor's own error when the file cannot be read.
    QByteArray iconFileOf(const QString& input, surface::Color transColor = surface::clWhite);

  private:
    surface::Raster imTrans_{32, 32};
};

// One file through a converter of its own.
QByteArray iconFileOf(const QString& input, surface::Color transColor = surface::clWhite);

// Where an input goes in an output folder: its name without the last extension, then ".ico".
QString outputPathIn(const QString& folder, const QString& input);

} // namespace convert
