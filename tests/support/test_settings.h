#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The per-user store of the test program: a folder of its own, never the user's.
inline void useTestSettingsStore() {
    static QTemporaryDir root;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
}

namespace app_test {

// The file of the per-user store the window reads and writes.
inline QString storePath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit").fileName();
}

} // namespace app_test
