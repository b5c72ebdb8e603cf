/*
 * Builds the box and, separately, translates the button code its exec() returns; the caller shows
 * the box in between.
 */
#include "desktop/save_changes_question.h"

#include "desktop/identity.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace desktop {

std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, applicationTitle(),
        QCoreApplication::translate("Dialogs", "Save changes to the icon?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Enter saves unless another button has the focus.
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

// Only an explicit Save or Discard counts. Every other code becomes Cancel, so an unexpected value
// never discards changes.
SaveChangesAnswer saveChangesAnswerOf(int button) {
    switch (button) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Cancel;
    }
}

} // namespace desktop
