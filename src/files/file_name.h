#pragma once

#include <QString>

namespace files {

// The extension that decides how a file is read: from the last ".", "\", "/" or ":" to the
// end when that delimiter is a ".", letters a to z upper-cased; otherwise empty.
QString extensionOf(const QString& path);

} // namespace files
