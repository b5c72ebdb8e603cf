/*
 * Checks how pictures are brought to the sixteen table colours. The PaletteMatch tests set its
 * nearest index against a plain search through kPalette with ciede2000, leaving a given colour
 * out. The PaletteReduce tests send small made-up pictures through paletteCells and look at what
 * comes back: the number of colours, the mean light, the holes and the size. The colour left out
 * of the matching is the transparent one of the reducing, which ties the two halves together: an
 * opaque pixel that came out in it would turn into a hole.
 */
#include "colour/ciede2000.h"
#include "colour/palette_match.h"
#include "colour/palette_reduce.h"
#include "colour/picture_fit.h"
#include "formats/ico_writer.h"
#include "test_support.h"

#include <QSet>
#include <cmath>
#include <random>

using namespace surface;
using namespace colour;
using namespace formats;

namespace {

// Looped over where a result must hold whichever way is used; a way that is not listed here goes
// untested by those loops.
constexpr Dither kAllDithers[] = {Dither::None, Dither::Ordered, Dither::Diffusion};

// Only for failure messages. Whatever is neither None nor Ordered reads as diffusion, so a further
// way needs a branch of its own.
const char* nameOf(Dither d) {
    return d == Dither::None ? "none" : d == Dither::Ordered ? "ordered" : "diffusion";
}

// Whole QRgb values are compared, so one colour with two alphas would count twice. Results of
// paletteCells are RGB32, where pixel() gives alpha 255.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Blue at the left to yellow at the right, every row alike.
QImage blueToYellow() {
    // x * 255 / 31 runs in whole numbers from 0 at x = 0 over 123 at x = 15 to 255 at x = 31, so
    // both ends are exactly table colours, blue and yellow.
    QImage gradient(32, 8, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 31, x * 255 / 31, 255 - x * 255 / 31));
    return gradient;
}

TEST(PaletteMatch, SameAsTryingEveryAllowedColour) {
    std::mt19937 rng(27);
    // Four table colours, and rgb(1, 2, 3), which equals no entry, so that nothing is left out.
    for (Color excluded : {clWhite, clBlack, clSilver, clRed, Color(rgb(1, 2, 3))}) {
        const PaletteMatch match(excluded);
        for (int n = 0; n < 3000; ++n) {
            const QRgb p = qRgb(rng() % 256, rng() % 256, rng() % 256);
            const Lab lab = labOf(linearOf(p));
            int best = -1;
            double bestDifference = 1e9;
            for (int i = 0; i < 16; ++i) {
                if (kPalette[i] == excluded)
                    continue;
                const double d = ciede2000(lab, paletteLab()[i]);
                // Strictly less: of two entries equally near, the lower index stays. PaletteMatch
                // has to settle ties the same way to pass.
                if (d < bestDifference) {
                    best = i;
                    bestDifference = d;
                }
            }
            ASSERT_EQ(match.nearest(lab), best)
                << std::hex << p << " without " << icon_test::colorText(excluded);
            // Remembered per table left out: asked again, or for another table, as worked out.
            ASSERT_EQ(match.nearest(p), best) << std::hex << p;
            ASSERT_EQ(match.nearest(p), best) << std::hex << p;
            // If answers were remembered by pixel alone, this matcher could be handed the index
            // just found for `excluded`, which may even be navy.
            ASSERT_EQ(PaletteMatch(clNavy).nearest(p), PaletteMatch(clNavy).nearest(lab));
        }
    }
}

TEST(PaletteMatch, TableColoursAreTheirOwnNearestAndTheExcludedOneIsNever) {
    for (Color excluded : kPalette) {
        const PaletteMatch match(excluded);
        for (int i = 0; i < 16; ++i) {
            // An entry has difference 0 to itself, so it must be its own answer when allowed; when
            // it is left out, some other index must come back.
            const int got = match.nearest(paletteLab()[i]);
            EXPECT_EQ(got == i, kPalette[i] != excluded)
                << icon_test::colorText(kPalette[i]) << " without "
                << icon_test::colorText(excluded);
            EXPECT_NE(kPalette[got], excluded);
            EXPECT_EQ(match.allows(i), kPalette[i] != excluded);
        }
    }
}

TEST(PaletteMatch, PerceptualWhereRgbDistanceMisleads) {
    // Plain RGB distance takes navy for this mid blue, which looks far brighter than navy.
    const QRgb midBlue = qRgb(0, 51, 187);
    // Squared distance to navy (0, 0, 128) is 51 * 51 + 59 * 59 = 6082, to blue (0, 0, 255) it is
    // 51 * 51 + 68 * 68 = 7225, so navy wins in plain RGB.
    EXPECT_EQ(kPalette[nearestPaletteIndex(fromQRgb(midBlue))], clNavy);
    EXPECT_EQ(kPalette[PaletteMatch(clWhite).nearest(linearOf(midBlue))], clBlue);
}

