// Saving into the program: an icon opened from a program or library goes back into its group.
#include "widgets/image_view.h"
#include "window/main_window.h"
#include "window/program_origin.h"

namespace window {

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
