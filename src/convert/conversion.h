#pragma once

#include "colour/palette_reduce.h"
#include "files/input_file.h"
#include "surface/color.h"
#include "surface/raster.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace convert {

// The colour a palette name stands for: the sixteen names of the palette, in any letter case,
// with or without the "cl" in front ("red", "clRed", "FUCHSIA").
std::optional<surface::Color> colorNamed(QStringView name);
// The sixteen names in palette order, for the help text.
QString colorNames();

// An input of the command line, opened once: "-" is standard input; any other name a file,
// read even when it is a pipe or a device (the converter may wait, as cat does).
files::InputFile openInput(const QString& input);

// One icon of a file, converted: its icon file, or why that icon cannot be opened.
struct ConvertedIcon {
    std::size_t number = 1; // its place among the file's icons, from 1
    QByteArray iconFile;
    QString error; // empty when converted
    // Images of the icon that could not be read and are not in iconFile; empty when none.
    QString leftOut;
};

// Opens files as the window's Open button does and makes the icon files its Save button writes.
// It keeps its transfer raster from one file to the next: every opening wipes it anyway. One
// converter serves one thread.
class Converter {
  public:
    // `sizes`, when not empty, are the square sizes every icon file holds (encodeFamilyOfSizes);
    // without them an icon file holds the sizes its icon has. With `picturesBringTransparent`, a
    // picture that needs the transparent colour for opaque pixels is placed with the one it needs
    // least (colour::transparentColourFor), as the window's Open places it.
    // `depths`, when not empty, are the depths (icon::kMadeDepths) of every size
    // (icon::encodeFamilyOfDepths, the full-colour ones made from a picture itself); without
    // them the sizes are made as encodeFamilyOfSizes makes them.
    explicit Converter(std::vector<int> sizes = {}, bool picturesBringTransparent = false,
                       std::vector<int> depths = {})
        : sizes_(std::move(sizes)), depths_(std::move(depths)),
          picturesBringTransparent_(picturesBringTransparent) {}

    // The .ico files the editor saves after opening icons of `input` with `transColor` as the
    // transparent colour: the input (openInput) is read as the window reads a file
    // (programs::readFileIcons: a
    // program or icon library gives its icons in resource order, any other file one picture) and
    // each icon placed on the transfer raster; the icon then comes straight from that raster
    // (icon::iconOfTransfer), which gives the bytes the window's transfer into the cells and
    // refresh give, and is saved with the icon's other images as the window saves its family.
    // `index` (from 0) picks one icon; without it every icon is converted. Throws the editor's own
    // error when the file cannot be read, and a message naming the count for an index beyond it; a
    // damaged icon among good ones carries its own error.
    // A picture's colours come down to the table's as `dither` asks; icons and bitmaps keep theirs.
    std::vector<ConvertedIcon> iconFilesOf(const QString& input, surface::Color transColor,
                                           std::optional<std::size_t> index,
                                           colour::Dither dither = colour::Dither::None);
    // The icon at `index` (from 0) alone; throws its error too.
    QByteArray iconFileOf(const QString& input, surface::Color transColor = surface::clWhite,
                          std::size_t index = 0);

  private:
    std::vector<int> sizes_;
    std::vector<int> depths_;
    bool picturesBringTransparent_ = false;
    surface::Raster imTrans_{32, 32};
};

// The dithering a --dither value names: "none", "ordered" or "diffusion".
std::optional<colour::Dither> ditherNamed(QStringView name);

// One file's icon at `index` (from 0) through a converter of its own.
QByteArray iconFileOf(const QString& input, surface::Color transColor = surface::clWhite,
                      std::size_t index = 0);

// The message for asking a file of `count` icons for icon `number` (from 1).
QString noIconNumbered(std::size_t number, std::size_t count);

// One icon among several of a file, as messages name it: "FILE: icon 3".
QString iconInFile(const QString& input, std::size_t number);

// Where an input goes in an output folder: its name without the last extension, then ".ico";
// with a `number` (one of several icons of the input, from 1), "-<number>" before the ".ico".
QString outputPathIn(const QString& folder, const QString& input,
                     std::optional<std::size_t> number = std::nullopt);

} // namespace convert
