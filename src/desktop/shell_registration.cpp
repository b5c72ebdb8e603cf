/*
 * Opens the Windows class registry as a settings store and writes one fixed value for .ico files
 * into it. The registration takes a reference, so a caller must test the pointer from
 * openClassesRoot() for null first.
 */
#include "desktop/shell_registration.h"

#include "surface/editor_error.h"

#include <memory>

namespace desktop {

namespace {
// The shell's image-extraction interface, and the system's own image thumbnail extractor.
const QString kExtractorKey =
    QStringLiteral(".ico/ShellEx/{BB2E617C-0920-11d1-9A0B-00C04FC2D6C1}/Default");
const QString kExtractorClass = QStringLiteral("{7376D660-C583-11d0-A3A5-00C04FD706EC}");
} // namespace

void registerThumbnailExtractor(QSettings& classesRoot) {
    if (classesRoot.status() != QSettings::NoError || !classesRoot.isWritable())
        return;
    // On Windows QSettings takes a closing "Default" in the path as the key's unnamed value.
    classesRoot.setValue(kExtractorKey, kExtractorClass);
    // setValue() may only cache the value; after sync() the status tells whether the write
    // succeeded.
    classesRoot.sync();
    if (classesRoot.status() != QSettings::NoError)
        throw surface::EditorError(surface::messages::failedToSetData(QString()));
}

std::unique_ptr<QSettings> openClassesRoot() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CLASSES_ROOT"),
                                       QSettings::NativeFormat);
#else
    return nullptr;
#endif
}

} // namespace desktop
