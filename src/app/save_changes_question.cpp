/*
 * Asks whether to save before changes are lost, through a replaceable function that starts out as
 * a message box.
 */
#include "app/save_changes_question.h"

#include "app/app_title.h"

#include <QMessageBox>
#include <utility>

namespace app {

namespace {

SaveChangesAnswer showMessageBox(QWidget* parent) {
    const auto box = makeSaveChangesBox(parent);
    switch (box->exec()) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    // Whatever is neither Save nor Discard, Escape included, counts as Cancel.
    default:
        return SaveChangesAnswer::Cancel;
    }
}

// Returned by reference, so setSaveChangesQuestion can swap the one shared function that
// askSaveChanges calls.
SaveChangesQuestion& question() {
    static SaveChangesQuestion current = showMessageBox;
    return current;
}

} // namespace

std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, applicationTitle(), QStringLiteral("Save changes to the icon?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

SaveChangesAnswer askSaveChanges(QWidget* parent) {
    return question()(parent);
}

SaveChangesQuestion setSaveChangesQuestion(SaveChangesQuestion replacement) {
    // Calling an empty std::function throws std::bad_function_call, so an empty replacement is
    // never stored.
    if (!replacement)
        replacement = showMessageBox;
    return std::exchange(question(), std::move(replacement));
}

} // namespace app
