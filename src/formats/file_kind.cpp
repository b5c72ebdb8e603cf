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
    switch (contentOf(input.head(kContentHeadBytes))) {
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
