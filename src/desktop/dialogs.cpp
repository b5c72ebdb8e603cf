/*
 * Keeps what the dialogs remember between uses, while a subclass shows them. Cancelling leaves the
 * remembered names alone, and choosing a file to open does not move openInitialDir_.
 */
#include "desktop/dialogs.h"

#include "desktop/error_report.h"
#include "desktop/identity.h"

namespace desktop {

std::optional<QString> Dialogs::openFile() {
    auto chosen = runOpenDialog(openInitialDir_);
    if (chosen)
        openFileName_ = *chosen;
    return chosen;
}

std::optional<QString> Dialogs::saveFile() {
    auto chosen = runSaveDialog(saveFileName_);
    if (chosen)
        saveFileName_ = *chosen;
    return chosen;
}

void Dialogs::showError(const QString& message) {
    report(applicationTitle(), errorReportText(message));
}

} // namespace desktop
