// Images of other depths made from the drawn ones: a 32-bit image of any drawable size from the
// nearest drawn image, and a size's 16-colour image from its full-colour one.
#include "colour/own_palette.h"
#include "colour/palette_reduce.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/clipboard_image.h"
#include "icon/edited_family.h"
#include "icon/family_sizes.h"
#include "icon/full_colour_icons.h"
#include "icon/made_depths.h"
#include "icon/other_depths.h"
#include "icon/preview.h"
#include "linear_average.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace surface;
using namespace icon;

namespace {

formats::StoredIcoImage sixteen(int side, Color colour) {
    QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
    c.fill(toQRgb(colour));
    m.fill(toQRgb(clBlack));
    // A see-through corner, so that alpha 0 is made too.
    c.setPixel(0, 0, toQRgb(clBlack));
    m.setPixel(0, 0, toQRgb(clWhite));
    return formats::storedImageOf(IconImage(c, m));
}

IconFamily familyOf(const std::vector<formats::StoredIcoImage>& images) {
    return readIcoFamily(formats::composeIcoFile(images));
}

EditedFamily editedOf(const std::vector<formats::StoredIcoImage>& images) {
    IconFamily family = familyOf(images);
    const IconImage grid = family.grid;
    return editedFamilyOf(std::move(family), grid, clWhite);
}

// The drawn sizes as their sheets show them; the grid's 32 × 32 (no sheet here) as it opened.
std::vector<DrawnIcon> drawnOf(const EditedFamily& e) {
    std::vector<DrawnIcon> drawn;
    for (const DrawnSize& d : e.drawn) {
        IconImage now = d.opened;
        if (!d.sheet.isNull()) {
            Raster sheet(grid::kSize, grid::kSize);
            sheet.setImage(d.sheet);
            now = iconOfCells(sheet, clWhite, *grid::layoutOfSide(d.side));
        }
        const bool changed =
            d.opened.isNull() || d.opened.color() != now.color() || d.opened.mask() != now.mask();
        drawn.push_back({d.side, now, changed, d.member});
    }
    return drawn;
}

std::vector<FullColourIcon> fullOf(const EditedFamily& e) {
    Raster none(grid::kSize, grid::kSize);
    return fullColourIconsOf(e, none);
}

// Every pixel of `made` against the area average in linear light of `source`, worked out here.
void expectAreaAverage(const QImage& made, const QImage& source) {
    const QSize to = made.size();
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x) {
            const test_support::Averaged want = test_support::areaAverage(source, to, x, y);
            const QRgb is = made.pixel(x, y);
            ASSERT_NEAR(qAlpha(is), want.a, 1) << x << "," << y;
            if (qAlpha(is) > 0) {
                ASSERT_NEAR(qRed(is), want.r, 1) << x << "," << y;
                ASSERT_NEAR(qGreen(is), want.g, 1) << x << "," << y;
                ASSERT_NEAR(qBlue(is), want.b, 1) << x << "," << y;
            }
        }
}

} // namespace

// `big` enlarged from `small` by whole pixels: each the pixel under its centre.
void expectWholePixels(const QImage& big, const QImage& small) {
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            ASSERT_EQ(big.pixel(x, y),
                      small.pixel(pixelUnderCentre(x, small.width(), big.width()),
                                  pixelUnderCentre(y, small.height(), big.height())))
                << x << "," << y;
}

