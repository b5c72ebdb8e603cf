/*
 * Answers the questions of Dialogs with real Qt dialogs. Each method builds its dialog for one
 * use, waits for the user while it runs, and turns the outcome into the plain value or enum the
 * caller expects; a cancelled file dialog, chooser or colour dialog gives nothing. The dialogs are
 * shown over parent_, except the error report, which is given no parent.
 */
#include "desktop/qt_dialogs.h"

#include "desktop/error_report.h"
#include "desktop/file_dialogs.h"
#include "desktop/icon_chooser.h"
#include "desktop/reduction_chooser.h"
#include "desktop/save_changes_question.h"
#include "desktop/save_target_question.h"

#include "desktop/identity.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace desktop {

namespace {

// An accepted dialog with no file selected counts as cancelled, which also keeps constFirst() from
// being called on an empty list.
std::optional<QString> run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogs::runOpenDialog(const QString& initialDir) {
    // The temporary pointer lives until the full expression ends, so the dialog exists while run()
    // uses it and is destroyed once the path has been copied out.
    return run(*makeOpenDialog(parent_, initialDir));
}

std::optional<QString> QtDialogs::runSaveDialog(const QString& proposedName) {
    return run(*makeSaveDialog(parent_, proposedName));
}

void QtDialogs::report(const QString& title, const QString& text) {
    makeErrorBox(title, text)->exec();
}

SaveChangesAnswer QtDialogs::runSaveChangesQuestion() {
    return saveChangesAnswerOf(makeSaveChangesBox(parent_)->exec());
}

std::optional<std::size_t> QtDialogs::runIconChooser(const std::vector<IconChoice>& icons) {
    IconChooser chooser(icons, parent_);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosen();
}

std::optional<std::size_t> QtDialogs::runReductionChooser(const std::vector<QImage>& results,
                                                          std::size_t selected,
                                                          const QString& note) {
    ReductionChooser chooser(results, selected, parent_, note);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosen();
}

SaveTarget QtDialogs::runSaveTargetQuestion(const QString& program, const QString& iconName) {
    // The answer depends on which button was clicked, so the box is kept in a variable and
    // outlives exec().
    const auto box = makeSaveTargetBox(parent_, program, iconName);
    box->exec();
    return saveTargetAnswerOf(*box, box->clickedButton());
}

bool QtDialogs::runUnsignedQuestion(const QString& program) {
    const auto box = makeUnsignedBox(parent_, program);
    box->exec();
    return unsignedAnswerOf(*box, box->clickedButton());
}

std::optional<QColor> QtDialogs::runColourDialog(const QColor& initial, bool alpha) {
    const QColor chosen = QColorDialog::getColor(initial, parent_, QString(),
                                                 alpha ? QColorDialog::ShowAlphaChannel
                                                       : QColorDialog::ColorDialogOptions());
    // getColor() returns an invalid colour when the user cancels.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

OtherDepthsAnswer QtDialogs::runOtherDepthsQuestion(const QString& text) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::Cancel, parent_);
    QPushButton* update =
        box.addButton(QCoreApplication::translate("Dialogs", "Update Them from the Changed One"),
                      QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(
        QCoreApplication::translate("Dialogs", "Keep Them as They Are"), QMessageBox::AcceptRole);
    QPushButton* leave = box.addButton(QCoreApplication::translate("Dialogs", "Leave Them Out"),
                                       QMessageBox::DestructiveRole);
    // Enter takes the update; Escape or closing the window counts as Cancel.
    box.setDefaultButton(update);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // exec() returns an opaque value for buttons added with a text of their own, so the clicked
    // button is compared by pointer; whatever is left is Cancel.
    if (box.clickedButton() == update)
        return OtherDepthsAnswer::Update;
    if (box.clickedButton() == keep)
        return OtherDepthsAnswer::Keep;
    if (box.clickedButton() == leave)
        return OtherDepthsAnswer::LeaveOut;
    return OtherDepthsAnswer::Cancel;
}

bool QtDialogs::runReductionNotice(const QString& text) {
    QMessageBox box(QMessageBox::Information, applicationTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // Escape and closing the box count as Cancel, so only OK lets the reduction go ahead.
    return box.exec() == QMessageBox::Ok;
}

} // namespace desktop
