#pragma once

#include <QByteArray>
#include <QString>

namespace icon {

// Makes `path` hold exactly `bytes` without ever damaging the file that was there: the bytes go
// to a temporary file in the same folder, which is renamed over the target only once complete
// and removed on any failure.
// Throws "Cannot create file <path>" when the file cannot be made (missing or read-only folder,
// a target that is a folder or a read-only file) and "Stream write error" when writing fails part
// way (a full disk, a file size limit).
void writeFileReplacing(const QString& path, const QByteArray& bytes);

} // namespace icon
