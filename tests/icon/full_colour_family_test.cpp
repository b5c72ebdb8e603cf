// The family's full-colour images as edited: which open drawn at their own depth, what the strip
// lists, what Save writes of them, and which other images of a changed size are stale.
#include "colour/own_palette.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/edited_family.h"
#include "icon/full_colour_icons.h"
#include "icon/full_colour_sheet.h"
#include "icon/other_depths.h"
#include "icon/preview.h"
#include "stored_images.h"

#include <gtest/gtest.h>

using namespace surface;
using namespace icon;

using test_support::sixteen;

namespace {

QImage soft(int side) {
    QImage p(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            p.setPixel(x, y, qRgba(x * 9, 255 - y * 7, 60, (x * 37 + y * 11) % 256));
    return p;
}

IconFamily familyOf(const std::vector<formats::StoredIcoImage>& images) {
    return readIcoFamily(formats::composeIcoFile(images));
}

std::vector<DrawnIcon> unchanged(const EditedFamily& e) {
    std::vector<DrawnIcon> drawn;
    for (const DrawnSize& d : e.drawn)
        drawn.push_back({d.side, d.opened, false, d.member});
    return drawn;
}

std::vector<FullColourIcon> fullOf(const EditedFamily& e) {
    Raster none(grid::kSize, grid::kSize);
    return fullColourIconsOf(e, none);
}

} // namespace

TEST(FullColourFamily, ImagesOfEightBitsAndMoreOfDrawableSidesOpenAtTheirOwnDepth) {
    const IconFamily family =
        familyOf({sixteen(16, clBlue), formats::storedDib32(soft(16)),
                  formats::storedDib8(colour::withOwnPalette(soft(24))), sixteen(32, clRed),
                  formats::storedDib32(soft(64)), formats::storedDib32(soft(20)),
                  formats::storedPng(soft(128))});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[3]), clWhite);
    std::vector<std::pair<int, int>> full;
    for (const FullColourSize& f : e.full)
        full.push_back({f.side, f.depth});
    EXPECT_EQ(full, (std::vector<std::pair<int, int>>{{16, 32}, {24, 8}, {64, 32}}));
    // The 16-colour 16 is still the drawn one; no 24 is drawn in 16 colours.
    ASSERT_NE(e.drawnOf(16), nullptr);
    EXPECT_EQ(e.drawnOf(16)->member, 0u);
    EXPECT_EQ(e.drawnOf(24), nullptr);
    // Each one's cells hold its pixels as Windows draws them.
    const QImage drawn = formats::decodeIcoImagePixels(family.members[1].data);
    Raster sheet(grid::kSize, grid::kSize);
    sheet.setImageKeepingAlpha(sheetOf(e.full[0]));
    EXPECT_EQ(fullColourCells(sheet, *grid::fullColourLayoutOfSide(16)), normalisedPixels(drawn));
    // An icon of one image stays the grid's 32 × 32 alone.
    const IconFamily alone = familyOf({formats::storedDib32(soft(32))});
    EXPECT_TRUE(editedFamilyOf(alone, decodeMember(alone.members[0]), clWhite).full.empty());
}

TEST(FullColourFamily, ASheetIsDrawnWhenFirstNeededAndCountsAsItsOpenedPixels) {
    const IconFamily family = familyOf(
        {formats::storedDib32(soft(16)), formats::storedDib32(soft(24)), sixteen(32, clRed)});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    ASSERT_EQ(e.full.size(), 2u);
    for (const FullColourSize& f : e.full) {
        SCOPED_TRACE(f.side);
        // Nothing drawn while opening; asked for, the sheet is the one its pixels draw.
        EXPECT_TRUE(f.sheet.isNull());
        Raster drawn(grid::kSize, grid::kSize);
        drawFullColourSheet(drawn, f.opened);
        EXPECT_EQ(sheetOf(f), drawn.image());
    }
    // Unchanged as long as none is drawn on: Save writes them as read.
    for (const FullColourIcon& icon : fullOf(e)) {
        EXPECT_FALSE(icon.changed);
        EXPECT_EQ(icon.pixels, e.full[icon.member == 0 ? 0 : 1].opened);
    }
    // A sheet drawn since, showing the same cells, is the same edit; one drawn on is not.
    EditedFamily same = e;
    same.full[1].sheet = sheetOf(e.full[1]);
    EXPECT_TRUE(sameEdits(e, same));
    EXPECT_TRUE(sameEdits(same, e));
    EditedFamily other = same;
    Raster changed(grid::kSize, grid::kSize);
    changed.setImageKeepingAlpha(other.full[1].sheet);
    changed.setPixel(grid::fullColourLayoutOfSide(24)->centreOf(3),
                     grid::fullColourLayoutOfSide(24)->centreOf(3), clBlue);
    other.full[1].sheet = changed.image();
    EXPECT_FALSE(sameEdits(e, other));
    EXPECT_FALSE(sameEdits(same, other));
    EXPECT_TRUE(fullOf(other)[1].changed);
}

