/*
 * Turns an input file into an OpenedPicture, with one reader for each kind it can load. The
 * overload taking a path opens the file and both short overloads find its kind; they end in the
 * overload that switches on the kind. Icon bytes already in memory enter at openedIcon, which file
 * reads of icons and cursors also pass through.
 */
#include "icon/opened_picture.h"

#include "colour/picture_fit.h"
#include "files/file_read.h"
#include "formats/bmp_reader.h"
#include "formats/ico_reader.h"
#include "formats/picture_reader.h"
#include "icon/icon_family.h"
#include "surface/editor_error.h"

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

OpenedPicture openedBitmap(files::InputFile& input) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Bitmap;
    picture.bitmap = formats::decodeBmp(
        input.readAll(formats::kMaxBmpFileBytes, messages::bitmapTooLarge(formats::kMaxBmpPixels)));
    return picture;
}

OpenedPicture openedIconFile(files::InputFile& input, formats::IcoFileType type) {
    return openedIcon(input.readAll(files::kMaxInputFileBytes, messages::iconNotValid()), type);
}

} // namespace

OpenedPicture openedIcon(const QByteArray& bytes, formats::IcoFileType type) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Icon;
    picture.family = readIcoFamily(bytes, type);
    // Taken after the family is read: with no readable image readIcoFamily throws, so no
    // half-filled icon is returned.
    picture.icon = picture.family.grid;
    return picture;
}

OpenedPicture readPicture(files::InputFile& input, formats::FileKind kind, int largeSide) {
    switch (kind) {
    case formats::FileKind::Icon:
        return openedIconFile(input, formats::IcoFileType::Icon);
    case formats::FileKind::Cursor:
        return openedIconFile(input, formats::IcoFileType::Cursor);
    case formats::FileKind::Bitmap:
        return openedBitmap(input);
    case formats::FileKind::Program:
        // The programs layer reads those.
        break;
    case formats::FileKind::Picture:
        if (std::optional<formats::ReadPicture> read =
                formats::readPictureFrom(input.device(), largeSide)) {
            OpenedPicture picture;
            picture.kind = OpenedPicture::Kind::Picture;
            picture.picture = colour::fitPicture(read->image);
            // Kept unfitted, since `picture` may have been shrunk; where the reader gave no larger
            // drawing, the image as read serves.
            picture.original = read->large.isNull() ? read->image : read->large;
            return picture;
        }
        break;
    }
    // Reached by a program, and by a picture for which the reader returned nothing.
    throw EditorError(messages::fileNotReadable(input.path()));
}

OpenedPicture readPicture(files::InputFile& input) {
    return readPicture(input, formats::kindOf(input));
}

OpenedPicture readPicture(const QString& path, int largeSide) {
    files::InputFile input = files::InputFile::open(path);
    return readPicture(input, formats::kindOf(input), largeSide);
}

} // namespace icon
