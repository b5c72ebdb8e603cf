// How a picture's colours come down to the table's when it is opened, dropped or pasted: the
// user's choice among three ways, remembered, and no question where there is nothing to choose.
#include "access/spoken_text.h"
#include "colour/picture_fit.h"
#include "colour/transparent_choice.h"
#include "test_settings.h"
#include "widgets/shape.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

using namespace app_test;
using namespace surface;

namespace {

// Blue at the left to yellow at the right: each way gives a different picture.
QImage gradient() {
    // Red and green climb as blue falls: x = 0 gives (0, 0, 255), x = 15 gives (123, 123, 132) and
    // x = 31 gives (255, 255, 0).
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 31, x * 255 / 31, 255 - x * 255 / 31));
    return picture;
}

// The cells as a 32 × 32 picture.
QImage cells(const window::TZumbel& w) {
    // QImage equality compares the format as well as the pixels, so this stays Format_RGB32 to
    // match the pictures the tests hold it against.
    QImage out(32, 32, QImage::Format_RGB32);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            out.setPixel(c, r, toQRgb(cellOf(w, c, r)));
    return out;
}

// A missing key comes back as an invalid QVariant, which is how the cancel test tells that nothing
// was stored.
QVariant storedReduction() {
    return QSettings(storePath(), QSettings::NativeFormat).value(QStringLiteral("Reduction"));
}

class Reduction : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stored choice outlives a window, so without this one test's answer would be
        // preselected in the next.
        QSettings(storePath(), QSettings::NativeFormat).remove(QStringLiteral("Reduction"));
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(gradient().save(gradientPath, "PNG"));
    }
    QTemporaryDir dir;
    // Members are initialised in the order declared, so dir has to stay above the path built from
    // it.
    const QString gradientPath = dir.filePath(QStringLiteral("gradient.png"));
};

