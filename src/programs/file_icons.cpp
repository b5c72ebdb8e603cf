/*
 * Lists the icons of a file as decoded pictures. The content's kind decides the path: a program
 * hands its device to ProgramIcons and yields one entry per group, and other input yields a single
 * entry.
 */
#include "programs/file_icons.h"

#include "surface/editor_error.h"

namespace programs {

using surface::EditorError;

std::optional<ProgramIcons> openProgram(files::InputFile& input, formats::FileKind kind) {
    if (kind != formats::FileKind::Program)
        return std::nullopt;
    return ProgramIcons(input.takeDevice(), input.path());
}

std::vector<FileIcon> readFileIcons(const QString& path, files::NotAFile notAFile) {
    return readFileIcons(files::InputFile::open(path, notAFile));
}

std::vector<FileIcon> readFileIcons(files::InputFile input, int largeSide) {
    const formats::FileKind kind = formats::kindOf(input);
    const std::optional<ProgramIcons> program = openProgram(input, kind);
    if (!program)
        return {{QString(), icon::readPicture(input, kind, largeSide), QString()}};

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
    // One icon that opens is enough to return the list, failures included. front() relies on
    // ProgramIcons having thrown already for a program without icons.
    if (!anyOpens)
        throw EditorError(icons.front().error);
    return icons;
}

} // namespace programs
