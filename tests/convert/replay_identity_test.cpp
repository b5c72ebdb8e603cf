// The converter takes an opened picture's icon straight from the transfer raster; the window gets
// it by replaying its raster steps: clearing, transfer into the 256 x 256 cells, the refresh's
// reading of the cell centres. Both ways over every icon fixture and a corpus of generated
// pictures, with several transparent colours, must give the same bytes, or fail with the same
// message.
#include "convert/conversion.h"
#include "formats/ico_writer.h"
#include "icon/family_writer.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace surface;

namespace {

// What the window does from Open to Save.
QByteArray replayedIconFile(const QString& input, Color transColor) {
    Raster imTrans(32, 32), imOvr(257, 257), image1(256, 256);
    const icon::OpenedPicture picture = icon::readPicture(input);
    icon::clearRasters(imTrans, imOvr, image1, transColor, clBlack);
    icon::placeOnTransfer(picture, imTrans, transColor);
    icon::transferToCells(imTrans, image1);
    // Saved with nothing changed: an icon's other images as they were read.
    const IconImage grid = icon::iconOfCells(image1, transColor);
    return icon::encodeFamily(
        picture.kind == icon::OpenedPicture::Kind::Icon ? picture.family : icon::familyOfGrid(grid),
        grid, false);
}

// The icon file, or the message it fails with.
template <typename Convert> QByteArray outcomeOf(Convert&& convert) {
    try {
        return convert();
    } catch (const EditorError& error) {
        return "error: " + error.message().toUtf8();
    }
}

// Pictures the fixtures do not cover: every size around the 32 x 32 that is used, colours on and
// off the palette (the transparent colours among them), bitmaps of every depth Qt writes, icons
// with masks of their own.
QStringList makeCorpus(const QDir& dir) {
    std::mt19937 random(20261216);
    const Color onPalette[] = {clWhite, clRed, clBlack, clNavy, clSilver, clLime, clFuchsia};
    auto anyColor = [&] {
        return random() % 2 ? onPalette[random() % std::size(onPalette)]
                            : static_cast<Color>(random() & 0xFFFFFFu);
    };
    const QSize sizes[] = {{1, 1}, {7, 40}, {31, 32}, {32, 32}, {33, 33}, {64, 8}, {48, 48}};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_Indexed8, QImage::Format_Mono};
    QStringList files;
    int n = 0;
    for (const QSize& size : sizes) {
        for (const QImage::Format format : formats) {
            QImage color(size, QImage::Format_ARGB32);
            QImage mask(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    color.setPixel(x, y,
                                   toQRgb(anyColor()) & (random() % 4 ? 0xFFFFFFFFu : 0x80FFFFFFu));
                    mask.setPixel(x, y, random() % 3 ? 0xFF000000u : 0xFFFFFFFFu);
                }
            const QString name = dir.filePath(QStringLiteral("pic%1").arg(++n));
            EXPECT_TRUE(color.convertToFormat(format).save(name + ".bmp", "BMP"));
            if (size.width() == size.height() && format == QImage::Format_RGB32) {
                QFile ico(name + ".ico");
                EXPECT_TRUE(ico.open(QIODevice::WriteOnly));
                ico.write(formats::encodeIco(
                    IconImage(color.convertToFormat(QImage::Format_RGB32), mask)));
                files << ico.fileName();
            }
            files << name + ".bmp";
        }
    }
    return files;
}

} // namespace

TEST(ReplayIdentity, TheIconComesStraightFromTheTransferRasterWithTheReplayedBytes) {
    QStringList inputs;
    for (QDirIterator it(QStringLiteral(ICON_FIXTURES_DIR), QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        inputs << it.next();
    QTemporaryDir corpus;
    inputs << makeCorpus(QDir(corpus.path()));
    inputs << corpus.filePath("missing.ico");
    ASSERT_GT(inputs.size(), 50);

    convert::Converter converter;
    for (const Color transColor : {clWhite, clRed, clBlack, clNavy, clSilver}) {
        for (const QString& input : inputs) {
            SCOPED_TRACE(input.toStdString());
            const QByteArray direct =
                outcomeOf([&] { return converter.iconFileOf(input, transColor); });
            EXPECT_EQ(direct, outcomeOf([&] { return replayedIconFile(input, transColor); }))
                << "transparent " << std::hex << transColor;
        }
    }
}
