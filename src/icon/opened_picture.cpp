/*
 * Reads an input into an OpenedPicture, letting the file name decide first and the content second.
 * Names in .ico or .bmp go straight to their reader; for others the first bytes select the icon,
 * cursor or bitmap path, or Qt's picture formats. The readers' exceptions pass through to the
 * caller, so a returned value is filled.
 */
#include "icon/opened_picture.h"

#include "icon/bmp_reader.h"
#include "icon/file_content.h"
#include "icon/file_read.h"
#include "icon/ico_reader.h"
#include "icon/icon_family.h"
#include "icon/picture_reader.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

OpenedPicture openedBitmap(InputFile& input) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Bitmap;
    // The byte limit applies while reading, before decoding, though its message speaks of pixels.
    picture.bitmap =
        decodeBmp(input.readAll(kMaxBmpFileBytes, messages::bitmapTooLarge(kMaxBmpPixels)));
    return picture;
}

OpenedPicture openedIconFile(InputFile& input, IcoFileType type) {
    return openedIcon(input.readAll(kMaxInputFileBytes, messages::iconNotValid()), type);
}

OpenedPicture readByContent(InputFile& input) {
    // head() leaves the device at its start, so the reader chosen here sees the whole file.
    switch (contentOf(input.head(kContentHeadBytes))) {
    case FileContent::Icon:
        return openedIconFile(input, IcoFileType::Icon);
    case FileContent::Cursor:
        return openedIconFile(input, IcoFileType::Cursor);
    case FileContent::Bitmap:
        return openedBitmap(input);
    // Leaves the switch for the exception below, as does a picture that readPictureFrom returns
    // empty.
    case FileContent::Program:
        break;
    case FileContent::Other:
        if (std::optional<ReadPicture> read = readPictureFrom(input.device())) {
            OpenedPicture picture;
            picture.kind = OpenedPicture::Kind::Picture;
            picture.picture = std::move(read->fitted);
            return picture;
        }
        break;
    }
    throw EditorError(messages::fileNotReadable(input.path()));
}

} // namespace

OpenedPicture openedIcon(const QByteArray& bytes, IcoFileType type) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Icon;
    picture.family = readIcoFamily(bytes, type);
    // Copied from the family, so the family has to be read first.
    picture.icon = picture.family.grid;
    return picture;
}

OpenedPicture readPicture(InputFile& input) {
    const QString ext = extensionOf(input.path());
    // A file so named never reaches readByContent, whatever it holds.
    if (ext == QLatin1String(".ICO"))
        return openedIconFile(input, IcoFileType::Icon);
    if (ext == QLatin1String(".BMP"))
        return openedBitmap(input);
    return readByContent(input);
}

OpenedPicture readPicture(const QString& path) {
    // Opened with the default NotAFile::Refuse and owned here, so the input is closed on return.
    InputFile input = InputFile::open(path);
    return readPicture(input);
}

} // namespace icon
