/*
 * Checks the snapshots that Undo restores from. SaveUndo has to run before a change, so that the
 * newest slot, number 0, holds the picture as it was; restoreNewest puts it back into the picture,
 * and UpdateUndoTo draws a slot as a thumbnail. Once all slots are full, a new snapshot pushes out
 * the oldest. The last one left is kept, so further undos repeat it.
 */
#include "grid/geometry.h"
#include "history/undo.h"
#include "history/undo_states.h"

#include <gtest/gtest.h>
#include <vector>

using namespace history;
using surface::Raster;

namespace {

// The store owns the rasters and the slots only point into it, so it must not be resized, and a
// copy of the fixture would still point at the first one's rasters.
struct UndoFixture {
    Raster image1{256, 256};
    std::vector<Raster> store{8, Raster(32, 33)};
    UndoSlots snapshots;
    Raster undoTo{33, 33};

    UndoFixture() {
        grid::DrawGrid(image1);
        for (int k = 0; k < kUndoSlots; ++k)
            snapshots[k] = &store[k];
    }
    // A stroke: snapshot, then cell 0 painted in a colour numbered by the stroke.
    void stroke(int n) {
        SaveUndo(snapshots, image1);
        image1.setBrushColor(surface::rgb(n, 0, 0));
        grid::fillCell(image1, 0);
    }
    // Pixel (4, 4) is the middle of cell 0, and its red part is the stroke's number; an unpainted
    // white cell reads as 255.
    int picture() const { return surface::redOf(image1.pixel(4, 4)); }
    int undo() {
        restoreNewest(snapshots, image1);
        return picture();
    }
    // Filled slots come first: no empty slot may stand before a filled one.
    bool invariant() const {
        for (int k = 0; k + 1 < kUndoSlots; ++k)
            if (snapshots[k]->isEmpty() && !snapshots[k + 1]->isEmpty())
                return false;
        return true;
    }
};

} // namespace

TEST(Undo, NineStrokesThenNineUndos) {
    UndoFixture f;
    f.image1.setBrushColor(surface::rgb(100, 0, 0));
    grid::fillCell(f.image1, 0);
    for (int n = 1; n <= 9; ++n)
        f.stroke(n);
    // Before stroke n the picture showed stroke n - 1 (stroke 1 came after the 100).
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        seen.push_back(f.undo());
        EXPECT_TRUE(f.invariant());
    }
    // Nine snapshots were taken, showing 100 and then 1 to 8. The eight slots lost the 100, so
    // eight undos run from 8 down to 1 and the ninth repeats 1.
    EXPECT_EQ(seen, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 1}));
}

TEST(Undo, ThreeStrokesThenFiveUndosRepeatTheOldest) {
    UndoFixture f;
    for (int n = 1; n <= 3; ++n)
        f.stroke(n);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i)
        seen.push_back(f.undo());
    // Before stroke 1 cell 0 was white (255).
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 255, 255, 255}));
    EXPECT_TRUE(f.invariant());
}

TEST(Undo, SnapshotsAreIndependentCopiesWithGridLines) {
    UndoFixture f;
    f.stroke(7);
    f.stroke(9);
    f.image1.setBrushColor(surface::clBlue);
    // Covers the grid lines as well, so they can only come back from the snapshot, and a snapshot
    // sharing its pixels with the picture would turn blue.
    f.image1.fillRect(0, 0, 256, 256);
    restoreNewest(f.snapshots, f.image1);
    EXPECT_EQ(f.image1.pixel(8, 100), surface::clBlack) << "grid lines come back too";
    EXPECT_EQ(f.picture(), 7);
}

TEST(Undo, EmptyHistoryLeavesThePictureAndShowsBlackThumbnail) {
    UndoFixture f;
    const QImage before = f.image1.image();
    f.undo();
    EXPECT_EQ(f.image1.image(), before);
    UpdateUndoTo(*f.snapshots[0], f.undoTo);
    // An empty slot gives 32 × 32 black pixels; the thumbnail's last column and row, number 32,
    // are not drawn on.
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x)
            ASSERT_EQ(f.undoTo.pixel(x, y), x < 32 && y < 32 ? surface::clBlack : surface::clWhite);
}

TEST(Undo, ThumbnailShowsTheCellsOfTheNewestSnapshot) {
    UndoFixture f;
    f.image1.setBrushColor(surface::clTeal);
    grid::fillCell(f.image1, grid::cellIndexOf(31, 2));
    SaveUndo(f.snapshots, f.image1);
    UpdateUndoTo(*f.snapshots[0], f.undoTo);
    // Each cell becomes one pixel, so cell (31, 2) is pixel (31, 2).
    EXPECT_EQ(f.undoTo.pixel(31, 2), surface::clTeal);
    EXPECT_EQ(f.undoTo.pixel(0, 0), surface::clWhite);
    EXPECT_EQ(f.undoTo.pixel(32, 2), surface::clWhite);
}

TEST(UndoStates, FollowTheSlotsRules) {
    // Kept by the same rules as the snapshots: after the slots fill, a restore past the oldest
    // keeps giving the oldest back.
    history::UndoStates<int> states;
    EXPECT_FALSE(states.restore());
    // Two saves more than there are slots, so 1 and 2 drop out and 3 is the oldest left.
    for (int k = 1; k <= history::kUndoSlots + 2; ++k)
        states.save(k);
    EXPECT_EQ(states.newest(), history::kUndoSlots + 2);
    for (int k = history::kUndoSlots + 2; k >= 3; --k)
        EXPECT_EQ(states.restore(), k);
    EXPECT_EQ(states.restore(), 3);
    EXPECT_EQ(states.restore(), 3);

    history::UndoStates<int> two;
    two.save(1);
    two.save(2);
    EXPECT_EQ(two.restore(), 2);
    EXPECT_EQ(two.restore(), 1);
    EXPECT_EQ(two.restore(), 1); // the last one stays, as its snapshot does
}
