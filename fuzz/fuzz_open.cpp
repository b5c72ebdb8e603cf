// Feeds raw bytes to a file reader and, when it accepts them, carries the picture into the cells
// the way opening a file does. Any crash, leak or undefined behaviour is a finding; the reader's
// own errors are the expected answer to bad bytes.
#include "formats/bmp_reader.h"
#include "formats/ico_reader.h"
#include "grid/geometry.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    icon::OpenedPicture picture;
    try {
#if defined(FUZZ_READER_ico)
        picture.kind = icon::OpenedPicture::Kind::Icon;
        picture.icon = icon::decodeIco(bytes);
#else
        picture.kind = icon::OpenedPicture::Kind::Bitmap;
        picture.bitmap = formats::decodeBmp(bytes);
#endif
    } catch (const surface::EditorError&) {
        return 0;
    }
    surface::Raster imTrans(32, 32), imOvr(grid::kOverlaySize, grid::kOverlaySize),
        image1(grid::kSize, grid::kSize);
    icon::clearRasters(imTrans, imOvr, image1, surface::clWhite, surface::clBlack);
    icon::placeOnTransfer(picture, imTrans, surface::clWhite);
    icon::transferToCells(imTrans, image1);
    return 0;
}
