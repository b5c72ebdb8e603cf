// The strip of sizes lays its entries out top to bottom, a new column where the next would
// reach past its height, each picture twice at its own size with the caption below.
#include "widgets/size_strip_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using widgets::entryAt;
using widgets::layOutStrip;
using widgets::layOutStripWithin;
using widgets::StripLayout;
using widgets::StripMeasure;

// The layout takes caption sizes as plain numbers, so these fixed values let the expected results
// be worked out by arithmetic, with no font involved.
constexpr int kCaptionHeight = 13;
constexpr int kCaptionWidth = 40;
// High enough for the entries of 16, 24, 32 and 48 in one column, yet too low for a 256 below
// them. The expected columns in both tables rest on this.
constexpr int kHeight = 313;
// Bevel and margin on every side.
constexpr int kEdge = widgets::kStripBevel + widgets::kStripMargin;

// Every picture gets the same caption width, so within one layout only the picture sizes differ.
// The default of 40 is wider than the tiles of a 16 (2 * 16 + 4 = 36) and narrower than those of a
// 24 (52), so both sides decide an entry's width somewhere in the tables.
std::vector<StripMeasure> measures(const std::vector<QSize>& pictures,
                                   int captionWidth = kCaptionWidth) {
    std::vector<StripMeasure> out;
    for (const QSize& picture : pictures)
        out.push_back({picture, captionWidth});
    return out;
}

// An entry's height: picture, ring and caption, with the focus frame's pixel above and below.
int entryHeight(int picture) {
    // The inset above the picture already holds the frame's upper pixel. Below the picture the
    // ring takes the inset less one, then come the caption and the frame's lower pixel, so the two
    // ones cancel: a 16 gives 16 + 13 = 29 plus two insets.
    return picture + 2 * widgets::kStripTileInset - 1 + kCaptionHeight + 1;
}

// One row of the table. `columns` is read by the index of each picture, so it must be as long as
// `pictures`; `name` becomes part of the test's name and has to be unique, of letters, digits and
// underscores.
struct Case {
    const char* name;
    std::vector<QSize> pictures;
    int height;
    std::vector<int> columns;
    int width;
};

class StripLayoutTable : public ::testing::TestWithParam<Case> {};

TEST_P(StripLayoutTable, ColumnsWidthAndTiles) {
    const Case& c = GetParam();
    const StripLayout layout = layOutStrip(measures(c.pictures), kCaptionHeight, c.height);
    // Fatal, because the loop below uses the index of a tile to read the expected pictures and
    // columns.
    ASSERT_EQ(layout.tiles.size(), c.pictures.size());
    EXPECT_EQ(layout.width, c.width);
    // No column has this number, so the first entry counts as the start of one. From then on `top`
    // carries where the next entry of the same column must begin.
    int previousColumn = -1;
    int top = kEdge;
    for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
        SCOPED_TRACE(i);
        const widgets::StripTile& t = layout.tiles[i];
        const QSize picture = c.pictures[i];
        EXPECT_EQ(t.column, c.columns[i]);
        if (t.column != previousColumn)
            top = kEdge;
        previousColumn = t.column;
        EXPECT_EQ(t.bounds.top(), top) << "entries follow one another in a column";
        top = t.bounds.bottom() + 1 + widgets::kStripSpacing;
        // Both tiles at 1:1, side by side, centred in the entry.
        EXPECT_EQ(t.dark.size(), picture);
        EXPECT_EQ(t.light.size(), picture);
        // The gap is written out as 4 here: the light tile of a 16 starts 20 pixels right of the
        // dark one.
        EXPECT_EQ(t.light.topLeft(), t.dark.topLeft() + QPoint(picture.width() + 4, 0));
        EXPECT_EQ(t.dark.top(), t.bounds.top() + widgets::kStripTileInset);
        // Equal margins need an even remainder. Tiles of 2 * 16 + 4 = 36 under a caption of 40
        // leave 2 on each side; an odd caption width wider than the tiles could not be split
        // evenly.
        EXPECT_EQ(t.dark.left() - t.bounds.left(), t.bounds.right() - t.light.right());
        // The ring inside the entry, the caption below it and inside the focus frame.
        EXPECT_TRUE(t.bounds.adjusted(1, 1, -1, -1).contains(t.ring()));
        EXPECT_EQ(t.caption.top(), t.ring().bottom() + 1);
        EXPECT_EQ(t.caption.height(), kCaptionHeight);
        EXPECT_EQ(t.caption.bottom(), t.bounds.bottom() - 1);
        // A 512 cannot end inside a strip of 313, so the lower margin is asked only of pictures
        // lower than the strip. QRect's bottom is its last row, hence the one taken off.
        if (picture.height() < c.height) {
            EXPECT_LE(t.bounds.bottom(), c.height - kEdge - 1);
        }
        EXPECT_LE(t.bounds.right(), layout.width - kEdge - 1);
    }
}

// Widest entry of a column: two pictures, the gap between, the inset on both sides.
constexpr int columnOf(int picture) {
    // Before the insets a 16 gives 40, from its caption, while a 48 gives 100 and a 256 gives 516,
    // from their tiles.
    return std::max(2 * picture + 4, kCaptionWidth) + 2 * widgets::kStripTileInset;
}