TEST(FullColourFamily, SaveWritesAChangedImageAtItsDepthAndTheRestAsRead) {
    const IconFamily family = familyOf(
        {formats::storedDib32(soft(16)),
         formats::storedDib24(soft(16).convertToFormat(QImage::Format_RGB32)), sixteen(32, clRed)});
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    ASSERT_EQ(e.full.size(), 2u);
    std::vector<FullColourIcon> full = fullOf(e);
    EXPECT_FALSE(full[0].changed);
    const QByteArray same = encodeEditedFamily(e.family, unchanged(e), {}, full);
    const IconFamily back = readIcoFamily(same);
    ASSERT_EQ(back.members.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.members[i].data, family.members[i].data) << i;
    // The 32-bit 16 changed: it is written at 32 bits; the 24-bit one of its size goes unless
    // kept.
    full[0].pixels.setPixel(3, 3, qRgba(1, 2, 3, 4));
    full[0].changed = true;
    for (const bool keep : {false, true}) {
        const IconFamily saved =
            readIcoFamily(encodeEditedFamily(e.family, unchanged(e), {}, full, keep));
        ASSERT_EQ(saved.members.size(), keep ? 3u : 2u);
        EXPECT_EQ(saved.members[0].depth, 32);
        EXPECT_EQ(formats::decodeIcoImagePixels(saved.members[0].data).pixel(3, 3),
                  qRgba(1, 2, 3, 4));
        if (keep) {
            EXPECT_EQ(saved.members[1].data, family.members[1].data);
        }
    }
    // The strip lists each full-colour image once, at its depth, beside the 16-colour 32.
    const std::vector<SizeEntry> entries = sizeEntriesOf(e, unchanged(e), full);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].depth, 32);
    EXPECT_EQ(entries[1].depth, 24);
    EXPECT_TRUE(entries[0].full && entries[1].full);
    EXPECT_EQ(entryPicture(e, entries[0]).pixel(3, 3), qRgba(1, 2, 3, 4));
}

TEST(FullColourFamily, TheOtherImagesOfAChangedSizeAreStaleAndCanBeBroughtUpToIt) {
    const IconFamily family = familyOf({sixteen(16, clBlue), formats::storedDib32(soft(16)),
                                        sixteen(32, clRed), sixteen(48, clLime)});
    EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    std::vector<DrawnIcon> drawn = unchanged(e);
    std::vector<FullColourIcon> full = fullOf(e);
    EXPECT_TRUE(staleImagesOf(e, drawn, full).empty());
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    red.setPixel(0, 0, 0);
    full[0].pixels = red;
    full[0].changed = true;
    const std::vector<StaleImage> stale = staleImagesOf(e, drawn, full);
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0].kind, StaleImage::Kind::Drawn);
    EXPECT_EQ(stale[0].side, 16);
    EXPECT_EQ(stale[0].depth, 4);
    EXPECT_EQ(stale[0].changedDepth, 32);
    updateStaleImages(e, drawn, full, stale, clWhite);
    Raster sheet(grid::kSize, grid::kSize);
    sheet.setImage(e.drawnOf(16)->sheet);
    const IconImage reduced = iconOfCells(sheet, clWhite, *grid::layoutOfSide(16));
    EXPECT_EQ(reduced.colorAt(5, 5), clRed);
    EXPECT_TRUE(reduced.transparentAt(0, 0));
    // A 16-colour size changed: the full-colour one of its size is stale, and updated takes its
    // pixels.
    e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    drawn = unchanged(e);
    full = fullOf(e);
    drawn[0].icon = IconImage(red.convertToFormat(QImage::Format_RGB32), drawn[0].icon.mask());
    drawn[0].changed = true;
    const std::vector<StaleImage> deeper = staleImagesOf(e, drawn, full);
    ASSERT_EQ(deeper.size(), 1u);
    EXPECT_EQ(deeper[0].kind, StaleImage::Kind::Full);
    updateStaleImages(e, drawn, full, deeper, clWhite);
    EXPECT_EQ(qAlpha(fullOf(e)[0].pixels.pixel(5, 5)), 255);
    EXPECT_EQ(fromArgb(fullOf(e)[0].pixels.pixel(5, 5)), clRed);
    EXPECT_TRUE(fullOf(e)[0].changed);
}