TEST(MadeDepths, AThirtyTwoBitSizeIsMadeFromTheNearestDrawnImageFullColourFirst) {
    const QImage soft48 = test_support::softPicture(48, 48);
    const QImage soft16 = test_support::softPicture(16, 16);
    const EditedFamily e = editedOf({sixteen(16, clRed), formats::storedDib32(soft16),
                                     sixteen(32, clTeal), formats::storedDib32(soft48)});
    ASSERT_EQ(e.full.size(), 2u);
    const std::vector<DrawnIcon> drawn = drawnOf(e);
    const std::vector<FullColourIcon> full = fullOf(e);
    // At 16 the 32-bit 16 beside the 16-colour one gives it, pixel for pixel.
    EXPECT_EQ(fullColourMadeOf(drawn, full, 16), full[0].pixels);
    // 24 is as near to 16 as to 32: the full-colour 16 gives it, by whole pixels.
    const QImage from16 = fullColourMadeOf(drawn, full, 24);
    ASSERT_EQ(from16.size(), QSize(24, 24));
    expectWholePixels(from16, full[0].pixels);
    // At 64 the 48 is nearest, enlarged.
    const QImage big = fullColourMadeOf(drawn, full, 64);
    ASSERT_EQ(big.size(), QSize(64, 64));
    expectWholePixels(big, full[1].pixels);

    // Without a full-colour 16, the larger of the two 16-colour sizes as near gives the 24, as it
    // is saved (its see-through corner alpha 0), area-averaged.
    const EditedFamily plain =
        editedOf({sixteen(16, clRed), sixteen(32, clTeal), formats::storedDib32(soft48)});
    const QImage from32 = fullColourMadeOf(drawnOf(plain), fullOf(plain), 24);
    expectAreaAverage(from32, pictureWithAlpha(decodeMember(plain.family.members[1])));
    EXPECT_GT(qAlpha(from32.pixel(0, 0)), 0);
    EXPECT_LT(qAlpha(from32.pixel(0, 0)), 255);
    EXPECT_EQ(from32.pixel(5, 5), toArgb(clTeal));
}

TEST(MadeDepths, ASmallerThirtyTwoBitSizeIsTheLinearLightAverageOfAFullColourOne) {
    const QImage soft48 = test_support::softPicture(48, 48);
    const EditedFamily e = editedOf({sixteen(32, clTeal), formats::storedDib32(soft48)});
    const std::vector<FullColourIcon> full = fullOf(e);
    // With nothing drawn in 16 colours the 32-bit 48 gives the 16.
    const QImage made = fullColourMadeOf({}, full, 16);
    expectAreaAverage(made, full[0].pixels);
    // Soft edges stay soft: alpha between the clear and the opaque.
    int partial = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            partial += qAlpha(made.pixel(x, y)) > 0 && qAlpha(made.pixel(x, y)) < 255;
    EXPECT_GT(partial, 4);
    EXPECT_TRUE(fullColourMadeOf({}, {}, 16).isNull());
}

TEST(MadeDepths, AnAddedThirtyTwoBitImageIsSavedAsMadeUntilDrawnOn) {
    EditedFamily e = editedOf({sixteen(16, clRed), sixteen(32, clTeal)});
    const QImage pixels = test_support::softPicture(24, 24);
    EXPECT_FALSE(hasFullColourOf(e, 24));
    const std::size_t at = addFullColourImage(e, pixels);
    EXPECT_TRUE(hasFullColourOf(e, 24));
    EXPECT_FALSE(hasFullColourOf(e, 16));
    // A PNG image is full colour too; an 8- or 24-bit one is not the 32-bit image of its size.
    const EditedFamily png =
        editedOf({sixteen(32, clTeal), formats::storedPng(test_support::softPicture(48, 48)),
                  formats::storedDib8(colour::withOwnPalette(test_support::softPicture(16, 16))),
                  formats::storedDib24(test_support::softPicture(24, 24))});
    EXPECT_TRUE(hasFullColourOf(png, 48));
    EXPECT_FALSE(hasFullColourOf(png, 16));
    EXPECT_FALSE(hasFullColourOf(png, 32));
    EXPECT_FALSE(hasFullColourOf(png, 24));
    ASSERT_EQ(at, e.full.size() - 1);
    const FullColourSize& f = e.full[at];
    EXPECT_EQ(f.side, 24);
    EXPECT_EQ(f.depth, 32);
    EXPECT_EQ(f.opened, normalisedPixels(pixels));
    const IconMember& m = e.family.members[f.member];
    EXPECT_EQ(m.depth, 32);
    EXPECT_EQ(m.data, formats::storedDib32(normalisedPixels(pixels)).data);
    // Unchanged, it is written as made and nothing else of the family goes stale.
    const std::vector<DrawnIcon> drawn = drawnOf(e);
    const std::vector<FullColourIcon> full = fullOf(e);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_FALSE(full[0].changed);
    EXPECT_TRUE(staleImagesOf(e, drawn, full).empty());
    const IconFamily saved = readIcoFamily(encodeEditedFamily(e.family, drawn, {}, full));
    ASSERT_EQ(saved.members.size(), 3u);
    EXPECT_EQ(saved.members[1].width, 24);
    EXPECT_EQ(saved.members[1].depth, 32);
    EXPECT_EQ(normalisedPixels(formats::decodeIcoImagePixels(saved.members[1].data)),
              normalisedPixels(pixels));
}