// Expected widths are built from the layout's own constants, so they follow a change of margin or
// spacing. With the 512, the 16 after it needs a third column, as nothing fits below a picture
// already past the height; three columns have two spacings between them.
INSTANTIATE_TEST_SUITE_P(
    Strip, StripLayoutTable,
    ::testing::Values(
        Case{"drawable_sizes_one_column",
             {{16, 16}, {24, 24}, {32, 32}, {48, 48}},
             kHeight,
             {0, 0, 0, 0},
             2 * kEdge + columnOf(48)},
        Case{"256_starts_a_column",
             {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}},
             kHeight,
             {0, 0, 0, 0, 1},
             2 * kEdge + columnOf(48) + widgets::kStripSpacing + columnOf(256)},
        Case{"wide_member", {{32, 32}, {64, 32}}, kHeight, {0, 0}, 2 * kEdge + columnOf(64)},
        Case{"taller_than_the_strip",
             {{16, 16}, {512, 512}, {16, 16}},
             kHeight,
             {0, 1, 2},
             2 * kEdge + columnOf(16) + columnOf(512) + columnOf(16) + 2 * widgets::kStripSpacing},
        Case{"one",
             {{1, 1}},
             kHeight,
             {0},
             2 * kEdge + kCaptionWidth + 2 * widgets::kStripTileInset}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry that ends exactly at the margin stays in its column; one pixel more starts the next.
TEST(StripLayout, ColumnBreaksAtTheMargin) {
    const std::vector<QSize> pictures{{16, 16}, {32, 32}};
    // Edge, entry, spacing, entry, edge: the smallest height at which both still share a column.
    const int exact = kEdge + entryHeight(16) + widgets::kStripSpacing + entryHeight(32) + kEdge;
    EXPECT_EQ(layOutStrip(measures(pictures), kCaptionHeight, exact).tiles[1].column, 0);
    EXPECT_EQ(layOutStrip(measures(pictures), kCaptionHeight, exact - 1).tiles[1].column, 1);
}

TEST(StripLayout, CaptionWiderThanThePicturesWidensTheEntry) {
    // The tiles need only 36 pixels, so the caption's 70 sets the width of the entry and of the
    // whole strip.
    const StripLayout layout = layOutStrip(measures({{16, 16}}, 70), kCaptionHeight, kHeight);
    EXPECT_EQ(layout.tiles[0].bounds.width(), 70 + 2 * widgets::kStripTileInset);
    EXPECT_GE(layout.tiles[0].caption.width(), 70);
    EXPECT_EQ(layout.width, 2 * kEdge + 70 + 2 * widgets::kStripTileInset);
}

// Without entries even the bevel and margin are left out, so the width is 0 and not twice the
// edge.
TEST(StripLayout, NoEntriesNoWidth) {
    EXPECT_EQ(layOutStrip({}, kCaptionHeight, kHeight).width, 0);
}

TEST(StripLayout, EntryAtPoints) {
    // The 16 and the 48 share the first column and the 256 stands in the second, which gives the
    // points below a gap inside a column to fall into.
    const StripLayout layout =
        layOutStrip(measures({{16, 16}, {48, 48}, {256, 256}}), kCaptionHeight, kHeight);
    const auto& t = layout.tiles;
    EXPECT_EQ(entryAt(layout, t[0].dark.center()), 0);
    EXPECT_EQ(entryAt(layout, t[0].light.center()), 0);
    EXPECT_EQ(entryAt(layout, t[1].dark.topLeft()), 1);
    EXPECT_EQ(entryAt(layout, t[1].light.bottomRight()), 1);
    EXPECT_EQ(entryAt(layout, t[1].caption.center()), 1);
    EXPECT_EQ(entryAt(layout, t[2].light.center()), 2);
    // Between two entries of a column, in the margin, beside a narrower entry, outside.
    EXPECT_EQ(entryAt(layout, QPoint(t[0].bounds.center().x(), t[0].bounds.bottom() + 1)), -1);
    EXPECT_EQ(entryAt(layout, QPoint(t[1].bounds.center().x(), t[1].bounds.top() - 1)), -1);
    EXPECT_EQ(entryAt(layout, QPoint(2, 2)), -1);
    EXPECT_EQ(entryAt(layout, QPoint(t[0].bounds.left() - 1, t[0].bounds.center().y())), -1);
    EXPECT_EQ(entryAt(layout, QPoint(layout.width + 5, 20)), -1);
}

// The second argument bounds the longer side, whichever it is: 64 by 32 within 48 gives 32 * 48 /
// 64 = 24 for the height, and 32 by 96 gives 16 for the width. For 300 by 1 within 16 the height
// would come to less than a pixel and is held at 1.
TEST(StripLayout, ShownWithinKeepsProportions) {
    EXPECT_EQ(widgets::shownWithin({256, 256}, 0), QSize(256, 256)) << "no bound";
    EXPECT_EQ(widgets::shownWithin({256, 256}, 256), QSize(256, 256));
    EXPECT_EQ(widgets::shownWithin({256, 256}, 128), QSize(128, 128));
    EXPECT_EQ(widgets::shownWithin({48, 48}, 64), QSize(48, 48)) << "a smaller one as it is";
    EXPECT_EQ(widgets::shownWithin({64, 32}, 48), QSize(48, 24));
    EXPECT_EQ(widgets::shownWithin({32, 96}, 48), QSize(16, 48));
    EXPECT_EQ(widgets::shownWithin({300, 1}, 16), QSize(16, 1)) << "never none";
}

struct Within {
    const char* name;
    std::vector<QSize> pictures;
    // Zero means no bound.
    int mostWidth;
    // Each picture as shown.
    std::vector<QSize> shown;
};

class StripWithinTable : public ::testing::TestWithParam<Within> {};

// Where the strip would be too wide the larger pictures are shown smaller, as large as still
// fits; the rest of the layout is layOutStrip's for the pictures as shown.
TEST_P(StripWithinTable, LargePicturesShownSmallerToFit) {
    const Within& c = GetParam();
    const StripLayout layout =
        layOutStripWithin(measures(c.pictures), kCaptionHeight, kHeight, c.mostWidth);
    ASSERT_EQ(layout.tiles.size(), c.pictures.size());
    std::vector<QSize> shown;
    for (const widgets::StripTile& t : layout.tiles) {
        EXPECT_EQ(t.light.size(), t.dark.size());
        shown.push_back(t.dark.size());
    }
    EXPECT_EQ(shown, c.shown);
    // The expected sizes laid out without a bound serve as the reference: shrinking may change the
    // pictures handed to the layout, but nothing about how they are placed.
    const StripLayout same = layOutStrip(measures(c.shown), kCaptionHeight, kHeight);
    EXPECT_EQ(layout.width, same.width);
    for (std::size_t i = 0; i < layout.tiles.size(); ++i)
        EXPECT_EQ(layout.tiles[i].bounds, same.tiles[i].bounds) << i;
    // Only a strip that had to shrink, and stopped above the eighth side of the list, must fit its
    // bound. Near the end of the list there may be nothing smaller left to try.
    if (c.shown != c.pictures && c.shown.back().width() > widgets::kStripShownSides[7]) {
        EXPECT_LE(layout.width, c.mostWidth);
        // One step larger would not fit.
        const int side = c.shown.back().width();
        // The last picture of a row stands for the side that was chosen, so a row that shrinks has
        // to end with a picture that was made smaller and whose shown width is a side of the list.
        const auto* larger = std::find(std::begin(widgets::kStripShownSides),
                                       std::end(widgets::kStripShownSides), side);
        ASSERT_NE(larger, std::end(widgets::kStripShownSides));
        // The first side has no larger one before it, and stepping back from it would leave the
        // array.
        if (larger != std::begin(widgets::kStripShownSides)) {
            std::vector<QSize> bigger;
            // The sides run from large to small, so the one before is the next larger. It bounds
            // the original pictures, not the shown ones, so those already smaller stay as they
            // are.
            for (const QSize& p : c.pictures)
                bigger.push_back(widgets::shownWithin(p, *(larger - 1)));
            EXPECT_GT(layOutStrip(measures(bigger), kCaptionHeight, kHeight).width, c.mostWidth);
        }
    }
}

// A bound equal to the needed width changes nothing, and one pixel less brings the 256 down to
// 192. With two 256s at 470, two columns of 128 would take 260 + 260 = 520 before any inset, so
// 128 fits only because both stand in one column. At 60 all pictures end at 16, the 32 included.
INSTANTIATE_TEST_SUITE_P(
    Strip, StripWithinTable,
    ::testing::Values(Within{"no_bound",
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}},
                             0,
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}}},
                      Within{"fits_as_it_is",
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}},
                             2 * kEdge + columnOf(48) + widgets::kStripSpacing + columnOf(256),
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}}},
                      Within{"small_family_untouched",
                             {{16, 16}, {32, 32}, {48, 48}},
                             2 * kEdge + columnOf(48),
                             {{16, 16}, {32, 32}, {48, 48}}},
                      Within{"one_pixel_too_narrow",
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}},
                             2 * kEdge + columnOf(48) + widgets::kStripSpacing + columnOf(256) - 1,
                             {{16, 16}, {32, 32}, {48, 48}, {192, 192}}},
                      Within{"a_256_in_a_narrow_window",
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}},
                             470,
                             {{16, 16}, {32, 32}, {48, 48}, {128, 128}}},
                      Within{"two_256s_share_a_column",
                             {{16, 16}, {32, 32}, {48, 48}, {256, 256}, {256, 256}},
                             470,
                             {{16, 16}, {32, 32}, {48, 48}, {128, 128}, {128, 128}}},
                      Within{"only_the_larger_ones_smaller",
                             {{16, 16}, {48, 48}, {64, 64}, {256, 256}},
                             250,
                             {{16, 16}, {48, 48}, {64, 64}, {64, 64}}},
                      Within{"nothing_fits_smallest_it_is",
                             {{16, 16}, {32, 32}, {256, 256}},
                             60,
                             {{16, 16}, {16, 16}, {16, 16}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
