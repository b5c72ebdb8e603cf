#include "window/size_texts.h"

#include <QCoreApplication>

namespace window {

QString sizeCaption(const icon::SizeEntry& entry) {
    return QCoreApplication::translate("Sizes", "%1 × %2").arg(entry.width).arg(entry.height);
}

QString sizeAndDepth(const icon::SizeEntry& entry) {
    const QString size = sizeCaption(entry);
    return entry.depth == 1
               ? QCoreApplication::translate("Sizes", "%1, 1 bit").arg(size)
               : QCoreApplication::translate("Sizes", "%1, %n bits", nullptr, entry.depth)
                     .arg(size);
}

} // namespace window
