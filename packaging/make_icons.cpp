// Writes the program icon as PNG files at the sizes a desktop looks for, scaled from the 32 x 32
// picture crisply: whole multiples pixel for pixel, so its cells stay sharp, and the fraction
// between (48 from 32) smoothly, so no row of cells comes out twice as high as its neighbours.
// Usage: make_icons PICTURE OUTPUT_FOLDER SIZE...  (writes OUTPUT_FOLDER/SIZExSIZE.png)
#include "view/device_picture.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons PICTURE OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString name = folder.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (size < 1 || !view::crispScaled(picture, QSize(size, size)).save(name, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
