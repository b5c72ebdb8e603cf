/*
 * Checks the way from the drawing grid to an icon. GridFixture paints cells on the large raster,
 * UpdatePreview reduces them to one pixel each, and composeIcon splits those pixels into colour
 * and mask by the transparent colour. iconOfCells goes from the large raster to the icon in one
 * call.
 */
#include "../tools/grid_fixture.h"
#include "formats/ico_writer.h"
#include "icon/preview.h"

#include <gtest/gtest.h>

using namespace formats;
using namespace icon;
using namespace surface;

TEST(Preview, SamplesEveryCellCentreExactly) {
    GridFixture f;
    const Color odd = rgb(1, 2, 3); // no palette colour: kept as it is
    f.paint(0, 0, odd);
    f.paint(31, 31, clRed);
    f.paint(5, 17, clNavy);
    Raster pre(32, 32);
    UpdatePreview(f.image1, pre);
    EXPECT_EQ(pre.pixel(0, 0), odd);
    EXPECT_EQ(pre.pixel(31, 31), clRed);
    EXPECT_EQ(pre.pixel(5, 17), clNavy);
    // Cell (5, 17) was painted and (17, 5) was not, so swapped axes would show here.
    EXPECT_EQ(pre.pixel(17, 5), clWhite);
}

TEST(Preview, MaskAndColourFollowTheTransparentColourExactly) {
    Raster pre(32, 32);
    pre.setPixel(0, 0, clRed);
    pre.setPixel(1, 0, clBlack);
    pre.setPixel(2, 0, rgb(255, 255, 254)); // one step from white: opaque
    struct Case {
        Color trans;
        int x;
        bool transparent;
        Color color;
    };
    // A transparent pixel is white in the mask and black in the colour part. An opaque black pixel
    // has the same colour, so the mask alone tells them apart.
    const Case cases[] = {
        {clWhite, 0, false, clRed},
        {clWhite, 1, false, clBlack},
        {clWhite, 2, false, rgb(255, 255, 254)},
        {clWhite, 3, true, clBlack},
        {clRed, 0, true, clBlack},
        {clRed, 3, false, clWhite},
    };
    for (const Case& c : cases) {
        const IconParts parts = composeIcon(pre, c.trans);
        EXPECT_EQ(parts.mask.pixel(c.x, 0), c.transparent ? clWhite : clBlack) << c.x;
        EXPECT_EQ(parts.color.pixel(c.x, 0), c.color) << c.x;
        EXPECT_EQ(parts.icon().transparentAt(c.x, 0), c.transparent);
    }
    EXPECT_EQ(composeIcon(pre, clWhite).icon().color(), composeIcon(pre, clWhite).icon().color());
}

TEST(IconOfCells, IsWhatTheRefreshMakes) {
    Raster image1(256, 256);
    image1.setBrushColor(clWhite);
    image1.fillRect(0, 0, 256, 256);
    image1.setBrushColor(clRed);
    // Cells are 8 pixels apart with a grid line first, so cell (1, 0) fills x 9 to 15 and y 1 to
    // 7; the right and bottom bounds are excluded.
    image1.fillRect(9, 1, 16, 8); // cell (1, 0)
    const IconImage icon = iconOfCells(image1, clWhite);
    EXPECT_TRUE(icon.transparentAt(0, 0));
    EXPECT_FALSE(icon.transparentAt(1, 0));
    EXPECT_EQ(icon.colorAt(1, 0), clRed);
    // A 16-colour icon: 22 bytes of directory, 40 of header, 64 of palette, 512 of pixels and 128
    // of mask make 766.
    EXPECT_EQ(encodeIco(icon).size(), 766);
}
