/*
 * Words an error and builds its modal box, leaving the showing to the caller.
 */
#include "desktop/error_report.h"

#include <QMessageBox>

namespace desktop {

std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

QString errorReportText(const QString& message) {
    // "Not found" gains a full stop; "Done." and "Stop!" stay unchanged.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

} // namespace desktop
