// The transparent colour a picture is opened with, when its opaque pixels need the one of the
// moment.
#include "colour/ciede2000.h"
#include "colour/lab_color.h"
#include "colour/transparent_choice.h"
#include "surface/palette.h"

#include <gtest/gtest.h>

using namespace colour;
using namespace surface;

namespace {

// Rows of the given colours, each row `counts[i]` pixels of colour i, the rest see-through.
QImage picture(const std::vector<std::pair<QRgb, int>>& colours, bool seeThrough = true) {
    int width = 1;
    for (const auto& [rgb, count] : colours)
        width = std::max(width, count);
    QImage image(width, int(colours.size()) + (seeThrough ? 1 : 0), QImage::Format_ARGB32);
    image.fill(seeThrough ? qRgba(0, 0, 0, 0) : colours.front().first);
    for (int y = 0; y < int(colours.size()); ++y)
        for (int x = 0; x < colours[y].second; ++x)
            image.setPixel(x, y, colours[y].first);
    return image;
}

// The table colour nearest another table colour, but itself, found by trying every one.
double nextNearest(int index) {
    const Lab own = labOf(linearOfColor(kPalette[index]));
    double best = 1e9;
    for (int i = 0; i < 16; ++i)
        if (i != index)
            best = std::min(best, ciede2000(own, labOf(linearOfColor(kPalette[i]))));
    return best;
}

TEST(TransparentChoice, APictureThatNeedsTheTransparentColourBringsTheOneItNeedsLeast) {
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    const QRgb nearWhite = qRgb(250, 252, 250);
    struct Case {
        const char* what;
        QImage image;
        Color transColor;
        Color expected;
    };
    const Case cases[] = {
        // Black is the first table colour nothing in it needs.
        {"white and red on nothing", picture({{white, 5}, {red, 3}}), clWhite, clBlack},
        {"nearly white looks white", picture({{nearWhite, 4}}), clWhite, clBlack},
        {"black taken, maroon free", picture({{white, 5}, {black, 2}}), clWhite, clMaroon},
        {"the transparent colour is not needed", picture({{red, 5}}), clWhite, clWhite},
        {"a colour it does not use stays", picture({{white, 5}}), clFuchsia, clFuchsia},
        {"nothing see-through keeps it", picture({{white, 5}, {red, 3}}, false), clWhite, clWhite},
        {"a colour outside the table stays", picture({{white, 5}}), kInvalidColor, kInvalidColor},
        {"nothing at all", QImage(), clWhite, clWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transparentColourFor(c.image, c.transColor), c.expected) << c.what;
}

TEST(TransparentChoice, AlphaBelow128IsSeeThrough) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    EXPECT_EQ(transparentColourFor(image, clWhite), clWhite) << "128 is opaque: no hole to keep";
    image.setPixel(1, 0, qRgba(0, 0, 0, 127));
    EXPECT_EQ(transparentColourFor(image, clWhite), clBlack);
}

// Every table colour in use: the one whose pixels lose least when they take their next nearest.
TEST(TransparentChoice, WhenEveryColourIsUsedTheCheapestToLeaveOutIsTaken) {
    std::vector<std::pair<QRgb, int>> colours;
    for (int i = 0; i < 16; ++i)
        colours.push_back({toQRgb(kPalette[i]) | 0xFF000000u, 40});
    const int rare = 4; // navy, a single pixel
    colours[rare].second = 1;
    int expected = rare;
    for (int i = 0; i < 16; ++i)
        if (colours[i].second * nextNearest(i) < colours[expected].second * nextNearest(expected))
            expected = i;
    EXPECT_EQ(transparentColourFor(picture(colours), clWhite), kPalette[expected]);
    EXPECT_EQ(expected, rare);
}

} // namespace
