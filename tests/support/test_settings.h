#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The per-user store of the test program: a folder of its own, never the user's.
inline void useTestSettingsStore() {
    static QTemporaryDir root;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
}
