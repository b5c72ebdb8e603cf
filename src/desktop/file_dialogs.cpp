/*
 * Builds the Open and Save dialogs from filter strings of names and patterns separated by "|".
 * Both start from one shared setup, which turns the fixed filter string into Qt's name filters;
 * the Open dialog then adds entries that depend on the picture formats Qt can read at run time.
 * The dialogs are handed back configured but not shown.
 */
#include "desktop/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace desktop {

namespace {

// The names the filters give, as translations know them.
[[maybe_unused]] constexpr const char* kFilterNames[] = {
    QT_TRANSLATE_NOOP("Dialogs", "Icons"),
    QT_TRANSLATE_NOOP("Dialogs", "Bitmaps"),
    QT_TRANSLATE_NOOP("Dialogs", "All Files"),
    QT_TRANSLATE_NOOP("Dialogs", "Cursors"),
    QT_TRANSLATE_NOOP("Dialogs", "Programs and Icon Libraries"),
    QT_TRANSLATE_NOOP("Dialogs", "Pictures"),
    QT_TRANSLATE_NOOP("Dialogs", "All Icons and Pictures")};

// Picture patterns, each with the format Qt must read for it to be offered.
struct PicturePattern {
    const char* pattern;
    const char* format;
};
// Both JPEG patterns hang on the one format "jpeg", so they are offered or left out together. The
// order here is the order in the filter.
constexpr PicturePattern kPicturePatterns[] = {{"*.png", "png"},   {"*.gif", "gif"},
                                               {"*.jpg", "jpeg"},  {"*.jpeg", "jpeg"},
                                               {"*.webp", "webp"}, {"*.svg", "svg"}};

} // namespace

QString moreOpenFilters(const QList<QByteArray>& readableFormats) {
    QStringList pictures;
    for (const PicturePattern& p : kPicturePatterns)
        if (readableFormats.contains(QByteArray(p.format)))
            pictures << QString::fromLatin1(p.pattern);
    QString filter = QStringLiteral(
        "Programs and Icon Libraries|*.exe;*.dll;*.cpl;*.ocx;*.scr;*.icl|Cursors|*.cur");
    if (!pictures.isEmpty())
        filter += QStringLiteral("|Pictures|") + pictures.join(u';');
    // Every kind the editor opens, in the order of the entries before it.
    QStringList every;
    // Splitting at "|" puts names at even places and patterns at odd ones, so the loop starts at 1
    // and steps by 2: "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp" yields "*.ico" and "*.bmp".
    // "*.*" is skipped because it would make the combined entry match every file.
    const QStringList parts = (QString::fromLatin1(kOpenFilter) + u'|' + filter).split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2)
        for (const QString& pattern : parts[i].split(u';', Qt::SkipEmptyParts))
            if (pattern != QStringLiteral("*.*"))
                every << pattern;
    return filter + QStringLiteral("|All Icons and Pictures|") + every.join(u';');
}

QStringList nameFiltersFrom(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Entries are taken in pairs; a last name without a pattern is dropped, and an empty filter
    // gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const qsizetype open = name.lastIndexOf(u'(');
        // "Icons (*.ico)" is cut to "Icons", the form in which kFilterNames offers it for
        // translation; the patterns are put back below from their own part. A name that starts
        // with the bracket is kept whole.
        if (open > 0 && name.endsWith(u')'))
            name = name.left(open).trimmed();
        name = QCoreApplication::translate("Dialogs", name.toUtf8().constData());
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        // Qt wants the patterns separated by spaces, so "*.exe;*.dll" ends as "(*.exe *.dll)".
        // Both values go in through one arg call, so a "%1" inside a name would not be replaced.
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

} // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialDir) {
    auto dialog = makeDialog(parent, QStringLiteral("OpenDialog1"), kOpenFilter);
    // setNameFilters replaces the whole list, so the entries set by makeDialog are passed again in
    // front of the further ones.
    dialog->setNameFilters(dialog->nameFilters() +
                           nameFiltersFrom(moreOpenFilters(QImageReader::supportedImageFormats())));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A name typed in is taken as it is, so that a missing file is reported when it is read.
    dialog->setFileMode(QFileDialog::AnyFile);
    // The stored starting place is the full path of the last file opened.
    const QFileInfo start(initialDir);
    // For "/icons/tree.ico" the dialog starts in "/icons" with "tree.ico" filled in. A path that
    // no longer exists is no folder either and is split the same way; an empty one leaves the
    // start to Qt.
    if (!initialDir.isEmpty()) {
        if (start.isDir()) {
            dialog->setDirectory(start.absoluteFilePath());
        } else {
            dialog->setDirectory(start.absolutePath());
            dialog->selectFile(start.fileName());
        }
    }
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& proposedName) {
    auto dialog = makeDialog(parent, QStringLiteral("SaveDialog1"), kSaveFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "tree" is saved as "tree.ico".
    dialog->setDefaultSuffix(QStringLiteral("ico"));
    if (!proposedName.isEmpty())
        dialog->selectFile(proposedName);
    return dialog;
}

} // namespace desktop
