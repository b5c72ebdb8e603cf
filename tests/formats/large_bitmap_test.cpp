// Bitmaps far larger than the icon: read up to the pixel limit, refused beyond it.
#include "formats/bmp_reader.h"
#include "icon/transfer.h"
#include "test_support.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

using namespace surface;
using namespace formats;
using namespace icon;
using icon_test::throwsEditorError;

namespace {

// The headers of an uncompressed or run-length coded bitmap with a grey table of `colours`.
QByteArray bmpHeaders(qint32 width, qint32 height, quint16 bits, quint32 compression, int colours) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 14 + 40 + 4 * colours;
    out.writeRawData("BM", 2);
    out << quint32(0) << quint16(0) << quint16(0) << offset;
    out << quint32(40) << width << height << quint16(1) << bits << compression << quint32(0)
        << qint32(0) << qint32(0) << quint32(colours) << quint32(0);
    for (int i = 0; i < colours; ++i)
        out << quint8(i * 255 / qMax(1, colours - 1)) << quint8(i * 255 / qMax(1, colours - 1))
            << quint8(i * 255 / qMax(1, colours - 1)) << quint8(0);
    return bytes;
}

// A file of the headers followed by `pixelBytes` zero bytes, left sparse on disk.
QString sparseFile(const QTemporaryDir& dir, const char* name, const QByteArray& headers,
                   qint64 pixelBytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(headers);
    EXPECT_TRUE(f.resize(headers.size() + pixelBytes));
    return f.fileName();
}

TEST(LargeBitmap, A4096By4096BitmapOpensWithItsTopLeftPixels) {
    QTemporaryDir dir;
    QImage big(4096, 4096, QImage::Format_RGB32);
    big.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            big.setPixel(x, y, qRgb(x * 8, y * 8, 0));
    const QString path = dir.filePath("big.bmp");
    ASSERT_TRUE(big.save(path, "BMP"));
    ASSERT_GT(QFile(path).size(), 16 * 1024 * 1024) << "beyond the old limit";

    const OpenedPicture picture = readPicture(path);
    ASSERT_EQ(picture.kind, OpenedPicture::Kind::Bitmap);
    ASSERT_EQ(picture.bitmap.size(), QSize(32, 32));
    EXPECT_EQ(picture.bitmap.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.bitmap.pixel(31, 2), qRgb(248, 16, 0));
}

TEST(LargeBitmap, MoreThan64MegapixelsIsTooLarge) {
    const QString tooLarge =
        QStringLiteral("Bitmap image is too large: the limit is 64 megapixels");
    ASSERT_EQ(messages::bitmapTooLarge(kMaxBmpPixels), tooLarge);
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray headers;
        qint64 pixelBytes;
        QString message;
    };
    const Case cases[] = {
        // Every row there: too large, found in the headers once the file is read.
        {"20000 x 20000 at 1 bit", bmpHeaders(20000, 20000, 1, 0, 2), 2500LL * 20000, tooLarge},
        // Larger than any accepted bitmap can be: refused before it is read.
        {"20000 x 20000 at 24 bits", bmpHeaders(20000, 20000, 24, 0, 0), 60000LL * 20000, tooLarge},
        {"8193 x 8192 at 8 bits", bmpHeaders(8193, 8192, 8, 0, 256), 8196LL * 8192, tooLarge},
        // Run-length coded, with two bytes for every 255 pixels.
        {"9000 x 9000 run-length coded", bmpHeaders(9000, 9000, 8, 1, 256),
         9000LL * 9000 * 2 / 255 + 1, tooLarge},
        // Claims the file does not hold stay invalid, however large.
        {"20000 x 20000 claimed in a few bytes", bmpHeaders(20000, 20000, 24, 0, 0), 100,
         messages::bitmapNotValid()},
        {"5000 x 5000 run-length coded in a few bytes", bmpHeaders(5000, 5000, 8, 1, 256), 100,
         messages::bitmapNotValid()},
    };
    for (const Case& c : cases) {
        const QString path = sparseFile(dir, "claim.bmp", c.headers, c.pixelBytes);
        EXPECT_TRUE(throwsEditorError([&] { readPicture(path); }, c.message)) << c.name;
        QFile::remove(path);
    }
}

TEST(LargeBitmap, ExactlyAtTheLimitIsRead) {
    // 8192 x 8192 = 64 megapixels at 1 bit: every pixel held, decoded, the corner kept.
    QTemporaryDir dir;
    const QString path =
        sparseFile(dir, "edge.bmp", bmpHeaders(8192, -8192, 1, 0, 2), 1024LL * 8192);
    const OpenedPicture picture = readPicture(path);
    ASSERT_EQ(picture.bitmap.size(), QSize(32, 32));
    EXPECT_EQ(picture.bitmap.pixel(5, 5), qRgb(0, 0, 0));
}

} // namespace
