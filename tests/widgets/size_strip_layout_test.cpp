// The strip of sizes lays its entries out top to bottom, a new column where the next would
// reach past its height, each picture twice at its own size with the caption below.
#include "widgets/size_strip_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using widgets::entryAt;
using widgets::layOutStrip;
using widgets::StripLayout;
using widgets::StripMeasure;

constexpr int kCaptionHeight = 13;
constexpr int kCaptionWidth = 40;
constexpr int kHeight = 313;
// Bevel and margin on every side.
constexpr int kEdge = widgets::kStripBevel + widgets::kStripMargin;

std::vector<StripMeasure> measures(const std::vector<QSize>& pictures,
                                   int captionWidth = kCaptionWidth) {
    std::vector<StripMeasure> out;
    for (const QSize& picture : pictures)
        out.push_back({picture, captionWidth});
    return out;
}

// An entry's height: picture, ring and caption, with the focus frame's pixel above and below.
int entryHeight(int picture) {
    return picture + 2 * widgets::kStripTileInset - 1 + kCaptionHeight + 1;
}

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
    ASSERT_EQ(layout.tiles.size(), c.pictures.size());
    EXPECT_EQ(layout.width, c.width);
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
        EXPECT_EQ(t.light.topLeft(), t.dark.topLeft() + QPoint(picture.width() + 4, 0));
        EXPECT_EQ(t.dark.top(), t.bounds.top() + widgets::kStripTileInset);
        EXPECT_EQ(t.dark.left() - t.bounds.left(), t.bounds.right() - t.light.right());
        // The ring inside the entry, the caption below it and inside the focus frame.
        EXPECT_TRUE(t.bounds.adjusted(1, 1, -1, -1).contains(t.ring()));
        EXPECT_EQ(t.caption.top(), t.ring().bottom() + 1);
        EXPECT_EQ(t.caption.height(), kCaptionHeight);
        EXPECT_EQ(t.caption.bottom(), t.bounds.bottom() - 1);
        if (picture.height() < c.height) {
            EXPECT_LE(t.bounds.bottom(), c.height - kEdge - 1);
        }
        EXPECT_LE(t.bounds.right(), layout.width - kEdge - 1);
    }
}

// Widest entry of a column: two pictures, the gap between, the inset on both sides.
constexpr int columnOf(int picture) {
    return std::max(2 * picture + 4, kCaptionWidth) + 2 * widgets::kStripTileInset;
}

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
    const int exact = kEdge + entryHeight(16) + widgets::kStripSpacing + entryHeight(32) + kEdge;
    EXPECT_EQ(layOutStrip(measures(pictures), kCaptionHeight, exact).tiles[1].column, 0);
    EXPECT_EQ(layOutStrip(measures(pictures), kCaptionHeight, exact - 1).tiles[1].column, 1);
}

TEST(StripLayout, CaptionWiderThanThePicturesWidensTheEntry) {
    const StripLayout layout = layOutStrip(measures({{16, 16}}, 70), kCaptionHeight, kHeight);
    EXPECT_EQ(layout.tiles[0].bounds.width(), 70 + 2 * widgets::kStripTileInset);
    EXPECT_GE(layout.tiles[0].caption.width(), 70);
    EXPECT_EQ(layout.width, 2 * kEdge + 70 + 2 * widgets::kStripTileInset);
}

TEST(StripLayout, NoEntriesNoWidth) {
    EXPECT_EQ(layOutStrip({}, kCaptionHeight, kHeight).width, 0);
}

TEST(StripLayout, EntryAtPoints) {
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

} // namespace
