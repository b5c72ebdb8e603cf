/*
 * Checks the pictures that undos leave behind for a redo. undone() is given the picture shown
 * before the undo and then the one restored; takeRedo() hands back the former, newest first, and a
 * null picture when none is left. pushed() counts a new step and, like discard(), drops what could
 * be redone.
 */
#include "history/redo.h"
#include "history/undo.h"

#include <gtest/gtest.h>

using history::RedoHistory;

namespace {

QImage picture(int n) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(n, 0, 0));
    return image;
}

TEST(RedoHistory, GivesBackNewestFirstAndForgetsOnANewChange) {
    RedoHistory redo;
    EXPECT_FALSE(redo.canRedo());
    EXPECT_TRUE(redo.takeRedo().isNull());
    redo.pushed();
    redo.pushed();
    redo.undone(picture(2), picture(1));
    redo.undone(picture(1), picture(0));
    EXPECT_EQ(redo.takeRedo(), picture(1));
    // Undoing the redone step puts picture 1 back on top of picture 2, which is still waiting.
    redo.undone(picture(1), picture(0));
    EXPECT_EQ(redo.takeRedo(), picture(1));
    EXPECT_EQ(redo.takeRedo(), picture(2));
    EXPECT_FALSE(redo.canRedo());

    redo.undone(picture(2), picture(1));
    redo.pushed();
    EXPECT_FALSE(redo.canRedo()) << "a new step";
    redo.undone(picture(3), picture(2));
    redo.discard();
    EXPECT_FALSE(redo.canRedo()) << "an Open or a scroll";
}

// Once the snapshots are used up, an Undo restores the oldest picture again: that is nothing to
// redo, unless the picture had changed since (an Open, a scroll).
TEST(RedoHistory, UndosPastTheSnapshotsAddOnlyChanges) {
    RedoHistory redo;
    redo.pushed();
    redo.undone(picture(1), picture(0));
    redo.undone(picture(0), picture(0));
    redo.undone(picture(0), picture(0));
    EXPECT_EQ(redo.takeRedo(), picture(1));
    EXPECT_FALSE(redo.canRedo());

    RedoHistory afterOpen;
    afterOpen.undone(picture(5), picture(0));
    EXPECT_EQ(afterOpen.takeRedo(), picture(5));
}

TEST(RedoHistory, CountsNoMoreStepsThanTheSlotsHold) {
    RedoHistory same;
    for (int n = 0; n < 20; ++n)
        same.pushed();
    // Nothing changes between these equal pictures, so an undo counts only while a pushed step is
    // left for it; the 20 steps are capped at the number of slots.
    for (int n = 0; n < 20; ++n)
        same.undone(picture(0), picture(0));
    int redoable = 0;
    while (!same.takeRedo().isNull())
        ++redoable;
    EXPECT_EQ(redoable, history::kUndoSlots);
}

} // namespace
