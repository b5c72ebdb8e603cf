/*
 * Reads and writes the program's per-user values through a QSettings that the caller holds.
 * Reading never raises: a missing or unsuitable value comes back as absent, empty or false.
 * Writing syncs after each value and raises EditorError with the value's name when the store
 * reports an error.
 */
#include "desktop/user_settings.h"

#include "surface/editor_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace desktop {

namespace {

const QString kOrganisation = QStringLiteral("Quobi");
const QString kApplication = QStringLiteral("IconEdit");
const QString kFormTop = QStringLiteral("formtop");
const QString kFormLeft = QStringLiteral("formleft");
const QString kInitialDir = QStringLiteral("InitialDir");
const QString kReduction = QStringLiteral("Reduction");
const QString kMoreTools = QStringLiteral("MoreTools");

// Text that holds a number is accepted, as stores kept in text files give back strings: "120"
// reads as 120, "abc" as nothing. A list is refused before any conversion is tried.
std::optional<int> readInt(QSettings& store, const QString& name) {
    const QVariant v = store.value(name);
    if (!v.isValid() || v.typeId() == QMetaType::QStringList)
        return std::nullopt;
    bool ok = false;
    const int value = v.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void writeValue(QSettings& store, const QString& name, const QVariant& value) {
    store.setValue(name, value);
    // setValue alone may only reach memory; sync() writes it out, so that status() can tell of a
    // failure now. QSettings keeps the first error it met, so later writes through the same object
    // raise as well.
    store.sync();
    if (store.status() != QSettings::NoError)
        throw surface::EditorError(surface::messages::failedToSetData(name));
}

} // namespace

std::unique_ptr<QSettings> openUserSettings() {
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             kOrganisation, kApplication);
#ifndef Q_OS_WIN
    if (!QFileInfo::exists(store->fileName())) {
        // Where the store is a file, the first run leaves it behind, empty.
        QDir().mkpath(QFileInfo(store->fileName()).absolutePath());
        // A failure to create the file is passed over here; only the store's own status decides
        // whether null is returned.
        QFile file(store->fileName());
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
#endif
    if (store->status() != QSettings::NoError)
        return nullptr;
    return store;
}

StoredSettings readUserSettings(QSettings& store) {
    StoredSettings read;
    if (store.status() != QSettings::NoError)
        return read;
    // Values read before a stop are kept: with "formtop" 120 and no "formleft", the result holds
    // 120 and nothing else.
    read.formtop = readInt(store, kFormTop);
    if (!read.formtop)
        return read;
    read.formleft = readInt(store, kFormLeft);
    if (!read.formleft)
        return read;
    // Three outcomes: a missing value gives an empty string, a string gives itself, and any other
    // kind leaves initialDir unset.
    const QVariant dir = store.value(kInitialDir);
    if (!dir.isValid())
        read.initialDir = QString();
    else if (dir.typeId() == QMetaType::QString)
        read.initialDir = dir.toString();
    return read;
}

void writeInitialDir(QSettings& store, const QString& initialDir) {
    writeValue(store, kInitialDir, initialDir);
}

std::optional<std::size_t> readReduction(QSettings& store, std::size_t count) {
    const std::optional<int> index = readInt(store, kReduction);
    // The sign is tested before the cast, which would turn -1 into a huge number. With a count of
    // 3, only 0, 1 and 2 pass.
    if (!index || *index < 0 || std::size_t(*index) >= count)
        return std::nullopt;
    return std::size_t(*index);
}

void writeReduction(QSettings& store, std::size_t index) {
    // Stored as an int because readInt fetches it back as one.
    writeValue(store, kReduction, int(index));
}

void writeUserSettings(QSettings& store, const QString& initialDir, int top, int left) {
    writeInitialDir(store, initialDir);
    writeValue(store, kFormTop, top);
    writeValue(store, kFormLeft, left);
}

bool readMoreTools(QSettings& store) {
    const QVariant v = store.value(kMoreTools);
    return v.isValid() && v.typeId() != QMetaType::QStringList && v.toBool();
}

void writeMoreTools(QSettings& store, bool shown) {
    if (shown) {
        writeValue(store, kMoreTools, true);
        return;
    }
    // Hidden is stored as no value at all, which readMoreTools reads as false. The removal is
    // synced and checked just as writeValue does for a value.
    store.remove(kMoreTools);
    store.sync();
    if (store.status() != QSettings::NoError)
        throw surface::EditorError(surface::messages::failedToSetData(kMoreTools));
}

} // namespace desktop
