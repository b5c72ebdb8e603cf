/*
 * Lists a file's icons: a program gives an entry for each one, any other file a single unnamed
 * entry. openProgram decides which it is, and for a program it takes the device out of the input.
 */
#include "programs/file_icons.h"

#include "icon/file_content.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

namespace programs {

using surface::EditorError;

std::optional<ProgramIcons> openProgram(icon::InputFile& input) {
    const QString ext = icon::extensionOf(input.path());
    // These two extensions settle the matter before the content is looked at.
    if (ext == QLatin1String(".ICO") || ext == QLatin1String(".BMP"))
        return std::nullopt;
    if (!startsLikeProgram(input.head(icon::kContentHeadBytes)))
        return std::nullopt;
    return ProgramIcons(input.takeDevice(), input.path());
}

std::vector<FileIcon> readFileIcons(const QString& path, icon::NotAFile notAFile) {
    return readFileIcons(icon::InputFile::open(path, notAFile));
}

std::vector<FileIcon> readFileIcons(icon::InputFile input) {
    const std::optional<ProgramIcons> program = openProgram(input);
    if (!program)
        return {{QString(), icon::readPicture(input), QString()}};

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
            // A failed icon keeps its place and name with the reason, so entry i still stands for
            // the program's icon i.
            entry.error = e.message();
        }
        icons.push_back(std::move(entry));
    }
    // With three icons and one that opens, all three are returned; when none opens, the first
    // one's message is thrown.
    if (!anyOpens)
        throw EditorError(icons.front().error);
    return icons;
}

} // namespace programs
