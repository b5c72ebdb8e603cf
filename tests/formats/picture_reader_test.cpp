// A drawing asked for at a larger side is drawn at it too, from the same text, so that the large
// images made from it are drawn rather than enlarged.
#include "formats/picture_reader.h"
#include "striped_drawing.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using formats::readPictureFrom;
using test_support::showsStripes;
using test_support::stripedDrawing;

namespace {

std::optional<formats::ReadPicture> readFrom(QByteArray bytes, int largeSide) {
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    return readPictureFrom(buffer, largeSide);
}

TEST(PictureReader, ADrawingIsDrawnAgainAtTheLargerSideAskedFor) {
    struct Case {
        int width, height, largeSide;
        QSize large; // invalid: none drawn
    };
    const Case cases[] = {
        {256, 256, 0, {}},           {256, 256, 32, {}}, // not larger than the grid's
        {256, 256, 256, {256, 256}}, {256, 128, 256, {256, 128}},
        {64, 64, 256, {256, 256}},   {256, 256, 48, {48, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " for " << c.largeSide);
        const std::optional<formats::ReadPicture> read =
            readFrom(stripedDrawing(c.width, c.height), c.largeSide);
        ASSERT_TRUE(read);
        // The grid's drawing is as it always was: fitted to 32.
        EXPECT_EQ(read->image.size(), QSize(c.width, c.height).scaled(32, 32, Qt::KeepAspectRatio));
        EXPECT_EQ(read->size, QSize(c.width, c.height));
        EXPECT_EQ(read->large.size(), c.large.isValid() ? c.large : QSize(0, 0));
        if (c.large.isValid() && c.large.width() >= c.width) {
            EXPECT_TRUE(showsStripes(read->large, 3, double(c.large.width()) / c.width));
        }
    }
}

TEST(PictureReader, APictureOfPixelsIsNotReadTwice) {
    QImage pixels(300, 300, QImage::Format_ARGB32);
    pixels.fill(qRgba(1, 2, 3, 200));
    QByteArray png;
    QBuffer out(&png);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_TRUE(pixels.save(&out, "PNG"));
    const std::optional<formats::ReadPicture> read = readFrom(png, 256);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.size(), QSize(300, 300));
    EXPECT_TRUE(read->large.isNull());
}

// A pipe cannot be read from its start again: the drawing's text is kept from the first look.
TEST(PictureReader, ADrawingFromAPipeIsDrawnAtBothSides) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stripes.svg"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stripedDrawing());
    f.close();
    QProcess cat;
    cat.start(QStringLiteral("cat"), {path});
    ASSERT_TRUE(cat.waitForFinished(10000));
    ASSERT_TRUE(cat.isSequential());
    const std::optional<formats::ReadPicture> read = readPictureFrom(cat, 256);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.size(), QSize(32, 32));
    ASSERT_EQ(read->large.size(), QSize(256, 256));
    EXPECT_TRUE(showsStripes(read->large, 100));
}

} // namespace
