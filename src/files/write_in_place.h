#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace files {

// A target that exists and is neither a file nor a folder (a device, a named pipe, a socket) is
// not ours to replace: renaming over it would swap, say, /dev/null for a plain file. It takes
// the bytes in place, and true is returned. False, having written nothing, when `target` (the
// target with its links followed) is new, a file or a folder.
// A named pipe that nobody reads is waited on (a reader comes, as for cat) only when
// `waitForReader` says so; otherwise it cannot be opened.
// Throws "Cannot create file <path>" when it cannot be opened for writing (a socket, no right,
// a pipe without a reader) and "Stream write error" when it refuses the bytes (a full device),
// each with the system's reason.
bool writtenInPlace(const QString& path, const QFileInfo& target, const QByteArray& bytes,
                    bool waitForReader);

} // namespace files
