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

QString depthName(const icon::SizeEntry& entry) {
    switch (entry.depth) {
    case 1:
        return QCoreApplication::translate("Sizes", "2 colours");
    case 4:
        return QCoreApplication::translate("Sizes", "16 colours");
    case 8:
        return QCoreApplication::translate("Sizes", "256 colours");
    default:
        return QCoreApplication::translate("Sizes", "%n bits", nullptr, entry.depth);
    }
}

QString sizeAndColours(const icon::SizeEntry& entry) {
    return QCoreApplication::translate("Sizes", "%1, %2").arg(sizeCaption(entry), depthName(entry));
}

} // namespace window
