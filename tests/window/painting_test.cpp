// What the window shows: shapes, the transparent overlay, an icon over its panel, glyphs.
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/art.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QSet>

using namespace surface;
using app_test::colorAt;

namespace {

// Probes lie on both sides of an edge, so a shift of one pixel fails. The grid starts at (72, 56)
// with a frame 8 pixels wide: the frame covers x 64 to 71, the image x 72 to 327, column 328 is
// bare window, and the frame goes on from 329 to 336. Vertically the frame starts at 48, which is
// why y = 47 is still navy, and ends at 320.
TEST(Painting, ShapesAndFramesAtTheirPixels) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    struct Case {
        QPoint at;
        Color expected;
        const char* what;
    };
    const Case cases[] = {
        {{63, 100}, clNavy, "window left of the grid frame"},
        {{64, 100}, clGray, "grid frame, 8 pixels wide"},
        {{71, 100}, clGray, "grid frame, inner edge"},
        {{72, 100}, clBlack, "grid line x = 0"},
        {{328, 100}, clNavy, "the hollow frame shows the window beside the grid"},
        {{329, 100}, clGray, "grid frame, right"},
        {{336, 100}, clGray, "grid frame, right outer edge"},
        {{100, 47}, clNavy, "above the grid frame"},
        {{100, 320}, clGray, "grid frame, bottom outer edge"},
        {{199, 340}, clWhite, "palette frame"},
        {{248, 344}, clBlack, "swatch outline"},
        {{256, 352}, clNavy, "navy swatch"},
        {{320, 352}, clBlack, "black swatch"},
        {{208, 336}, clWhite, "white swatch"},
        {{72, 344}, clWhite, "current-colour swatch outline"},
        {{100, 352}, clBlack, "current colour"},
        {{150, 352}, clWhite, "transparent colour"},
        {{30, 350}, clBlack, "tool column"},
        {{20, 52}, clGray, "tool column heading"},
        {{348, 348}, clBlack, "preview column"},
        {{200, 370}, clBlack, "link bar"},
    };
    const QImage shown = app_test::picture(w);
    for (const Case& c : cases)
        EXPECT_EQ(colorAt(shown, c.at.x(), c.at.y()), c.expected) << c.what;

    // Shape5 is the navy swatch probed above at (256, 352). Its brush colours the inside only, so
    // the outline pixel at (248, 344) has to stay black after the change.
    w.Shape5->setBrushColor(clRed);
    w.Panel1->setColor(clTeal);
    const QImage after = app_test::picture(w);
    EXPECT_EQ(colorAt(after, 256, 352), clRed);
    EXPECT_EQ(colorAt(after, 248, 344), clBlack);
    EXPECT_EQ(colorAt(after, 348, 348), clTeal);
}

// White pixels of the overlay are see-through, so the grid beneath decides what shows there. The
// probes are grid coordinates moved by the grid's place in the window: x = 248 is 31 * 8 and falls
// on a grid line, while (4, 4) is the middle of the first cell.
TEST(Painting, OverlayShowsOnlyItsNonWhitePixels) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    w.ImOvr->show();
    const QPoint grid(72, 56);
    // Before it is drawn on, the overlay shows nothing at all.
    QImage shown = app_test::picture(w);
    EXPECT_EQ(colorAt(shown, grid.x() + 248, grid.y() + 3), clBlack);
    EXPECT_EQ(colorAt(shown, grid.x() + 4, grid.y() + 4), clWhite);

    Raster& overlay = w.ImOvr->raster();
    overlay.setBrushColor(clSilver);
    // Of the pixels probed below, (10, 4) lies inside this rectangle. (96, 100) and (100, 100) lie
    // outside it, so the grid line at 96 = 12 * 8 and the white cell beside it must still show
    // through.
    overlay.fillRect(8, 1, 16, 9);
    // Silver in the bottom left corner does not make silver its see-through colour.
    overlay.setPixel(0, 256, clSilver);
    w.update();
    shown = app_test::picture(w);
    EXPECT_EQ(colorAt(shown, grid.x() + 10, grid.y() + 4), clSilver);
    // Row 256 is the one row the overlay has beyond the 256 pixels of the grid image, so this
    // silver can only come from the overlay.
    EXPECT_EQ(colorAt(shown, grid.x() + 0, grid.y() + 256), clSilver);
    EXPECT_EQ(colorAt(shown, grid.x() + 248, grid.y() + 3), clBlack);
    EXPECT_EQ(colorAt(shown, grid.x() + 96, grid.y() + 100), clBlack);
    EXPECT_EQ(colorAt(shown, grid.x() + 100, grid.y() + 100), clWhite);
}

