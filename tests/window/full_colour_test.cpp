// Images of 8 bits and more drawn at their own depth: their own colours and alpha on the grid,
// the previews following them, the strip marking the one on the grid.
#include "full_colour_support.h"
#include "icon/full_colour_sheet.h"
#include "view/checkerboard.h"
#include "widgets/size_strip.h"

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
