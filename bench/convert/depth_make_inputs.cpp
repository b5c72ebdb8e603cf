// Writes the full-colour converter benchmark's inputs: COUNT square PNG pictures with alpha,
// 256 to 512 pixels a side, each a few soft discs and rings of gradients over a clear ground,
// their edges fading out over several pixels, as icons drawn at a large size are.
// Usage: convert_depth_make_inputs FOLDER COUNT
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: convert_depth_make_inputs FOLDER COUNT\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[2]);
    std::mt19937 random(20261231);
    const int sides[] = {256, 320, 384, 512};
    for (int n = 0; n < count; ++n) {
        const int side = sides[random() % 4];
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const int shapes = 2 + int(random() % 3);
        for (int s = 0; s < shapes; ++s) {
            const double cx = side * (0.3 + 0.4 * (random() % 100) / 100.0);
            const double cy = side * (0.3 + 0.4 * (random() % 100) / 100.0);
            const double radius = side * (0.15 + 0.3 * (random() % 100) / 100.0);
            const double hole = (random() % 2) ? radius * 0.5 : 0;
            const double fade = side / 40.0;
            const int r0 = int(random() % 256), g0 = int(random() % 256), b0 = int(random() % 256);
            const int r1 = int(random() % 256), g1 = int(random() % 256), b1 = int(random() % 256);
            for (int y = 0; y < side; ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < side; ++x) {
                    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    const double a = std::clamp(std::min(radius - d, d - hole) / fade, 0.0, 1.0);
                    if (a <= 0)
                        continue;
                    const double t = std::clamp((x - cx + radius) / (2 * radius), 0.0, 1.0);
                    const int r = int(r0 + (r1 - r0) * t), g = int(g0 + (g1 - g0) * t),
                              b = int(b0 + (b1 - b0) * t);
                    // Over what is there, as a painter lays one shape on another.
                    const QRgb under = row[x];
                    const double ua = qAlpha(under) / 255.0, oa = a + ua * (1 - a);
                    const auto mix = [&](int top, int bottom) {
                        return int(std::lround((top * a + bottom * ua * (1 - a)) / oa));
                    };
                    row[x] = qRgba(mix(r, qRed(under)), mix(g, qGreen(under)), mix(b, qBlue(under)),
                                   int(std::lround(oa * 255)));
                }
            }
        }
        const QString name =
            folder.filePath(QStringLiteral("pic%1.png").arg(n, 4, 10, QChar(u'0')));
        if (!picture.save(name, "PNG")) {
            std::fprintf(stderr, "convert_depth_make_inputs: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
