#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace icon {

// A target that exists and is neither a file nor a folder (a device, a named pipe, a socket) is
// not ours to replace: renaming over it would swap, say, /dev/null for a plain file. It takes
// the bytes in place, and true is returned. False, having written nothing, when `target` (the
// target with its links followed) is new, a file or a folder.
// Throws "Cannot create file <path>" when it cannot be opened for writing (a socket, no right)
// and "Stream write error" when it refuses the bytes (a full device).
bool writtenInPlace(const QString& path, const QFileInfo& target, const QByteArray& bytes);

} // namespace icon
