#pragma once

#include <QImage>

namespace window {

// One of the program's pictures (glyphs, window icon, program icon) by its resource name, e.g.
// "pen". Built from the XPM text compiled into the program: opening them by file name would make
// Qt load every image-format plugin at start to probe them.
QImage artImage(const char* name);

} // namespace window
