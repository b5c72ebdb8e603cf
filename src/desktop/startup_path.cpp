/*
 * Cuts last, so removed quotes do not count towards the limit.
 */
#include "desktop/startup_path.h"

namespace desktop {

QString startupPath(const QStringList& arguments) {
    QString path = arguments.mid(1).join(u' ');
    path.remove(u'"');
    return path.left(kMaxStartupPath);
}

} // namespace desktop