TEST(MadeDepths, SixteenColoursOfAFullColourImageKeepItsShapeAndNeverAHole) {
    QImage pixels(4, 1, QImage::Format_ARGB32);
    pixels.setPixel(0, 0, qRgba(255, 255, 255, 255)); // opaque in the transparent colour
    pixels.setPixel(1, 0, qRgba(255, 0, 0, 128));     // just opaque enough
    pixels.setPixel(2, 0, qRgba(0, 0, 255, 127));     // just see-through
    pixels.setPixel(3, 0, qRgba(0, 128, 0, 0));
    for (const colour::Dither way :
         {colour::Dither::None, colour::Dither::Ordered, colour::Dither::Diffusion}) {
        const IconImage icon = sixteenColoursOf(pixels, clWhite, way);
        EXPECT_FALSE(icon.transparentAt(0, 0));
        EXPECT_NE(icon.colorAt(0, 0), clWhite);
        EXPECT_FALSE(icon.transparentAt(1, 0));
        EXPECT_EQ(icon.colorAt(1, 0), clRed);
        EXPECT_TRUE(icon.transparentAt(2, 0));
        EXPECT_TRUE(icon.transparentAt(3, 0));
    }
    // The dithering chosen is the picture reduction's.
    const QImage soft = test_support::softPicture(32, 32);
    const IconImage ordered = sixteenColoursOf(soft, clWhite, colour::Dither::Ordered);
    const QImage cells = colour::reduceToPalette(soft, clWhite, colour::Dither::Ordered);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!ordered.transparentAt(x, y)) {
                ASSERT_EQ(toQRgb(ordered.colorAt(x, y)), cells.pixel(x, y) | 0xFF000000u);
            }
}

TEST(MadeDepths, ASixteenColourImageReplacesItsSizesOwnOrStandsBesideTheFullColourOne) {
    const QImage soft32 = test_support::softPicture(32, 32);
    // A 16-colour 16 read from the file is replaced in its place; the 32 stands in for the 32-bit
    // 32 (no 16-colour one), so it gets an image of its own beside it.
    EditedFamily e = editedOf({sixteen(16, clRed), formats::storedDib32(soft32)});
    const QByteArray deep = e.family.members[1].data;
    const IconImage sixteen16 =
        sixteenColoursOf(test_support::softPicture(16, 16), clWhite, colour::Dither::None);
    const IconImage sixteen32 = sixteenColoursOf(soft32, clWhite, colour::Dither::Diffusion);
    EXPECT_EQ(makeSixteenColourImage(e, sixteen16, clWhite).member, std::optional<std::size_t>(0));
    const DrawnSize& made32 = makeSixteenColourImage(e, sixteen32, clWhite);
    EXPECT_EQ(made32.member, std::optional<std::size_t>(2));
    ASSERT_EQ(e.family.members.size(), 3u);
    EXPECT_EQ(e.family.members[1].data, deep);

    const std::vector<DrawnIcon> drawn = drawnOf(e);
    for (const DrawnIcon& d : drawn)
        EXPECT_FALSE(d.changed) << d.side;
    const std::vector<FullColourIcon> full = fullOf(e);
    EXPECT_TRUE(staleImagesOf(e, drawn, full).empty());
    const IconFamily saved = readIcoFamily(encodeEditedFamily(e.family, drawn, {}, full));
    ASSERT_EQ(saved.members.size(), 3u);
    EXPECT_EQ(saved.members[1].data, deep); // the 32-bit 32 byte for byte
    for (const auto& [member, icon] :
         {std::pair<std::size_t, const IconImage*>{0, &sixteen16}, {2, &sixteen32}}) {
        SCOPED_TRACE(member);
        EXPECT_EQ(saved.members[member].depth, 4);
        const IconImage back = decodeMember(saved.members[member]);
        for (int y = 0; y < icon->height(); ++y)
            for (int x = 0; x < icon->width(); ++x) {
                ASSERT_EQ(back.transparentAt(x, y), icon->transparentAt(x, y)) << x << "," << y;
                if (!icon->transparentAt(x, y)) {
                    ASSERT_EQ(back.colorAt(x, y), icon->colorAt(x, y)) << x << "," << y;
                }
            }
    }
    // Its sheet shows it: the drawn 32 is no longer the stand-in.
    EXPECT_FALSE(e.standsIn(*e.drawnOf(32)));
}
