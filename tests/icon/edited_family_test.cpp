// The icon as edited, size by size: which sizes open drawn, and what a save keeps, replaces,
// drops, adds and enlarges.
#include "formats/ico_png.h"
#include "formats/ico_writer.h"
#include "icon/edited_family.h"
#include "icon/icon_family.h"
#include "icon/preview.h"

#include <gtest/gtest.h>

using namespace surface;
using namespace formats;
using namespace icon;

namespace {

// A picture of one colour with its left column transparent.
IconImage flatIcon(int side, Color color) {
    QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
    c.fill(toQRgb(color));
    m.fill(toQRgb(clBlack));
    for (int y = 0; y < side; ++y) {
        c.setPixel(0, y, toQRgb(clBlack));
        m.setPixel(0, y, toQRgb(clWhite));
    }
    return IconImage(c, m);
}

StoredIcoImage bitmap(int side, Color color) {
    return storedImageOf(flatIcon(side, color));
}

StoredIcoImage png(int side, Color color) {
    return {side, side, {0, 0, 1, 0, 32, 0}, encodeIcoPng(flatIcon(side, color))};
}

IconFamily familyOf(const std::vector<StoredIcoImage>& images) {
    return readIcoFamily(composeIcoFile(images));
}

// Side, bits and PNG of every image of a file, in its order.
struct Shape {
    int side, depth;
    bool png;
    bool operator==(const Shape&) const = default;
};
std::vector<Shape> shapesOf(const QByteArray& file) {
    std::vector<Shape> shapes;
    for (const IconMember& m : readIcoFamily(file).members)
        shapes.push_back({m.width, m.depth, m.png});
    return shapes;
}

QByteArray memberData(const QByteArray& file, int side) {
    for (const IconMember& m : readIcoFamily(file).members)
        if (m.width == side)
            return m.data;
    return {};
}

std::vector<DrawnIcon> unchanged(const EditedFamily& e) {
    std::vector<DrawnIcon> drawn;
    for (const DrawnSize& d : e.drawn)
        drawn.push_back({d.side, d.opened, false, d.member});
    return drawn;
}

} // namespace

TEST(EditedFamily, OpensEveryDrawableSizeFromItsSixteenColourImage) {
    // A deeper 16 x 16 first in the file: the 4-bit one is drawn; 64 x 64 is not drawable.
    const IconFamily family = familyOf({png(16, clRed), bitmap(16, clBlue), bitmap(32, clGreen),
                                        bitmap(48, clYellow), bitmap(64, clNavy)});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    ASSERT_EQ(e.drawn.size(), 3u);
    EXPECT_EQ(e.drawn[0].side, 16);
    EXPECT_EQ(e.drawn[0].member, 1u);
    EXPECT_EQ(e.drawn[1].side, 32);
    EXPECT_EQ(e.drawn[1].member, 2u);
    EXPECT_EQ(e.drawn[2].side, 48);
    EXPECT_EQ(e.drawn[2].member, 3u);
    EXPECT_TRUE(e.hasSeveralSizes());
    // The 16 x 16's sheet shows its cells: blue, its see-through column in the transparent colour.
    Raster sheet(256, 256);
    sheet.setImage(e.drawn[0].sheet);
    const grid::CellLayout l = *grid::layoutOfSide(16);
    EXPECT_EQ(sheet.pixel(l.centreOf(5), l.centreOf(5)), clBlue);
    EXPECT_EQ(sheet.pixel(l.centreOf(0), l.centreOf(5)), clWhite);
    EXPECT_EQ(iconOfCells(sheet, clWhite, l).color(), e.drawn[0].opened.color());

    const EditedFamily alone =
        editedFamilyOf(familyOfGrid(flatIcon(32, clRed)), flatIcon(32, clRed), clWhite);
    EXPECT_FALSE(alone.hasSeveralSizes());
}

