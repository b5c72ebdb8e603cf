#include "programs/file_icons.h"

#include "icon/file_content.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

#include <QFile>
#include <QFileInfo>

namespace programs {

using surface::EditorError;
namespace messages = surface::messages;

std::optional<ProgramIcons> openProgram(const QString& path) {
    const QString ext = icon::extensionOf(path);
    if (ext == QLatin1String(".ICO") || ext == QLatin1String(".BMP"))
        return std::nullopt;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw EditorError(messages::cannotOpenFile(path));
    if (!startsLikeProgram(file.read(icon::kContentHeadBytes)))
        return std::nullopt;
    return ProgramIcons::openFile(path);
}

std::vector<FileIcon> readFileIcons(const QString& path) {
    const std::optional<ProgramIcons> program = openProgram(path);
    if (!program)
        return {{QString(), icon::readPicture(path), QString()}};

    std::vector<FileIcon> icons;
    icons.reserve(program->count());
    bool anyOpens = false;
    for (std::size_t i = 0; i < program->count(); ++i) {
        FileIcon entry;
        entry.name = program->name(i).display();
        try {
            entry.picture = icon::openedIcon(program->icoFile(i));
            anyOpens = true;
        } catch (const EditorError& e) {
            entry.error = e.message();
        }
        icons.push_back(std::move(entry));
    }
    if (!anyOpens)
        throw EditorError(icons.front().error);
    return icons;
}

} // namespace programs
