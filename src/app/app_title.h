#pragma once

#include <QString>

namespace app {

// The program's title: the caption of every error report and the application's name. The main
// window carries a caption of its own.
inline QString applicationTitle() {
    return QStringLiteral("Icon Editor");
}

} // namespace app
