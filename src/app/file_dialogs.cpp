/*
 * Runs the Open and Save dialogs and remembers what was chosen. openFile() and saveFile() pass the
 * remembered place or name to a virtual run function; the Qt version builds a fresh dialog for
 * each use, shows it and returns the path or nothing. A cancelled dialog leaves the remembered
 * values as they were.
 */
#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace app {

std::optional<QString> FileDialogs::openFile() {
    auto chosen = runOpenDialog(openInitialDir_);
    // Only the file name is updated; the starting place stays until setOpenInitialDir() is called.
    if (chosen)
        openFileName_ = *chosen;
    return chosen;
}

std::optional<QString> FileDialogs::saveFile() {
    auto chosen = runSaveDialog(saveFileName_);
    if (chosen)
        saveFileName_ = *chosen;
    return chosen;
}

QStringList nameFiltersFrom(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Takes the parts in pairs; a last name without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // Strips the pattern from the name, as it is added again below: "All Files (*.*)" with
        // "*.*" becomes "All Files", then "All Files (*)". Several patterns, "*.ico;*.bmp", end up
        // separated by spaces, as Qt expects.
        const qsizetype open = name.lastIndexOf(u'(');
        if (open > 0 && name.endsWith(u')'))
            name = name.left(open).trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        result << QStringLiteral("%1 (%2)").arg(name, patterns.join(u' '));
    }
    return result;
}

namespace {

// Both dialogs: one file, overwrite confirmed, no read-only choice.
std::unique_ptr<QFileDialog> makeDialog(QWidget* parent, const QString& name, const char* filter) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setNameFilters(nameFiltersFrom(QString::fromLatin1(filter)));
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

std::optional<QString> run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::unique_ptr<QFileDialog> QtFileDialogs::makeOpenDialog(QWidget* parent,
                                                           const QString& initialDir) {
    auto dialog = makeDialog(parent, QStringLiteral("OpenDialog1"), kOpenFilter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A name typed in is taken as it is, so that a missing file is reported when it is read.
    dialog->setFileMode(QFileDialog::AnyFile);
    // The stored starting place is the full path of the last file opened.
    const QFileInfo start(initialDir);
    if (!initialDir.isEmpty()) {
        // A path that is not an existing folder is taken as a file: its folder is opened and its
        // name filled in, even if the file is gone.
        if (start.isDir()) {
            dialog->setDirectory(start.absoluteFilePath());
        } else {
            dialog->setDirectory(start.absolutePath());
            dialog->selectFile(start.fileName());
        }
    }
    return dialog;
}

std::unique_ptr<QFileDialog> QtFileDialogs::makeSaveDialog(QWidget* parent,
                                                           const QString& proposedName) {
    auto dialog = makeDialog(parent, QStringLiteral("SaveDialog1"), kSaveFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Added by Qt when the typed name has no suffix, whichever filter is chosen.
    dialog->setDefaultSuffix(QStringLiteral("ico"));
    if (!proposedName.isEmpty())
        dialog->selectFile(proposedName);
    return dialog;
}

std::optional<QString> QtFileDialogs::runOpenDialog(const QString& initialDir) {
    // The temporary dialog lives until run() has returned, and the path is copied out before it is
    // deleted.
    return run(*makeOpenDialog(parent_, initialDir));
}

std::optional<QString> QtFileDialogs::runSaveDialog(const QString& proposedName) {
    return run(*makeSaveDialog(parent_, proposedName));
}

} // namespace app