TEST(EditedFamily, SavesUnchangedSizesAsRead) {
    const IconFamily family =
        familyOf({bitmap(48, clYellow), png(16, clRed), bitmap(16, clBlue), bitmap(32, clGreen)});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[3]), clWhite);
    const std::vector<DrawnIcon> drawn = unchanged(e);
    const QByteArray file = encodeEditedFamily(e.family, drawn);
    // Smallest first, the two 16 x 16 in the family's order; every image's bytes as read.
    EXPECT_EQ(shapesOf(file),
              (std::vector<Shape>{{16, 32, true}, {16, 4, false}, {32, 4, false}, {48, 4, false}}));
    EXPECT_EQ(memberData(file, 48), family.members[0].data);
}

TEST(EditedFamily, AChangedSizeReplacesItsImagesAndAMadeOneIsAdded) {
    const IconFamily family =
        familyOf({png(16, clRed), bitmap(16, clBlue), bitmap(32, clGreen), bitmap(64, clNavy)});
    EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    std::vector<DrawnIcon> drawn = unchanged(e);
    drawn[0].icon = flatIcon(16, clLime);
    drawn[0].changed = true;
    drawn.push_back({48, flatIcon(48, clFuchsia), true, std::nullopt});
    const QByteArray file = encodeEditedFamily(e.family, drawn);
    // The deeper 16 x 16 would show the old picture: it goes. The 64 x 64 stays as read.
    EXPECT_EQ(shapesOf(file),
              (std::vector<Shape>{{16, 4, false}, {32, 4, false}, {48, 4, false}, {64, 4, false}}));
    const IconFamily back = readIcoFamily(file);
    EXPECT_EQ(decodeMember(back.members[0]).colorAt(5, 5), clLime);
    EXPECT_EQ(decodeMember(back.members[2]).colorAt(5, 5), clFuchsia);
    EXPECT_TRUE(decodeMember(back.members[2]).transparentAt(0, 5));
    EXPECT_EQ(back.members[3].data, family.members[3].data);
}

TEST(EditedFamily, EnlargedSizesAreCrispWholePixelsOfTheirSource) {
    const IconImage grid = flatIcon(32, clRed);
    const EditedFamily e = editedFamilyOf(familyOfGrid(grid), grid, clWhite);
    ASSERT_EQ(enlargementSource(e, 256), 32);
    ASSERT_EQ(enlargementSource(e, 96), 32);
    ASSERT_EQ(enlargementSource(e, 100), std::nullopt);
    const std::vector<DrawnIcon> drawn = unchanged(e);
    const EnlargedSize big[] = {{256, 32}, {64, 32}};
    const QByteArray file = encodeEditedFamily(e.family, drawn, big);
    EXPECT_EQ(shapesOf(file),
              (std::vector<Shape>{{32, 4, false}, {64, 4, false}, {256, 32, true}}));
    const IconImage large = decodeMember(readIcoFamily(file).members[2]);
    // Each source pixel is an 8 x 8 block: the see-through column is 8 pixels wide, sharp.
    for (int x : {0, 7})
        EXPECT_TRUE(large.transparentAt(x, 100)) << x;
    for (int x : {8, 255})
        EXPECT_EQ(large.colorAt(x, 100), clRed) << x;
    // A 256 x 256 in true colour made by hand is kept as it is.
    const IconFamily withLarge = familyOf({bitmap(32, clGreen), png(256, qRgb(1, 2, 3))});
    const EditedFamily kept =
        editedFamilyOf(withLarge, decodeMember(withLarge.members[0]), clWhite);
    EXPECT_EQ(memberData(encodeEditedFamily(kept.family, unchanged(kept)), 256),
              withLarge.members[1].data);
}

TEST(EditedFamily, TheGridAloneSavesAsASingleIcon) {
    const IconImage grid = flatIcon(32, clRed);
    const EditedFamily e = editedFamilyOf(familyOfGrid(grid), grid, clWhite);
    std::vector<DrawnIcon> drawn = unchanged(e);
    drawn[0].changed = true;
    EXPECT_EQ(encodeEditedFamily(e.family, drawn), encodeIco(grid));
}

