/*
 * Makes one path from the start arguments: "my" and "icon.ico" become "my icon.ico". Quotes go
 * before the cut, so they don't count towards the limit.
 */
#include "desktop/startup_path.h"

#include <QDir>

namespace desktop {

QString startupPath(const QStringList& arguments) {
    QString path = arguments.mid(1).join(u' ');
    path.remove(u'"');
    return path.left(kMaxStartupPath);
}

QString startupFileIn(const QString& path, const QString& startFolder) {
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(startFolder).absoluteFilePath(path);
}

} // namespace desktop
