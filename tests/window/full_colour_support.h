#pragma once

// Families of full-colour images with soft edges as Pillow writes them, and what Pillow reads
// back from a file, for the tests of images drawn at their own depth.
#include "grid/cell_layout.h"
#include "surface/color.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <vector>

namespace app_test {

inline QString runPython(const QString& script, const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A disc going from violet to yellow with a soft edge (alpha falling over several pixels) and a
// see-through shadow, written by Pillow as an icon of 32-bit bitmaps of `sizes`.
inline QString softFamilyByPillow(const QDir& dir,
                                  const QString& sizes = QStringLiteral("16,32,48,64")) {
    const QString out = dir.filePath(QStringLiteral("soft.ico"));
    runPython(
        QStringLiteral(
            "import sys, math\n"
            "from PIL import Image\n"
            "n = 256\n"
            "im = Image.new('RGBA', (n, n))\n"
            "px = im.load()\n"
            "for y in range(n):\n"
            "  for x in range(n):\n"
            "    d = math.hypot(x - 120, y - 120)\n"
            "    a = max(0, min(255, int((100 - d) * 8)))\n"
            "    if a == 0 and math.hypot(x - 150, y - 150) < 100: px[x, y] = (0, 0, 0, 60)\n"
            "    else: px[x, y] = (140 + x * 115 // n, 40 + y * 200 // n, 200 - x * 180 // n, a)\n"
            "sizes = [(int(s), int(s)) for s in sys.argv[2].split(',')]\n"
            "im.save(sys.argv[1], sizes=sizes, bitmap_format='bmp')\n"),
        {out, sizes});
    return out;
}

// The pixels Pillow reads from the `side` × side image of an icon file, Format_ARGB32.
inline QImage pillowPixels(const QString& path, int side) {
    const QString raw = path + QStringLiteral(".%1.rgba").arg(side);
    runPython(QStringLiteral("import sys\n"
                             "from PIL import Image\n"
                             "im = Image.open(sys.argv[1]); s = int(sys.argv[2])\n"
                             "im.size = (s, s); im.load()\n"
                             "open(sys.argv[3], 'wb').write(im.convert('RGBA').tobytes())\n"),
              {path, QString::number(side), raw});
    const QByteArray bytes = fileBytes(raw);
    QImage out(side, side, QImage::Format_ARGB32);
    if (bytes.size() != side * side * 4)
        return {};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + (y * side + x) * 4;
            out.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    return out;
}

// A pixel as a cell of a full-colour image holds it: of alpha 0, transparent black.
inline surface::Color cellColourOf(QRgb p) {
    return surface::fromArgb(p);
}

// The colour of cell (c, r) of the grid in the layout of the size on it.
inline surface::Color cellIn(const window::TZumbel& w, int c, int r) {
    const grid::CellLayout l = w.layout();
    return w.Image1->raster().pixel(l.centreOf(c), l.centreOf(r));
}

// A press and release of the pen at cell (c, r) of the size on the grid.
inline void penClickIn(window::TZumbel& w, int c, int r) {
    const grid::CellLayout l = w.layout();
    w.Image1MouseDown(tools::MouseButton::Left, tools::ssLeft, l.centreOf(c), l.centreOf(r));
    w.Image1MouseUp(tools::MouseButton::Left, 0, l.centreOf(c), l.centreOf(r));
}

// The strip's entry of a side and depth; -1 when there is none.
inline int entryOf(const window::TZumbel& w, int side, int depth) {
    const std::vector<icon::SizeEntry> entries = w.sizeEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].width == side && entries[i].depth == depth)
            return int(i);
    return -1;
}

} // namespace app_test

namespace app_test {

inline quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// Each image's data of an icon file, found through its directory, with its side.
struct FileImage {
    int side = 0;
    QByteArray data;
    bool operator==(const FileImage&) const = default;
};
inline std::vector<FileImage> fileImagesOf(const QByteArray& ico) {
    std::vector<FileImage> images;
    if (ico.size() < 6)
        return images;
    const int count = quint8(ico[4]) | quint8(ico[5]) << 8;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const int side = quint8(ico[6 + 16 * i]);
        images.push_back({side == 0 ? 256 : side,
                          ico.mid(le32(ico, 6 + 16 * i + 12), le32(ico, 6 + 16 * i + 8))});
    }
    return images;
}

} // namespace app_test