TEST_F(Reduction, OpenShowsTheThreeWaysTakesTheChosenAndRemembersIt) {
    const colour::Dither ways[] = {colour::Dither::None, colour::Dither::Ordered,
                                   colour::Dither::Diffusion};
    std::size_t last = 0;
    for (std::size_t answer : {2u, 1u, 0u}) {
        ScriptedWindow s;
        s.dialogs->answer = gradientPath;
        s.dialogs->reductionAnswer = answer;
        s.w.BuOpenClick();
        ASSERT_EQ(s.dialogs->reductionAsked, 1);
        EXPECT_EQ(s.dialogs->reductionSelected, last) << "the way chosen last is selected";
        ASSERT_EQ(s.dialogs->reductionsShown.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(s.dialogs->reductionsShown[i],
                      colour::paletteCells(gradient(), clWhite, ways[i]))
                << "way " << i << " shown as it would come out";
        EXPECT_EQ(cells(s.w), s.dialogs->reductionsShown[answer]) << "way " << answer;
        EXPECT_EQ(storedReduction().toInt(), int(answer));
        last = answer;
    }
}

TEST_F(Reduction, CancelledLeavesEverythingAsItWas) {
    ScriptedWindow s;
    // A colour picked and a cell drawn first give the comparisons below something to lose; a
    // picture still in its starting state could hide a reset.
    s.w.ShapeMouseDown(10);
    penClick(s.w, 3, 4);
    const QImage before = s.w.Image1->raster().image().copy();
    const QImage snapshot = s.w.ImUndo1->raster().image().copy();
    const Color current = s.w.SaLMB->brushColor();
    s.dialogs->reductionCancelled = true;

    // Open asks about the stroke first; the cancelled choice then keeps it all the same.
    ScriptedQuestion discard(s, desktop::SaveChangesAnswer::Discard);
    s.dialogs->answer = gradientPath;
    s.w.BuOpenClick();
    s.w.openDroppedFile(gradientPath);
    QApplication::clipboard()->setImage(gradient());
    s.w.pasteIcon();

    // One question each from the open, the drop and the paste, all three cancelled.
    EXPECT_EQ(s.dialogs->reductionAsked, 3);
    EXPECT_EQ(s.w.Image1->raster().image(), before);
    EXPECT_EQ(s.w.ImUndo1->raster().image(), snapshot) << "no undo step";
    EXPECT_EQ(s.w.SaLMB->brushColor(), current);
    EXPECT_FALSE(storedReduction().isValid());
}

TEST_F(Reduction, DropAndPasteAskToo) {
    ScriptedWindow s;
    s.dialogs->reductionAnswer = 1;
    s.w.openDroppedFile(gradientPath);
    EXPECT_EQ(s.dialogs->reductionAsked, 1);
    EXPECT_EQ(cells(s.w), colour::paletteCells(gradient(), clWhite, colour::Dither::Ordered));

    s.dialogs->reductionAnswer = 2;
    QApplication::clipboard()->setImage(gradient());
    s.w.pasteIcon();
    EXPECT_EQ(s.dialogs->reductionAsked, 2);
    EXPECT_EQ(s.dialogs->reductionSelected, 1u);
    EXPECT_EQ(cells(s.w), colour::paletteCells(gradient(), clWhite, colour::Dither::Diffusion));
}

TEST_F(Reduction, APictureInTableColoursOpensUnchangedWithoutAQuestion) {
    QImage picture(32, 32, QImage::Format_RGB32);
    const Color colours[] = {clRed, clNavy, clSilver, clBlack, clLime, clTeal};
    // Blocks of 3 × 5 pixels step through the six colours: (4, 7) gives 4 / 3 + 7 / 5 = 2, which
    // is clSilver.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, toQRgb(colours[(x / 3 + y / 5) % 6]));
    const QString path = dir.filePath(QStringLiteral("table.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    QApplication::clipboard()->setImage(picture);
    s.w.pasteIcon();
    // The count covers both routes, the open and the paste.
    EXPECT_EQ(s.dialogs->reductionAsked, 0);
    EXPECT_EQ(cells(s.w), picture);
}

TEST_F(Reduction, OpaqueWhiteStaysOpaqueWithWhiteTransparent) {
    // A white disc on nothing, as a logo comes: after Save nothing of it is a hole.
    QImage logo(32, 32, QImage::Format_ARGB32);
    logo.fill(qRgba(0, 0, 0, 0));
    // The disc takes the pixels less than 10 from (16, 16): at y = 16, x = 25 gives 81 and is
    // white, x = 26 gives 100 and stays clear.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 100)
                logo.setPixel(x, y, qRgba(255, 255, 255, 255));
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(path, "PNG"));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    // Compared both ways: a hole inside the disc fails, and so does an opaque pixel outside it.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(s.w.ImIcon->icon().transparentAt(x, y), qAlpha(logo.pixel(x, y)) == 0)
                << x << ", " << y;
}

// White and red on nothing: opened while white is the transparent colour, its white would have
// to become another colour, since an opaque white cell would be a hole.
QImage whiteAndRedOnNothing() {
    QImage logo(32, 32, QImage::Format_ARGB32);
    logo.fill(qRgba(0, 0, 0, 0));
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x)
            logo.setPixel(x, y, x < 16 ? qRgba(255, 255, 255, 255) : qRgba(255, 0, 0, 255));
    return logo;
}

// Opening replaces the drawing without an undo step, so a picture may bring its transparent
// colour: its whites stay white, and what was see-through is the new transparent colour.
TEST_F(Reduction, APictureThatNeedsTheTransparentColourBringsAnother) {
    const QImage logo = whiteAndRedOnNothing();
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(path, "PNG"));
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "named at start" : "opened");
        std::optional<ScriptedWindow> started;
        if (atStart)
            started.emplace(QStringList{"iconedit", path});
        else
            started.emplace();
        ScriptedWindow& s = *started;
        if (!atStart) {
            s.dialogs->answer = path;
            s.w.BuOpenClick();
        }
        EXPECT_EQ(s.w.TransColor, clBlack);
        EXPECT_EQ(s.w.STransparent->brushColor(), clBlack) << "the swatch shows it";
        EXPECT_EQ(s.dialogs->reductionAsked, 0) << "table colours: nothing to choose";
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = logo.pixel(x, y);
                EXPECT_EQ(s.w.ImIcon->icon().transparentAt(x, y), qAlpha(p) == 0) << x << "," << y;
                if (qAlpha(p) != 0) {
                    EXPECT_EQ(toQRgb(cellOf(s.w, x, y)), p | 0xFF000000u) << x << "," << y;
                }
            }
    }
}

// Where the way of reducing is asked, the question says why the colour changes, and a cancel
// keeps it; a drop, an undo step, keeps the transparent colour the drawing before it has.
TEST_F(Reduction, TheQuestionNamesTheNewTransparentColourAndADropKeepsIt) {
    QImage picture = gradient().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, y < 4 ? qRgba(0, 0, 0, 0) : qRgba(255, 255, 255, 255));
    const QString path = dir.filePath(QStringLiteral("fading.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    const Color brought = colour::transparentColourFor(picture, clWhite);
    ASSERT_NE(brought, clWhite);

    ScriptedWindow s;
    s.dialogs->reductionCancelled = true;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    EXPECT_EQ(s.dialogs->reductionAsked, 1);
    EXPECT_TRUE(s.dialogs->reductionNote.contains(accessibility::colorName(brought)))
        << s.dialogs->reductionNote.toStdString();
    EXPECT_EQ(s.w.TransColor, clWhite) << "cancelled: nothing changes";

    s.dialogs->reductionCancelled = false;
    s.w.BuOpenClick();
    EXPECT_EQ(s.w.TransColor, brought);
    EXPECT_EQ(cells(s.w), colour::paletteCells(picture, brought));

    s.w.setTransparentColor(clWhite);
    s.w.openDroppedFile(path);
    EXPECT_EQ(s.dialogs->reductionNote, QString()) << "a drop says nothing of it";
    EXPECT_EQ(s.w.TransColor, clWhite);
    EXPECT_EQ(cells(s.w), colour::paletteCells(picture, clWhite));
}

} // namespace
