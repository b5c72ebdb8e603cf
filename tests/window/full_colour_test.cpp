// Images of 8 bits and more drawn at their own depth: their own colours and alpha on the grid,
// the previews following them, the strip marking the one on the grid.
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "full_colour_support.h"
#include "icon/full_colour_sheet.h"
#include "view/checkerboard.h"
#include "widgets/panel.h"
#include "widgets/size_strip.h"

#include <QBuffer>
#include <QLabel>
#include <QTemporaryDir>

using namespace surface;
using namespace app_test;

TEST(FullColourWindow, TheImageChosenInTheStripIsDrawnInItsOwnColoursAndAlpha) {
    QTemporaryDir dir;
    const QString path = softFamilyByPillow(QDir(dir.path()));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    for (const int side : {16, 32, 48, 64}) {
        SCOPED_TRACE(side);
        const int entry = entryOf(s.w, side, 32);
        ASSERT_GE(entry, 0);
        s.w.Strip->chosen(entry);
        ASSERT_EQ(s.w.chosenSide(), side);
        EXPECT_TRUE(s.w.Image1->raster().isFullColour());
        EXPECT_EQ(s.w.markedEntry(s.w.sizeEntries()), std::size_t(entry));
        const QImage pillow = pillowPixels(path, side);
        ASSERT_FALSE(pillow.isNull());
        int soft = 0;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                const QRgb p = pillow.pixel(c, r);
                soft += qAlpha(p) > 0 && qAlpha(p) < 255;
                ASSERT_EQ(cellIn(s.w, c, r), cellColourOf(p)) << c << "," << r;
            }
        EXPECT_GT(soft, side / 4) << "the family has soft edges";
        // The mask preview: alpha below 128 is transparent; the bitmap preview the colours.
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                const QRgb p = pillow.pixel(c, r);
                EXPECT_EQ(s.w.ImAnd->raster().pixel(c, r) == clBlack, qAlpha(p) >= 128);
                if (qAlpha(p) > 0) {
                    EXPECT_EQ(s.w.ImPre->raster().pixel(c, r), fromQRgb(p));
                }
            }
    }
}

TEST(FullColourWindow, TheCheckerboardIsTheGridsAloneAndTheIconPreviewBlends) {
    QTemporaryDir dir;
    const QString path = softFamilyByPillow(QDir(dir.path()));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.Strip->chosen(entryOf(s.w, 32, 32));
    // Cell (0, 0) is wholly transparent: the raster holds alpha 0, the screen a grey of the board.
    ASSERT_EQ(cellIn(s.w, 0, 0), argb(0, 0, 0, 0));
    const QImage shown = s.w.Image1->grab().toImage();
    const QRgb onScreen = shown.pixel(grid::centreOf(0), grid::centreOf(0)) | 0xFF000000u;
    EXPECT_TRUE(onScreen == view::kCheckLight || onScreen == view::kCheckDark);
    // The icon preview blends a half-transparent pixel over its background.
    const QImage pixels = icon::fullColourCells(s.w.Image1->raster(), s.w.layout());
    const QRgb ground = s.w.ImIcon->parentWidget()->palette().color(QPalette::Window).rgb();
    const QImage icon = s.w.ImIcon->grab().toImage();
    int blended = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = pixels.pixel(x, y);
            const int a = qAlpha(p);
            const auto mix = [a](int o, int u) { return (o * a + u * (255 - a) + 127) / 255; };
            const QRgb expected = qRgb(mix(qRed(p), qRed(ground)), mix(qGreen(p), qGreen(ground)),
                                       mix(qBlue(p), qBlue(ground)));
            ASSERT_EQ(icon.pixel(x, y) | 0xFF000000u, expected) << x << "," << y;
            blended += a > 0 && a < 255;
        }
    EXPECT_GT(blended, 0);
    // Back on a 16-colour size, the grid is as it always was.
    s.w.Strip->chosen(entryOf(s.w, 32, 32));
    s.w.BuNewClick();
    EXPECT_FALSE(s.w.Image1->raster().isFullColour());
}

