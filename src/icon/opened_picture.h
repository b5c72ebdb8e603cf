#pragma once

#include "colour/palette_reduce.h"
#include "files/input_file.h"
#include "formats/file_kind.h"
#include "formats/ico_directory.h"
#include "icon/icon_family.h"
#include "surface/icon_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace icon {

// What an opened file puts on the 32 x 32 transfer raster, decoded in full before the
// picture being edited is touched.
struct OpenedPicture {
    // Nothing: no picture (a value not yet filled); Icon: drawn through its mask; Bitmap: its
    // pixels 1:1 at the top left; Picture: fitted (picture_fit.h), reduced to the table colours
    // with the transparent colour of the moment when it is placed.
    enum class Kind { Nothing, Icon, Bitmap, Picture } kind = Kind::Nothing;
    surface::IconImage icon;
    // An icon's every image, kept for saving (`icon` is its grid); empty for the other kinds.
    IconFamily family;
    QImage bitmap;
    QImage picture;
    // A picture as read, at its own size (a drawing: at the larger side it was read for): the
    // full-colour sizes are made from it.
    QImage original;
    // How a picture's colours are brought down to the table's when it is placed.
    colour::Dither dither = colour::Dither::None;
};

// The picture a file holds, read by its kind (formats::kindOf: the name where it decides, else
// the content): an icon or cursor file as an icon, a bitmap as a bitmap, anything else as a
// picture in a format Qt reads (picture_reader.h).
// Throws "Cannot open file <path>" for a file that cannot be opened, the icon and bitmap readers'
// messages, the too-large message for pictures beyond the pixel limit, and "Cannot read file
// <path>: …" for a file that none of these reads (programs among them: the programs layer reads
// those). A file that is no regular file is refused (input_file.h).
// `largeSide`: a drawing is also drawn to fit that side square, for `original`.
OpenedPicture readPicture(const QString& path, int largeSide = 0);
// The same for an input already open, read from its start.
OpenedPicture readPicture(files::InputFile& input);
// The same for an input whose kind is already known: the reader of that kind alone.
OpenedPicture readPicture(files::InputFile& input, formats::FileKind kind, int largeSide = 0);

// An icon file's bytes as an opened icon: its family (readIcoFamily), with the image decodeIco
// chooses for the grid.
OpenedPicture openedIcon(const QByteArray& bytes,
                         formats::IcoFileType type = formats::IcoFileType::Icon);

} // namespace icon