TEST(EditedFamily, RemovingAnImageKeepsTheDrawnSizesOnTheirs) {
    const IconFamily family = familyOf({bitmap(16, clBlue), png(20, clRed), bitmap(32, clGreen)});
    EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    ASSERT_EQ(e.drawn[1].member, 2u);
    removeMember(e, 1);
    EXPECT_EQ(e.family.members.size(), 2u);
    EXPECT_EQ(e.drawn[0].member, 0u);
    EXPECT_EQ(e.drawn[1].member, 1u);
    EXPECT_EQ(e.family.gridMember, 1u);
    removeMember(e, 0);
    EXPECT_EQ(e.drawn[0].member, std::nullopt);
    EXPECT_EQ(e.drawn[1].member, 0u);
    removeMember(e, 7); // nothing there: nothing changes
    EXPECT_EQ(e.family.members.size(), 1u);
}

TEST(EditedFamily, AMadeSizeBesideTheGridAloneIsSavedWithIt) {
    const IconImage grid = flatIcon(32, clRed);
    const EditedFamily e = editedFamilyOf(familyOfGrid(grid), grid, clWhite);
    const DrawnIcon drawn[] = {{32, grid, true, std::nullopt},
                               {48, flatIcon(48, clBlue), true, std::nullopt}};
    EXPECT_EQ(shapesOf(encodeEditedFamily(e.family, drawn)),
              (std::vector<Shape>{{32, 4, false}, {48, 4, false}}));
}

TEST(EditedFamily, AnEnlargementComesFromTheLargestDrawnSizeThatDividesIt) {
    const IconFamily family =
        familyOf({bitmap(16, clBlue), bitmap(32, clGreen), bitmap(48, clRed)});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[1]), clWhite);
    EXPECT_EQ(enlargementSource(e, 256), 32);
    EXPECT_EQ(enlargementSource(e, 96), 48);
    EXPECT_EQ(enlargementSource(e, 64), 32);
}

TEST(EditedFamily, TheStripShowsEverySizeAsItIsSaved) {
    // A 16 x 16 drawn, a 20 x 20 the grid cannot draw, and one image that cannot be decoded.
    StoredIcoImage broken = bitmap(64, clNavy);
    broken.data[14] = 7; // a bit count no bitmap has
    const IconFamily family =
        familyOf({bitmap(16, clBlue), png(20, clRed), bitmap(32, clGreen), broken});
    EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    e.enlarged.push_back({256, 32});
    // Off the table's colours on the grid: the strip shows what a save makes of it.
    std::vector<DrawnIcon> drawn = unchanged(e);
    drawn[1].icon = flatIcon(32, rgb(250, 5, 5));
    const std::vector<SizeEntry> entries = sizeEntriesOf(e, drawn);
    std::vector<std::pair<int, SizeEntry::Kind>> shown;
    for (const SizeEntry& entry : entries)
        shown.push_back({entry.width, entry.kind});
    using K = SizeEntry::Kind;
    EXPECT_EQ(shown, (std::vector<std::pair<int, K>>{
                         {16, K::Drawn}, {20, K::Kept}, {32, K::Drawn}, {256, K::Enlarged}}));
    EXPECT_EQ(entryPicture(e, entries[1]).pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(entryPicture(e, entries[2]).pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(entryPicture(e, entries[2]).pixel(0, 5)), 0);
    EXPECT_EQ(entryPicture(e, entries[3]).size(), QSize(256, 256));
    EXPECT_EQ(entryPicture(e, entries[3]).pixel(255, 0), qRgb(255, 0, 0));
    // An image no longer in the family shows nothing.
    SizeEntry gone = entries[1];
    gone.member = 9;
    EXPECT_TRUE(entryPicture(e, gone).isNull());
}