TEST(FullColourWindow, TheUndoThumbnailShowsTheImageOnTheGrid) {
    QTemporaryDir dir;
    const QString path = softFamilyByPillow(QDir(dir.path()));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.Strip->chosen(entryOf(s.w, 48, 32));
    const QImage before = icon::fullColourCells(s.w.Image1->raster(), s.w.layout());
    penClickIn(s.w, 30, 30);
    // The thumbnail holds the step's cells, centred, in their colours.
    const Raster& thumb = s.w.ImUndoTo->raster();
    const int at = std::max(0, (thumb.width() - 48) / 2);
    for (const QPoint cell : {QPoint(30, 30), QPoint(20, 24), QPoint(0, 0)})
        EXPECT_EQ(thumb.pixel(at + cell.x(), at + cell.y()),
                  fromQRgb(before.pixel(cell.x(), cell.y())));
}

TEST(FullColourWindow, OddFullColourImagesOpenAsWindowsDrawsThemAndSaveUnchanged) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // A 32-bit 16 × 16 of alpha 0 throughout whose mask shows a square (Windows then draws it by
    // the mask), a 24-bit one with a mask, a 32-bit 1 × 1 and 256 × 256 beside a 16-colour 32.
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(qRgba(0, 0, 0, 0));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            square.setPixel(x, y, qRgba(200, 30, 30, 255));
    QByteArray zeroAlpha = formats::encodeIcoDib32(square);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            zeroAlpha[40 + (y * 16 + x) * 4 + 3] = 0; // every alpha 0, the mask as it was
    QImage tiny(1, 1, QImage::Format_ARGB32), big(256, 256, QImage::Format_ARGB32);
    tiny.fill(qRgba(5, 6, 7, 100));
    big.fill(qRgba(9, 9, 9, 9));
    QImage c(32, 32, QImage::Format_RGB32), m(32, 32, QImage::Format_RGB32);
    c.fill(toQRgb(clTeal));
    m.fill(toQRgb(clBlack));
    const QString path = d.filePath(QStringLiteral("odd.ico"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(
        std::vector<formats::StoredIcoImage>{{16, 16, {0, 0, 1, 0, 32, 0}, zeroAlpha},
                                             formats::storedDib24(square),
                                             formats::storedDib32(tiny),
                                             formats::storedImageOf(IconImage(c, m)),
                                             formats::storedPng(big)}));
    f.close();
    const QByteArray original = fileBytes(path);
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    for (const int depth : {32, 24}) {
        SCOPED_TRACE(depth);
        s.w.Strip->chosen(entryOf(s.w, 16, depth));
        ASSERT_TRUE(s.w.Image1->raster().isFullColour());
        EXPECT_EQ(cellIn(s.w, 6, 6), argb(200, 30, 30, 255));
        EXPECT_EQ(alphaOf(cellIn(s.w, 1, 1)), 0);
    }
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    // Every image as read, smallest first as Save writes them.
    const auto sorted = [](std::vector<FileImage> images) {
        std::stable_sort(images.begin(), images.end(),
                         [](const FileImage& a, const FileImage& b) { return a.side < b.side; });
        return images;
    };
    EXPECT_EQ(fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("same.ico")))),
              sorted(fileImagesOf(original)));
}

