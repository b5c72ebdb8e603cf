// Writes the converter benchmark's inputs: COUNT small pictures of random 16-colour blocks,
// every other one a .bmp (24-bit and 8-bit in turn) or an .ico as the editor saves it.
// Usage: convert_make_inputs FOLDER COUNT
#include "formats/ico_writer.h"
#include "surface/icon_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: convert_make_inputs FOLDER COUNT\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[2]);
    // The fixed seed, with plain remainders instead of library distributions, gives the same
    // pictures on every run. Adding or reordering a draw changes every picture after it.
    std::mt19937 random(20261215);
    for (int n = 0; n < count; ++n) {
        QImage color(32, 32, QImage::Format_RGB32);
        QImage mask(32, 32, QImage::Format_RGB32);
        for (int by = 0; by < 32; by += 4)
            for (int bx = 0; bx < 32; bx += 4) {
                const surface::Color c = surface::kPalette[random() % 16];
                const bool clear = random() % 5 == 0;
                for (int y = by; y < by + 4; ++y)
                    for (int x = bx; x < bx + 4; ++x) {
                        // A clear block is black in the colour image and white in the mask; the
                        // others keep their colour over a black mask.
                        color.setPixel(x, y, clear ? 0xFF000000u : surface::toQRgb(c));
                        mask.setPixel(x, y, clear ? 0xFFFFFFFFu : 0xFF000000u);
                    }
            }
        const QString name = folder.filePath(QStringLiteral("pic%1").arg(n, 4, 10, QChar(u'0')));
        bool ok = false;
        if (n % 2 == 0) {
            // Picture 0 is saved from the RGB32 image, 2 from an indexed copy, 4 from RGB32 again.
            // The mask is not used here, so clear blocks come out black.
            const QImage bitmap =
                n % 4 == 0 ? color : color.convertToFormat(QImage::Format_Indexed8);
            ok = bitmap.save(name + QStringLiteral(".bmp"), "BMP");
        } else {
            QFile file(name + QStringLiteral(".ico"));
            // QFile::write returns the bytes written, or -1, so a failed or short write and an
            // encoding of another length all count as failure.
            ok = file.open(QIODevice::WriteOnly) &&
                 file.write(formats::encodeIco(surface::IconImage(color, mask))) == 766;
        }
        if (!ok) {
            std::fprintf(stderr, "convert_make_inputs: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