// A pixel shows as (panel AND mask) XOR colour. Over the red panel, a black mask with blue gives
// blue, and a white mask with black leaves red. A white mask with white gives FF0000 XOR FFFFFF =
// 00FFFF, which is clAqua.
TEST(Painting, IconShowsThroughItsMaskOverThePanel) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    w.Panel1->setColor(clRed);
    QImage color(32, 32, QImage::Format_RGB32);
    color.fill(toQRgb(clBlack));
    QImage mask(32, 32, QImage::Format_RGB32);
    mask.fill(toQRgb(clWhite));
    color.setPixel(5, 5, toQRgb(clBlue)); // opaque blue
    mask.setPixel(5, 5, toQRgb(clBlack));
    color.setPixel(6, 6, toQRgb(clWhite)); // see-through white inverts what lies beneath
    w.ImIcon->setIcon(IconImage(color, mask));
    // The icon is held apart from the raster: setting one leaves the raster empty, and its pixels
    // are read through icon().
    EXPECT_TRUE(w.ImIcon->raster().isEmpty());
    EXPECT_EQ(w.ImIcon->icon().colorAt(5, 5), clBlue);

    const QImage shown = app_test::picture(w);
    const QPoint o = w.ImIcon->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(colorAt(shown, o.x() + 5, o.y() + 5), clBlue);
    EXPECT_EQ(colorAt(shown, o.x() + 0, o.y() + 0), clRed);
    EXPECT_EQ(colorAt(shown, o.x() + 31, o.y() + 31), clRed);
    EXPECT_EQ(colorAt(shown, o.x() + 6, o.y() + 6), clAqua);

    // An empty icon takes the old one off, so the pixel that was blue shows the panel's red again.
    w.ImIcon->setIcon(IconImage());
    EXPECT_EQ(colorAt(app_test::picture(w), o.x() + 5, o.y() + 5), clRed);
}

TEST(Painting, PictureShowsUnscaledAtTheTopLeft) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(toQRgb(clYellow));
    w.ImUndoTo->setPicture(picture);
    picture.fill(toQRgb(clGreen)); // the image keeps its own copy
    const QImage shown = app_test::picture(w);
    const QPoint o = w.ImUndoTo->mapTo(&w, QPoint(0, 0));
    // (3, 2) is the last pixel of the 4 by 3 picture. One step to the right or down the black
    // behind it must show; a stretched picture would put yellow there.
    EXPECT_EQ(colorAt(shown, o.x() + 3, o.y() + 2), clYellow);
    EXPECT_EQ(colorAt(shown, o.x() + 4, o.y() + 2), clBlack);
    EXPECT_EQ(colorAt(shown, o.x() + 3, o.y() + 3), clBlack);
}

