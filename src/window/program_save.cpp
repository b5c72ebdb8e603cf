// Saving into the program: an icon opened from a program or library goes back into its group.
#include "window/program_save.h"

#include "programs/program_icons.h"
#include "programs/program_writer.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"
#include "widgets/image_view.h"
#include "window/main_window.h"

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

bool TZumbel::saveIntoProgram() {
    if (!programOrigin_)
        return false;
    ProgramIconOrigin& origin = *programOrigin_;
    if (!origin.saveTarget) {
        const desktop::SaveTarget answer = dialogs().askSaveTarget(origin.path, origin.name);
        if (answer == desktop::SaveTarget::Cancel)
            return true;
        origin.saveTarget = answer;
    }
    if (*origin.saveTarget == desktop::SaveTarget::IconFile)
        return false;
    // Encoded first, as Save does; a refusal or a "no" asks again next time, since the user may
    // rather save an .ico file then.
    const QByteArray bytes = familyBytes(ImIcon->icon());
    origin.saveTarget.reset();
    if (!writeIconIntoOrigin(origin, bytes, dialogs()))
        return true;
    origin.saveTarget = desktop::SaveTarget::IntoProgram;
    noteUnchanged(bytes);
    return true;
}

} // namespace window
