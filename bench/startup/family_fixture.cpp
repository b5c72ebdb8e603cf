// Writes the icon family the start-up benchmark names at start: ten images of the sizes and
// depths a Windows program's icon usually carries (16, 24, 32 and 48 in 1, 4, 8 and 32 bits,
// and a 256 × 256 PNG), each a picture of its own so that no decoder meets plain colour.
// Composed here byte by byte, so that the benchmark needs no file from outside and no writer of
// the editor's.
//
// Usage: startup_family_fixture OUTPUT.ico
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Image {
    int side;
    int bits; // 1, 4, 8 or 32; 0 for PNG
};

// Rings and a diagonal band on a gradient: every row differs, and so do its neighbours.
QImage picture(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x - side, dy = 2 * y - side;
            const int ring = (dx * dx + dy * dy) * 8 / (side * side);
            const bool band = std::abs(x - y) < side / 6;
            const int alpha = ring >= 7 ? 0 : ring == 6 ? 128 : 255;
            image.setPixel(x, y,
                           qRgba(band ? 255 : 40 * ring, 255 * x / side, 255 * y / side, alpha));
        }
    return image;
}

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, int(v & 0xffff));
    put16(out, int(v >> 16));
}

// A bitmap image of an icon file: its header (height doubled), the table, the colour rows
// bottom-up and the 1-bit mask rows bottom-up.
QByteArray bitmapImage(const QImage& source, int bits) {
    const int side = source.width();
    QImage indexed;
    std::vector<QRgb> table;
    if (bits < 32) {
        const Qt::ImageConversionFlags flags = Qt::ThresholdDither | Qt::AvoidDither;
        if (bits == 1) {
            indexed = source.convertToFormat(QImage::Format_Mono, flags);
        } else {
            // A table of the sizes a 4- or 8-bit image has: greys and the corners of the cube.
            QList<QRgb> colours;
            for (int i = 0; i < (1 << bits); ++i) {
                const int v = i * 255 / ((1 << bits) - 1);
                colours.append(i % 8 < 4 ? qRgb(v, v, v)
                                         : qRgb(i & 1 ? 255 : v, i & 2 ? 255 : 0, i & 4 ? v : 0));
            }
            indexed = source.convertToFormat(QImage::Format_Indexed8, colours, flags);
        }
        for (QRgb c : indexed.colorTable())
            table.push_back(c);
        table.resize(std::size_t(1) << bits, 0);
    }
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(side));
    put32(out, quint32(2 * side));
    put16(out, 1);
    put16(out, bits);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (QRgb c : table) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    const int stride = ((side * bits + 31) / 32) * 4;
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        for (int x = 0; x < side; ++x) {
            if (bits == 32) {
                const QRgb c = source.pixel(x, y);
                row[4 * x] = char(qBlue(c));
                row[4 * x + 1] = char(qGreen(c));
                row[4 * x + 2] = char(qRed(c));
                row[4 * x + 3] = char(qAlpha(c));
                continue;
            }
            const int index = indexed.pixelIndex(x, y);
            const int bit = x * bits;
            row[bit / 8] = char(row[bit / 8] | (index << (8 - bits - bit % 8)));
        }
        out.append(row);
    }
    const int maskStride = ((side + 31) / 32) * 4;
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskStride, 0);
        for (int x = 0; x < side; ++x)
            if (qAlpha(source.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray pngImage(const QImage& source) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_family_fixture OUTPUT.ico\n");
        return 2;
    }
    const std::vector<Image> images = {{16, 4}, {16, 8},  {16, 32}, {24, 8},  {32, 1},
                                       {32, 4}, {32, 32}, {48, 8},  {48, 32}, {256, 0}};
    std::vector<QByteArray> data;
    for (const Image& each : images) {
        const QImage source = picture(each.side);
        data.push_back(each.bits ? bitmapImage(source, each.bits) : pngImage(source));
    }
    QByteArray file;
    put16(file, 0);
    put16(file, 1);
    put16(file, int(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& each = images[i];
        const int bits = each.bits ? each.bits : 32;
        file.append(char(each.side & 0xff));
        file.append(char(each.side & 0xff));
        file.append(char(bits < 8 ? 1 << bits : 0));
        file.append(char(0));
        put16(file, 1);
        put16(file, bits);
        put32(file, quint32(data[i].size()));
        put32(file, offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray& each : data)
        file.append(each);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "startup_family_fixture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