// shownGlyph makes a glyph's key colour transparent and leaves the other pixels as they are. A
// Command glyph is 32 by 16 but shows as 16 by 16: the comparison at equal x and y means that its
// left half is the part shown. A Tool glyph is shown whole.
TEST(Painting, GlyphsDropTheirBottomLeftColour) {
    struct Case {
        const char* resource;
        widgets::TSpeedButton::Style style;
        QSize shownSize;
    };
    const Case cases[] = {
        {":/save.xpm", widgets::TSpeedButton::Style::Command, {16, 16}},
        {":/pen.xpm", widgets::TSpeedButton::Style::Tool, {28, 28}},
        {":/fill.xpm", widgets::TSpeedButton::Style::Tool, {28, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        const QImage glyph(QString::fromLatin1(c.resource));
        // A null image has height 0, and the key below would then be read from row -1, so the test
        // has to stop here.
        ASSERT_FALSE(glyph.isNull());
        const QImage shown = widgets::TSpeedButton::shownGlyph(glyph, c.style);
        ASSERT_EQ(shown.size(), c.shownSize);
        const QRgb key = glyph.pixel(0, glyph.height() - 1);
        int opaque = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The key is matched by colour and not by position: a pixel of that colour inside
                // the drawing turns transparent too.
                const bool keyed = glyph.pixel(x, y) == key;
                ASSERT_EQ(qAlpha(shown.pixel(x, y)), keyed ? 0 : 255) << x << "," << y;
                if (!keyed) {
                    ++opaque;
                    EXPECT_EQ(shown.pixel(x, y), glyph.pixel(x, y));
                }
            }
        }
        // A glyph of nothing but its key colour would pass the loop above with no pixel compared;
        // this count rules that out.
        EXPECT_GT(opaque, 20);
    }
}

TEST(Art, SixteenColourPicturesOfTheirSizes) {
    QSet<QRgb> standard;
    for (Color c : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver,
                    clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite})
        standard.insert(toQRgb(c));
    struct Case {
        const char* resource;
        QSize size;
        bool transparentAround;
    };
    const Case cases[] = {
        {":/save.xpm", {32, 16}, false},        {":/open.xpm", {32, 16}, false},
        {":/undo.xpm", {32, 16}, false},        {":/new.xpm", {32, 16}, false},
        {":/pen.xpm", {28, 28}, false},         {":/line.xpm", {28, 28}, false},
        {":/rect.xpm", {28, 28}, false},        {":/box.xpm", {28, 28}, false},
        {":/oval.xpm", {28, 28}, false},        {":/oval2.xpm", {28, 28}, false},
        {":/fill.xpm", {28, 28}, false},        {":/window_icon.xpm", {32, 32}, true},
        {":/program_icon.xpm", {32, 32}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        // One format for the whole table lets a transparent pixel be told by its alpha and the
        // others be compared directly with the standard colours.
        const QImage art =
            QImage(QString::fromLatin1(c.resource)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(art.size(), c.size);
        QSet<QRgb> used;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                if (qAlpha(art.pixel(x, y)) != 0)
                    used.insert(art.pixel(x, y));
        // Only pixels that are not fully transparent were gathered, so the see-through
        // surroundings of the two icons do not count as a colour of their own.
        EXPECT_TRUE(standard.contains(used));
        // A picture of a single colour would have nothing to see in it.
        EXPECT_GE(used.size(), 2);
        // This is the pixel that shownGlyph takes its key from. In a tool glyph it must be white,
        // or the white ground would stay opaque on the button.
        const QRgb corner = art.pixel(0, art.height() - 1);
        if (c.transparentAround) {
            EXPECT_EQ(qAlpha(corner), 0);
        } else if (c.size.width() == 28) {
            EXPECT_EQ(corner, toQRgb(clWhite)); // tool glyphs lie on white
        }
    }
}

// artImage must give the same pixels as the XPM resource of that name. The file is converted first
// because QImage counts images of different formats as unequal, even where their colours agree.
TEST(Art, CompiledInPicturesAreTheirXpmFiles) {
    for (const char* name : {"save", "open", "undo", "new", "pen", "line", "rect", "box", "oval",
                             "oval2", "fill", "window_icon", "program_icon"}) {
        SCOPED_TRACE(name);
        const QImage file = QImage(QStringLiteral(":/%1.xpm").arg(QLatin1String(name)))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull());
        QImage compiled = window::artImage(name);
        EXPECT_EQ(compiled, file);
        // Drawing on the picture leaves the compiled-in pixels as they were.
        compiled.setPixel(0, 0, 0xFF123456u);
        EXPECT_EQ(window::artImage(name), file);
    }
    // An unknown name gives a null image instead of failing, so a misspelt name shows up only if
    // the caller checks for it.
    EXPECT_TRUE(window::artImage("no such picture").isNull());
}

} // namespace
