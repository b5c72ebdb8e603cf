#include "formats/file_kind.h"

#include "files/file_name.h"
#include "formats/file_content.h"

namespace formats {

FileKind kindOf(files::InputFile& input) {
    const QString ext = files::extensionOf(input.path());
    if (ext == QLatin1String(".ICO"))
        return FileKind::Icon;
    if (ext == QLatin1String(".BMP"))
        return FileKind::Bitmap;
    // Looked at on the device itself, which stays where it is: the one reader for the kind then
    // reads the input from its start, and the way in touches the opened file only to open it and
    // to read it.
    QIODevice& device = input.device();
    device.seek(0);
    switch (contentOf(device.peek(kContentHeadBytes))) {
    case FileContent::Icon:
        return FileKind::Icon;
    case FileContent::Cursor:
        return FileKind::Cursor;
    case FileContent::Bitmap:
        return FileKind::Bitmap;
    case FileContent::Program:
        return FileKind::Program;
    case FileContent::Other:
        break;
    }
    return FileKind::Picture;
}

} // namespace formats
