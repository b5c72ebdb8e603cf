/*
 * Follows a picture from a file into the cells: readPicture decodes it, clearRasters resets the
 * rasters, placeOnTransfer draws it on a 32 x 32 raster and transferToCells copies that to the
 * grid. Clearing has to come before placing, because a small picture covers only part of the
 * transfer raster. The tests cover a round trip through a saved icon, a small bitmap, the clearing
 * itself and files that cannot be read.
 */
#include "../tools/grid_fixture.h"
#include "formats/ico_writer.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace formats;
using namespace icon;
using namespace surface;

namespace {

// Opens a file into the cells as the Open command does once the file has been read.
void openInto(GridFixture& f, const QString& path, Color transColor) {
    // Reading comes first: if it throws, no raster has been touched yet.
    const OpenedPicture picture = readPicture(path);
    Raster imTrans(32, 32);
    clearRasters(imTrans, f.ovr, f.image1, transColor, clBlack);
    placeOnTransfer(picture, imTrans, transColor);
    transferToCells(imTrans, f.image1);
}

} // namespace

TEST(Transfer, SavedPicturesOpenToTheSameCells) {
    QTemporaryDir dir;
    // The fixed seed gives the same five pictures on every run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (int round = 0; round < 5; ++round) {
        GridFixture saved;
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                saved.paint(c, r, kPalette[rng() % 16]);
        Raster pre(32, 32);
        UpdatePreview(saved.image1, pre);
        const QString path = dir.filePath("round.ico");
        // Composing with white makes the white cells transparent in the file, and their colour is
        // not kept there. That is why they are expected back as fuchsia below, while the other
        // colours return unchanged.
        files::writeFileReplacing(path, encodeIco(composeIcon(pre, clWhite).icon()));

        // Transparent cells come back in the transparent colour current at opening.
        GridFixture opened;
        openInto(opened, path, clFuchsia);
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c) {
                const Color was = saved.cell(c, r);
                ASSERT_EQ(opened.cell(c, r), was == clWhite ? clFuchsia : was) << c << "," << r;
            }
        // x = 8 is the line between the first two columns of cells, and y = 100 lies inside a row,
        // so this pixel belongs to a vertical line.
        EXPECT_EQ(opened.image1.pixel(8, 100), clBlack) << "grid lines stay";
    }
}

TEST(Transfer, SmallBitmapLeavesTheRestTransparent) {
    GridFixture f;
    openInto(f, icon_test::fixturePath("bmp_small.bmp"), clLime); // 20 x 10
    // The bitmap is placed at the top left without being enlarged: (19, 9) is its last cell, and
    // (20, 0) and (0, 10) are the first ones beyond its right and lower edges.
    EXPECT_NE(f.cell(19, 9), clLime);
    EXPECT_EQ(f.cell(20, 0), clLime);
    EXPECT_EQ(f.cell(0, 10), clLime);
    EXPECT_EQ(f.cell(31, 31), clLime);
}

TEST(Transfer, ClearingWhitensCellsRedrawsTheGridAndKeepsTheCurrentColour) {
    GridFixture f;
    f.paintAll(clRed);
    // Puts a mark on the overlay so that the check for a clear overlay below has something to find
    // if clearing misses it.
    f.ovr.setPixel(1, 1, clSilver);
    Raster imTrans(32, 32);
    // Yellow fills the transfer raster, while navy ends up as the brush colour of the grid. The
    // cells turn white whichever colours are passed.
    clearRasters(imTrans, f.ovr, f.image1, clYellow, clNavy);
    EXPECT_EQ(f.cellsOf(clWhite).size(), 1024u);
    EXPECT_EQ(f.image1.pixel(248, 3), clBlack);
    EXPECT_EQ(f.image1.brushColor(), clNavy);
    EXPECT_TRUE(f.overlayClear(false));
    EXPECT_EQ(imTrans.pixel(31, 31), clYellow);
}

TEST(Transfer, AFileThatFailsToReadThrowsBeforeAnythingChanges) {
    struct Case {
        const char* name;
        QString message;
    };
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.ico"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("\0\0\2\0\1\0", 6)); // a cursor
    // Closing flushes the buffered bytes; readPicture opens the file by name and could otherwise
    // find it empty.
    bad.close();
    // Read by what it holds, and nothing reads text: refused instead of opening as nothing.
    QFile other(dir.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("hello");
    other.close();
    const Case cases[] = {
        {"missing.ico", messages::cannotOpenFile(dir.filePath("missing.ico"))},
        {"missing.bmp", messages::cannotOpenFile(dir.filePath("missing.bmp"))},
        {"bad.ico", messages::iconNotValid()},
        {"notes.txt", messages::fileNotReadable(dir.filePath("notes.txt"))},
    };
    for (const Case& c : cases) {
        try {
            readPicture(dir.filePath(c.name));
            // Reached only when nothing was thrown; without it a file that opened would pass
            // unnoticed.
            ADD_FAILURE() << c.name;
        } catch (const EditorError& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
    }
}
