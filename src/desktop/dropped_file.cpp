/*
 * Accepts a drag only when its single URL names a local path that is no folder; a path where
 * nothing exists passes too.
 */
#include "desktop/dropped_file.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace desktop {

std::optional<QString> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty() || QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

} // namespace desktop
