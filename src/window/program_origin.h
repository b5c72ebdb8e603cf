#pragma once

#include "desktop/dialogs.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

namespace window {

// Where an icon opened from a program or library came from: the file as it was opened, and its
// group by its place in the chooser's order and by the name or number the chooser showed.
struct ProgramIconOrigin {
    QString path;
    std::size_t index = 0;
    QString name;
    // Where the user chose to save it, once asked: into the program, or as an .ico file.
    std::optional<desktop::SaveTarget> saveTarget;
};

// The origin of the icon at `index` of the file at `path`, named `name` in the chooser; nothing
// for a file that is itself one picture (its icon has no name).
std::optional<ProgramIconOrigin> programOriginOf(const QString& path, std::size_t index,
                                                 const QString& name);

// Writes the icon file `icoFile` into the program as the group the icon came from, durably and
// in place. A signed program is written without its signature only when `dialogs` are answered
// so (false: nothing was written). Throws the writer's refusals, and a refusal when the program
// no longer holds the group where it was opened; the program is then left as it was.
bool writeIconIntoOrigin(const ProgramIconOrigin& origin, const QByteArray& icoFile,
                         desktop::Dialogs& dialogs);

} // namespace window
