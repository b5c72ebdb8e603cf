#include "icon/opened_picture.h"

#include "icon/bmp_reader.h"
#include "icon/file_content.h"
#include "icon/file_read.h"
#include "icon/ico_reader.h"
#include "icon/icon_family.h"
#include "icon/picture_reader.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

#include <QFile>
#include <QFileInfo>

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

OpenedPicture openedBitmap(const QString& path) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Bitmap;
    picture.bitmap =
        decodeBmp(readWholeFile(path, kMaxBmpFileBytes, messages::bitmapTooLarge(kMaxBmpPixels)));
    return picture;
}

OpenedPicture openedIconFile(const QString& path, IcoFileType type) {
    return openedIcon(readWholeFile(path, kMaxInputFileBytes, messages::iconNotValid()), type);
}

// The first bytes of the file, enough to tell what it holds.
QByteArray headOf(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw EditorError(messages::cannotOpenFile(path));
    return file.read(kContentHeadBytes);
}

OpenedPicture readByContent(const QString& path) {
    switch (contentOf(headOf(path))) {
    case FileContent::Icon:
        return openedIconFile(path, IcoFileType::Icon);
    case FileContent::Cursor:
        return openedIconFile(path, IcoFileType::Cursor);
    case FileContent::Bitmap:
        return openedBitmap(path);
    case FileContent::Program:
        break;
    case FileContent::Other:
        if (std::optional<QImage> fitted = readPictureFile(path)) {
            OpenedPicture picture;
            picture.kind = OpenedPicture::Kind::Picture;
            picture.picture = std::move(*fitted);
            return picture;
        }
        break;
    }
    throw EditorError(messages::fileNotReadable(path));
}

} // namespace

OpenedPicture openedIcon(const QByteArray& bytes, IcoFileType type) {
    OpenedPicture picture;
    picture.kind = OpenedPicture::Kind::Icon;
    picture.family = readIcoFamily(bytes, type);
    picture.icon = picture.family.grid;
    return picture;
}

OpenedPicture readPicture(const QString& path) {
    const QString ext = extensionOf(path);
    if (ext == QLatin1String(".ICO"))
        return openedIconFile(path, IcoFileType::Icon);
    if (ext == QLatin1String(".BMP"))
        return openedBitmap(path);
    return readByContent(path);
}

} // namespace icon