TEST(PaletteReduce, NearestGivesBandsAndDitheringMixes) {
    const QImage gradient = blueToYellow();
    const QImage nearest = paletteCells(gradient, clWhite);
    // Bands: each colour of a row in one run.
    for (int y = 0; y < nearest.height(); ++y) {
        QSet<QRgb> seen;
        QRgb last = 0;
        for (int x = 0; x < nearest.width(); ++x) {
            const QRgb p = nearest.pixel(x, y);
            // A change of colour starts a new run, and a colour already in `seen` must not start a
            // second one. At x = 0 `last` holds no pixel yet.
            if (x > 0 && p != last) {
                EXPECT_FALSE(seen.contains(p)) << "row " << y << " back to a colour at " << x;
            }
            seen.insert(p);
            last = p;
        }
    }
    EXPECT_LE(coloursOf(nearest).size(), 4);
    for (Dither d : {Dither::Ordered, Dither::Diffusion}) {
        const QImage dithered = paletteCells(gradient, clWhite, d);
        EXPECT_GT(coloursOf(dithered).size(), coloursOf(nearest).size()) << nameOf(d);
        // The end columns are table colours already, so dithering must leave them pure.
        EXPECT_EQ(dithered.pixel(0, 0), qRgb(0, 0, 255)) << nameOf(d);
        EXPECT_EQ(dithered.pixel(31, 0), qRgb(255, 255, 0)) << nameOf(d);
    }
}

TEST(PaletteReduce, DitheringKeepsTheLightOfAFlatArea) {
    // How far the mean light of the reduced picture lies from the flat colour's.
    const auto missed = [](QRgb flat, Dither d, Color trans = clWhite) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(flat);
        const QImage out = paletteCells(picture, trans, d);
        Linear mean;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Linear l = linearOf(out.pixel(x, y));
                // The picture has 32 * 32 = 1024 pixels; adding a 1024th of each gives the mean.
                // It is taken in linear light, because averaged sRGB bytes do not tell how bright
                // a mix looks from afar.
                mean = {mean.r + l.r / 1024, mean.g + l.g / 1024, mean.b + l.b / 1024};
            }
        const Linear wanted = linearOf(flat);
        return std::hypot(mean.r - wanted.r, mean.g - wanted.g, mean.b - wanted.b);
    };
    for (QRgb flat : {qRgb(100, 100, 100), qRgb(200, 60, 30), qRgb(30, 90, 160)}) {
        const double nearest = missed(flat, Dither::None);
        // Guards the two checks below: if the nearest colour were already close, they would say
        // nothing about dithering.
        EXPECT_GT(nearest, 0.05) << std::hex << flat;
        // Ordered dithering has to remove more than a quarter of the miss, while diffusion is held
        // to a fixed bound.
        EXPECT_LT(missed(flat, Dither::Ordered), nearest * 0.75) << std::hex << flat;
        EXPECT_LT(missed(flat, Dither::Diffusion), 0.05) << std::hex << flat;
    }
    // A grey lies between two table greys: their mix in the right shares gives it exactly.
    for (QRgb grey : {qRgb(100, 100, 100), qRgb(160, 160, 160), qRgb(40, 40, 40)})
        EXPECT_LT(missed(grey, Dither::Ordered), 0.02) << std::hex << grey;
    // Between silver and white, while white is no transparent colour.
    EXPECT_LT(missed(qRgb(220, 220, 220), Dither::Ordered, clFuchsia), 0.02);
}

TEST(PaletteReduce, OpaqueWhiteOnTransparentMakesNoHoles) {
    // A white shape with soft edges on nothing, white being the transparent colour.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            picture.setPixel(x, y, qRgba(255, 255, 255, 255));
    picture.setPixel(3, 4, qRgba(255, 255, 255, 128)); // half covered: still opaque
    picture.setPixel(3, 5, qRgba(255, 255, 255, 127)); // less than half: a hole
    picture.setPixel(5, 5, qRgba(250, 250, 250, 255)); // near-white
    for (Dither d : kAllDithers) {
        const QImage out = paletteCells(picture, clWhite, d);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool shown = (x >= 4 && x < 12 && y >= 4 && y < 12) || (x == 3 && y == 4);
                // Compares two truth values, so it fails both ways: for a hole inside the shape
                // and for a covered pixel outside it.
                EXPECT_EQ(fromQRgb(out.pixel(x, y)) == clWhite, !shown)
                    << nameOf(d) << " at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(fromQRgb(out.pixel(5, 5)), clSilver) << nameOf(d);
    }
    // Another transparent colour leaves white to the shape.
    EXPECT_EQ(fromQRgb(paletteCells(picture, clFuchsia).pixel(5, 5)), clWhite);
    EXPECT_EQ(fromQRgb(paletteCells(picture, clFuchsia).pixel(0, 0)), clFuchsia);
}

TEST(PaletteReduce, PictureInTableColoursComesThroughUnchanged) {
    std::mt19937 rng(5);
    QImage picture(32, 32, QImage::Format_ARGB32);
    QImage expected(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Every table colour but the transparent one, and holes.
            const int i = int(rng() % 16);
            // Teal is the transparent colour here, so its turn becomes a clear pixel. The (9, 9,
            // 9) beneath alpha 0 must not show as black.
            const bool hole = kPalette[i] == clTeal;
            picture.setPixel(x, y, hole ? qRgba(9, 9, 9, 0) : toQRgb(kPalette[i]));
            expected.setPixel(x, y, toQRgb(hole ? clTeal : kPalette[i]));
        }
    // An exact table colour leaves no error to spread, so the dithering ways must give the same
    // picture as None.
    for (Dither d : kAllDithers)
        EXPECT_EQ(paletteCells(picture, clTeal, d), expected) << nameOf(d);
}

TEST(PaletteReduce, NullAndSizes) {
    for (Dither d : kAllDithers) {
        EXPECT_TRUE(paletteCells(QImage(), clWhite, d).isNull());
        QImage odd(7, 3, QImage::Format_RGB32);
        odd.fill(qRgb(90, 200, 70));
        const QImage out = paletteCells(odd, clWhite, d);
        EXPECT_EQ(out.size(), QSize(7, 3));
        EXPECT_EQ(out.format(), QImage::Format_RGB32);
    }
}

} // namespace