// An 8-bit image whose table is shorter than its directory entry says, a PNG image of 16 bits a
// channel and one with a palette: each opens as Windows draws it, saves unchanged, and a changed
// one is written as PNG again with every other pixel as it was shown.
TEST(FullColourWindow, ShortTablesAndUnusualPngsOpenAsShownAndSaveUnchanged) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage indexed(16, 16, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(250, 1, 2), qRgb(3, 200, 4), qRgb(5, 6, 190)});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            indexed.setPixel(x, y, uint((x + y) % 3));
    formats::StoredIcoImage shortTable = formats::storedDib8(indexed);
    shortTable.entry[0] = 16; // the entry counts 16 colours, the table holds 3
    QImage deep(48, 48, QImage::Format_RGBA64);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            deep.setPixelColor(x, y,
                               QColor::fromRgba64(quint16(x * 1365), quint16(y * 1300), 4097,
                                                  quint16(x < 4 ? 0 : 65535 - y * 257)));
    QByteArray deepPng;
    {
        QBuffer out(&deepPng);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(deep.save(&out, "PNG"));
    }
    ASSERT_EQ(deepPng.at(24), 16) << "the PNG holds 16 bits a channel";
    QImage paletted(24, 24, QImage::Format_Indexed8);
    paletted.setColorTable({qRgba(0, 0, 0, 0), qRgb(10, 120, 230), qRgba(240, 200, 10, 128)});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            paletted.setPixel(x, y, uint(y < 2 ? 0 : 1 + x % 2));
    QByteArray palettedPng;
    {
        QBuffer out(&palettedPng);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(paletted.save(&out, "PNG"));
    }
    ASSERT_EQ(palettedPng.at(25), 3) << "the PNG holds a palette";
    QImage c(32, 32, QImage::Format_RGB32), m(32, 32, QImage::Format_RGB32);
    c.fill(toQRgb(clTeal));
    m.fill(toQRgb(clBlack));
    const std::vector<formats::StoredIcoImage> images{shortTable,
                                                      {24, 24, {0, 0, 1, 0, 32, 0}, palettedPng},
                                                      formats::storedImageOf(IconImage(c, m)),
                                                      {48, 48, {0, 0, 1, 0, 32, 0}, deepPng}};
    const QString path = d.filePath(QStringLiteral("unusual.ico"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(images));
    f.close();
    const QByteArray original = fileBytes(path);
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    struct Shown {
        int side, depth, c, r;
        Color cell;
    };
    const Shown shown[] = {
        {16, 8, 2, 0, argb(5, 6, 190, 255)},
        {24, 32, 5, 5, argb(240, 200, 10, 128)},
        {24, 32, 5, 0, argb(0, 0, 0, 0)},
        {48, 32, 10, 20, argb(qRound(10 * 1365 / 257.0), qRound(20 * 1300 / 257.0), 16, 255 - 20)},
        {48, 32, 2, 20, argb(0, 0, 0, 0)},
    };
    for (const Shown& e : shown) {
        SCOPED_TRACE(testing::Message() << e.side << " " << e.c << "," << e.r);
        const int entry = entryOf(s.w, e.side, e.depth);
        ASSERT_GE(entry, 0);
        s.w.Strip->chosen(entry);
        ASSERT_TRUE(s.w.Image1->raster().isFullColour());
        EXPECT_EQ(cellIn(s.w, e.c, e.r), e.cell);
    }
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    EXPECT_EQ(fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("same.ico")))),
              fileImagesOf(original));

    // One cell of the 16-bit PNG changed: PNG again, every other pixel as the grid showed it.
    s.w.Strip->chosen(entryOf(s.w, 48, 32));
    const QImage before = icon::fullColourCells(s.w.Image1->raster(), s.w.layout());
    s.dialogs->colourAnswer = QColor(1, 2, 3);
    s.w.SaLMBMouseDown();
    penClickIn(s.w, 30, 30);
    const std::vector<FileImage> after =
        fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("changed.ico"))));
    ASSERT_EQ(after.size(), 4u);
    ASSERT_TRUE(after[3].data.startsWith("\x89PNG"));
    const QImage back = QImage::fromData(after[3].data).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QRgb expected = x == 30 && y == 30 ? qRgb(1, 2, 3) : before.pixel(x, y);
            ASSERT_EQ(back.pixel(x, y), expected) << x << "," << y;
        }
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(after[i], fileImagesOf(original)[i]) << i;
}

// The previews of every size lie inside the preview column and clear of its captions: a 48 × 48
// at 1:1, a 64 × 64 in the 32 × 32's place at half its size, its rasters still of its own size.
TEST(FullColourWindow, ThePreviewsOfEverySizeStayClearOfTheColumnsCaptions) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = softFamilyByPillow(QDir(dir.path()));
    s.w.BuOpenClick();
    const QRect was32 = s.w.ImPre->geometry();
    for (const int side : {16, 32, 48, 64}) {
        SCOPED_TRACE(side);
        s.w.Strip->chosen(entryOf(s.w, side, 32));
        ASSERT_EQ(s.w.chosenSide(), side);
        for (const widgets::TImage* preview : {s.w.ImPre, s.w.ImAnd, s.w.ImIcon}) {
            SCOPED_TRACE(preview->objectName().toStdString());
            EXPECT_EQ(preview->raster().width(), side);
            EXPECT_LE(preview->width(), 48);
            EXPECT_TRUE(s.w.Panel1->rect().contains(preview->geometry()));
            for (const QLabel* caption : s.w.Panel1->findChildren<QLabel*>())
                EXPECT_FALSE(caption->geometry().intersects(preview->geometry()))
                    << caption->text().toStdString();
        }
        if (side == 64) {
            EXPECT_EQ(s.w.ImPre->size(), was32.size());
        }
    }
}
