// Where an icon opened from a program came from, and writing it back there.
#include "window/program_origin.h"

#include "programs/program_icons.h"
#include "programs/program_writer.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <QCoreApplication>

namespace window {

namespace {

// The program changed since the icon was opened: another group could be at its place.
QString groupMoved(const QString& path, const QString& name) {
    return programs::writer_messages::cannotWriteInto(
        path, QCoreApplication::translate(
                  "Messages", "its icon %1 is no longer where it was when it was opened")
                  .arg(name));
}

} // namespace

std::optional<ProgramIconOrigin> programOriginOf(const QString& path, std::size_t index,
                                                 const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return ProgramIconOrigin{path, index, name, std::nullopt};
}

bool writeIconIntoOrigin(const ProgramIconOrigin& origin, const QByteArray& icoFile,
                         desktop::Dialogs& dialogs) {
    {
        const programs::ProgramIcons icons = programs::ProgramIcons::openFile(origin.path);
        if (origin.index >= icons.count() || icons.name(origin.index).display() != origin.name)
            throw surface::EditorError(groupMoved(origin.path, origin.name));
    }
    const programs::GroupChoice choice{origin.index, std::nullopt};
    try {
        programs::writeIconIntoProgram(origin.path, icoFile, choice, programs::Signature::Refuse);
        return true;
    } catch (const surface::EditorError& e) {
        if (e.message() != programs::writer_messages::isSigned(origin.path))
            throw;
    }
    if (!dialogs.askLeaveSignatureOut(origin.path))
        return false;
    programs::writeIconIntoProgram(origin.path, icoFile, choice, programs::Signature::Remove);
    return true;
}

} // namespace window