// Many full-colour sizes are made at once: each still has its own image's cells, in the family's
// order, and one that cannot be decoded is left out without taking any other with it.
TEST(FullColourFamily, SizesMadeTogetherKeepTheFamilysOrderEachWithItsOwnCells) {
    IconFamily family = familyOf(
        {formats::storedDib32(soft(64)), formats::storedPng(soft(16)), sixteen(32, clRed),
         formats::storedDib32(soft(48)), formats::storedDib32(soft(24)),
         formats::storedDib8(colour::withOwnPalette(soft(16))), formats::storedPng(soft(32))});
    ASSERT_EQ(family.members.size(), 7u);
    // The 48's bytes spoilt after reading: it stays in the family, but shows no cells.
    family.members[3].data = QByteArray("\x89PNG\r\n\x1a\nspoilt", 14);
    family.members[3].png = true;
    const EditedFamily e = editedFamilyOf(family, decodeMember(family.members[2]), clWhite);
    std::vector<std::size_t> members;
    for (const FullColourSize& f : e.full)
        members.push_back(f.member);
    EXPECT_EQ(members, (std::vector<std::size_t>{0, 1, 4, 5, 6}));
    for (const FullColourSize& f : e.full) {
        SCOPED_TRACE(f.member);
        const IconMember& m = family.members[f.member];
        EXPECT_EQ(f.side, m.width);
        EXPECT_EQ(f.png, m.png);
        const QImage own = normalisedPixels(formats::decodeIcoImagePixels(m.data));
        EXPECT_EQ(f.opened, own);
        Raster sheet(grid::kSize, grid::kSize);
        sheet.setImageKeepingAlpha(sheetOf(f));
        EXPECT_EQ(fullColourCells(sheet, *grid::fullColourLayoutOfSide(f.side)), own);
    }
    // The 16-colour 32 stays the grid's.
    ASSERT_NE(e.drawnOf(32), nullptr);
    EXPECT_EQ(e.drawnOf(32)->member, 2u);
}

namespace {

// A sheet drawn cell by cell: the grid in the raster's own format, made full colour, then each
// cell filled with its pixel.
QImage sheetCellByCell(const QImage& pixels, Raster start) {
    const grid::CellLayout layout = *grid::fullColourLayoutOfSide(pixels.width());
    grid::drawGridOf(start, layout);
    start.makeFullColour();
    const QImage from = normalisedPixels(pixels);
    const std::span<const grid::Rect> cells = grid::cellRects(layout);
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c) {
            start.setBrushColor(fromArgb(from.pixel(c, r)));
            const grid::Rect& cell = cells[std::size_t(layout.cellIndexOf(c, r))];
            start.fillRect(cell.left, cell.top, cell.right, cell.bottom);
        }
    return start.image();
}

} // namespace

TEST(FullColourFamily, ASheetHoldsTheGridAndEveryPixelInItsCellWithItsAlpha) {
    for (const int side : grid::kFullColourSides) {
        SCOPED_TRACE(side);
        QImage pixels = soft(side);
        pixels.setPixel(0, 0, qRgba(200, 10, 10, 0)); // alpha 0 holds transparent black
        pixels.setPixel(side - 1, side - 1, qRgba(1, 2, 3, 255));
        // Onto an empty raster and onto one already drawn on, full colour or not.
        Raster empty(grid::kSize, grid::kSize);
        Raster drawn(grid::kSize, grid::kSize);
        drawn.setBrushColor(clRed);
        drawn.fillRect(0, 0, 100, 100);
        Raster full(grid::kSize, grid::kSize);
        full.makeFullColour();
        full.setPixel(255, 255, fromArgb(qRgba(9, 9, 9, 7)));
        for (Raster* start : {&empty, &drawn, &full}) {
            const QImage expected = sheetCellByCell(pixels, *start);
            Raster sheet = *start;
            sheet.setBrushColor(clLime);
            drawFullColourSheet(sheet, pixels);
            EXPECT_TRUE(sheet.isFullColour());
            EXPECT_EQ(sheet.image(), expected);
            EXPECT_EQ(sheet.brushColor(), clLime);
        }
    }
}
