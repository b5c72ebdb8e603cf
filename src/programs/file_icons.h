#pragma once

#include "files/input_file.h"
#include "formats/file_kind.h"
#include "icon/opened_picture.h"
#include "programs/program_icons.h"

#include <QString>
#include <optional>
#include <vector>

namespace programs {

// One icon of a file, decoded and ready for icon::placeOnTransfer.
struct FileIcon {
    // The resource name or number of an icon in a program or icon library; empty for a file
    // that is itself one icon, cursor, bitmap or picture.
    QString name;
    icon::OpenedPicture picture;
    // Why this icon cannot be opened when its group or images are damaged (the others may open);
    // empty when `picture` holds it.
    QString error;
};

// The program or icon library that `input` of that `kind` (formats::kindOf) holds, or nothing
// when it is no program; then `input` is left to be read otherwise. A program takes the input's
// device (read piece by piece where it is a regular file). Throws as ProgramIcons does for a
// program.
std::optional<ProgramIcons> openProgram(files::InputFile& input, formats::FileKind kind);

// Every icon of the file at `path`, in order: a program's or icon library's groups in the order
// of its resource directory, each opened as that .ico file opens; any other file gives one entry,
// read as icon::readPicture reads it.
// Throws icon::readPicture's errors for a file of one picture, ProgramIcons' errors for a program
// (the file is damaged, or holds no icons), and the first icon's error when not one of a
// program's icons can be opened. The file is opened once (files::InputFile::open, which refuses
// what is no regular file unless `notAFile` says to read it).
std::vector<FileIcon> readFileIcons(const QString& path,
                                    files::NotAFile notAFile = files::NotAFile::Refuse);
// The same for an input already open.
// `largeSide` as icon::readPicture takes it, for a drawing.
std::vector<FileIcon> readFileIcons(files::InputFile input, int largeSide = 0);

} // namespace programs
