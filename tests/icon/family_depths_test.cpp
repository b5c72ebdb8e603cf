/*
 * Checks which images an icon file holds when it is encoded for chosen sides and depths, and where
 * the pixels of each come from. The tests build a family, from a grid alone or from a composed
 * file, pass it to encodeFamilyOfDepths and read the bytes back into a flat list. With a source
 * picture handed in, the deep images are compared with that picture; without one, with the icon's
 * own largest full-colour image. Parsing a list of depths and refusing bad arguments are tested
 * separately.
 */
#include "colour/full_colour_size.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/family_depths.h"
#include "icon/family_sizes.h"
#include "icon/icon_family.h"
#include "linear_average.h"
#include "test_support.h"

using namespace surface;
using namespace icon;
using icon_test::throwsEditorError;
using test_support::softPicture;

namespace {

// The images of an icon file, each as its side, depth, PNG or not, and data.
struct Listed {
    int side, depth;
    bool png;
    QByteArray data;
};
std::vector<Listed> listed(const QByteArray& file) {
    std::vector<Listed> out;
    for (const IconMember& m : readIcoFamily(file).members) {
        // Only the width is recorded as the side, so a non-square image has to be reported here.
        EXPECT_EQ(m.width, m.height);
        out.push_back({m.width, m.depth, m.png, m.data});
    }
    return out;
}

// The icon the editor makes of a picture: the 16-colour grid of it and a family of that alone.
IconImage gridOf(const QImage& picture) {
    const QImage small = colour::scaledInLinearLight(picture, {32, 32});
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The cut is at half: alpha 127 becomes see-through, 128 becomes solid navy.
            const bool clear = qAlpha(small.pixel(x, y)) < 128;
            // Solid pixels are all navy, whatever the picture's colours, so a deep image made from
            // the grid instead of the picture would not match.
            color.setPixel(x, y, toQRgb(clear ? clBlack : clNavy));
            mask.setPixel(x, y, toQRgb(clear ? clWhite : clBlack));
        }
    return IconImage(color, mask);
}

// The order of the text is kept. A repeated depth, a sign, a trailing comma or an unsupported
// number gives an empty list, not the part that could be read.
TEST(FamilyDepths, DepthListsNameEachDepthOnce) {
    const struct {
        const char* list;
        std::vector<int> depths;
    } cases[] = {{"4", {4}}, {"32", {32}}, {"4,32", {4, 32}}, {"32,8,4", {32, 8, 4}},
                 {"", {}},   {"16", {}},   {"4,4", {}},       {"+4", {}},
                 {"4,", {}}, {"1", {}},    {"24", {}},        {"eight", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(depthsIn(QString::fromLatin1(c.list)), c.depths) << c.list;
}

TEST(FamilyDepths, EverySizeAtEveryDepthFromThePicture) {
    const QImage picture = softPicture(300, 200);
    const IconImage grid = gridOf(picture);
    const IconFamily family = familyOfGrid(grid);
    const int sides[] = {16, 32, 48, 256};
    // Asked for as 32, 4, 8 but expected back as 4, 8, 32: the order of the request does not
    // decide the order in the file.
    const int depths[] = {32, 4, 8};
    const std::vector<Listed> images =
        listed(encodeFamilyOfDepths(family, grid, sides, depths, picture));
    // Smallest first, the lower depth first; the 256 once, as the full-colour PNG.
    const std::vector<std::pair<int, int>> expected{{16, 4},  {16, 8},  {16, 32}, {32, 4},
                                                    {32, 8},  {32, 32}, {48, 4},  {48, 8},
                                                    {48, 32}, {256, 8}, {256, 32}};
    // Four sides at three depths would be 12; the 256 has no 16-colour image beside its
    // full-colour one, which leaves 11. The assertion also keeps expected[i] in range below.
    ASSERT_EQ(images.size(), expected.size());
    // The same sides made without any depths, as the reference for the 16-colour images.
    const std::vector<SideImages> todays = imagesOfSizes(family, grid, sides);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Listed& one = images[i];
        SCOPED_TRACE(testing::Message() << one.side << " at " << one.depth);
        EXPECT_EQ(std::pair(one.side, one.depth), expected[i]);
        EXPECT_EQ(one.png, one.side == 256 && one.depth == 32);
        const QImage made = colour::fullColourOfSide(picture, one.side);
        if (one.depth == 4) {
            // As the sizes are made without depths, byte for byte.
            const auto same = std::find_if(todays.begin(), todays.end(),
                                           [&](const SideImages& s) { return s.side == one.side; });
            ASSERT_EQ(same->images.size(), 1u);
            EXPECT_EQ(one.data, same->images.front().stored.data);
        } else if (one.depth == 32) {
            // Partial alpha must come back exactly; a pixel with alpha 0 comes back as 0, whatever
            // colour it had.
            const QImage back = formats::decodeIcoImagePixels(one.data);
            for (int y = 0; y < one.side; ++y)
                for (int x = 0; x < one.side; ++x)
                    ASSERT_EQ(back.pixel(x, y), qAlpha(made.pixel(x, y)) ? made.pixel(x, y) : 0u)
                        << x << "," << y;
        } else {
            // 256 colours of its own, from the same full-colour picture.
            const QImage back = formats::decodeIcoImagePixels(one.data);
            // Sums the red, green and blue differences of the solid pixels only, since a
            // see-through pixel has no colour to compare.
            double error = 0;
            for (int y = 0; y < one.side; ++y)
                for (int x = 0; x < one.side; ++x) {
                    const QRgb p = made.pixel(x, y), q = back.pixel(x, y);
                    // At 8 bits a pixel is either see-through or solid: alpha 127 gives 0, alpha
                    // 128 gives 255.
                    ASSERT_EQ(qAlpha(q), qAlpha(p) < 128 ? 0 : 255) << x << "," << y;
                    if (qAlpha(p) >= 128)
                        error += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                 std::abs(qBlue(p) - qBlue(q));
                }
            // The sum is divided by all pixels, see-through ones included. In a wholly solid
            // picture, 12 is an average of 4 for each channel.
            EXPECT_LT(error / (one.side * one.side), 12);
        }
    }

    // Full colour alone: no 16-colour image, and the 256 still once.
    const int full[] = {32};
    const std::vector<Listed> only =
        listed(encodeFamilyOfDepths(family, grid, sides, full, picture));
    ASSERT_EQ(only.size(), 4u);
    for (const Listed& one : only)
        EXPECT_EQ(one.depth, 32) << one.side;
    // Without full colour the 256 is the 16-colour one as before.
    const int fourAndEight[] = {4, 8};
    const std::vector<Listed> without =
        listed(encodeFamilyOfDepths(family, grid, sides, fourAndEight, picture));
    ASSERT_EQ(without.size(), 8u);
    EXPECT_TRUE(without[6].png);
    // The 16, 32 and 48 take two places each, 0 to 5, so the 256 is at 6 and 7. The reference list
    // ends with the 256 as well.
    EXPECT_EQ(without[6].data, todays.back().images.front().stored.data);
    EXPECT_EQ(without[7].depth, 8);
}

TEST(FamilyDepths, AnIconKeepsItsOwnDeepImagesAndMakesTheRestFromTheBestOne) {
    // An icon of a 16 × 16 and a 48 × 48 at 32 bits and a 16-colour 32 × 32.
    const QImage small = softPicture(16, 16), large = softPicture(48, 48);
    const IconImage grid = gridOf(softPicture(32, 32));
    const formats::StoredIcoImage stored[] = {
        formats::storedDib32(small), formats::storedImageOf(grid), formats::storedDib32(large)};
    const IconFamily family = readIcoFamily(formats::composeIcoFile(stored));
    const int sides[] = {16, 24, 32, 48};

    const int full[] = {32};
    // No picture is passed, so the deep images have to come from the family itself.
    const std::vector<Listed> images =
        listed(encodeFamilyOfDepths(family, family.grid, sides, full));
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0].data, stored[0].data); // kept as read
    EXPECT_EQ(images[3].data, stored[2].data);
    // The 24 and the 32 from the full-colour 48, not from the 16 colours of the 32.
    for (const int i : {1, 2}) {
        const int side = images[i].side;
        EXPECT_EQ(images[i].depth, 32);
        // The 48 scaled directly is the reference; a 32 made from the navy grid would differ from
        // it.
        const QImage want = colour::scaledInLinearLight(large, {side, side});
        const QImage back = formats::decodeIcoImagePixels(images[i].data);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(back.pixel(x, y), qAlpha(want.pixel(x, y)) ? want.pixel(x, y) : 0u)
                    << side << " at " << x << "," << y;
    }

    // With the 16 colours too, an image the icon has is not doubled: the 16 and 48 at 32 bits
    // are there once, and made 8-bit ones beside them.
    const int all[] = {4, 8, 32};
    const std::vector<Listed> every = listed(encodeFamilyOfDepths(family, family.grid, sides, all));
    // Counts by side and depth, so a doubled image shows as 2 and an absent one reads as 0.
    std::map<std::pair<int, int>, int> count;
    for (const Listed& one : every)
        ++count[{one.side, one.depth}];
    for (const int side : sides)
        for (const int depth : all)
            EXPECT_EQ((count[{side, depth}]), (side != 48 && side != 16) || depth != 4 ? 1 : 0)
                << side << " at " << depth;
}

TEST(FamilyDepths, WhatCannotBeMadeIsRefused) {
    const IconImage grid = gridOf(softPicture(32, 32));
    const IconFamily family = familyOfGrid(grid);
    // A side that is accepted elsewhere, so the depths alone cause the first three refusals.
    const int sides[] = {16};
    const int none[] = {0};
    const int wrong[] = {24};
    const QString invalid = messages::iconNotValid();
    EXPECT_TRUE(throwsEditorError(
        [&] { encodeFamilyOfDepths(family, grid, sides, std::span<const int>()); }, invalid));
    EXPECT_TRUE(
        throwsEditorError([&] { encodeFamilyOfDepths(family, grid, sides, wrong); }, invalid));
    EXPECT_TRUE(
        throwsEditorError([&] { encodeFamilyOfDepths(family, grid, sides, none); }, invalid));
    // One past 256, the largest side an icon directory entry can state; the depth beside it is
    // valid.
    const int tooLarge[] = {257};
    const int full[] = {32};
    EXPECT_TRUE(
        throwsEditorError([&] { encodeFamilyOfDepths(family, grid, tooLarge, full); }, invalid));
}

} // namespace
