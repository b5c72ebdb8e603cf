// The menu of sizes makes other depths: a 32-bit image of any drawable size from the nearest drawn
// image, and a size's 16-colour image from its full-colour one; each shown, drawn and saved.
#include "colour/full_colour_size.h"
#include "formats/ico_dib.h"
#include "formats/ico_full_colour.h"
#include "full_colour_support.h"
#include "icon/full_colour_sheet.h"
#include "icon/icon_family.h"
#include "icon/made_depths.h"
#include "icon/preview.h"
#include "linear_average.h"
#include "stored_images.h"
#include "striped_drawing.h"
#include "widgets/image_view.h"
#include "widgets/size_strip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

using namespace surface;
using namespace app_test;
using desktop::OtherDepthsAnswer;

namespace {

// The window's full-colour image of a side as it would be saved now, if it has one.
std::optional<icon::FullColourIcon> fullIconOfSide(const window::TZumbel& w, int side) {
    for (icon::FullColourIcon& f : w.fullIconsNow())
        if (f.side == side)
            return std::move(f);
    return std::nullopt;
}

// Chooses the menu's entry of that text when it pops up, if it can be chosen; keeps the entries.
struct MenuChoice {
    // The hook holds a pointer to this object, so the choice has to stay where it is, and alive,
    // for as long as the window may pop up a menu. Making it chooses nothing yet; that happens
    // inside the next showSizeMenu.
    MenuChoice(window::TZumbel& w, QString text) : choose(std::move(text)) {
        w.popUpMenu = [this](QMenu& menu, const QPoint&) {
            entries.clear();
            // The entries are noted before one is triggered, so enabled() tells how the menu stood
            // when it popped up, not after the choice took effect.
            for (QAction* a : menu.actions())
                if (!a->isSeparator())
                    entries.emplace_back(a->text(), a->isEnabled());
            // The text has to match exactly. A greyed or absent entry is passed over, and the menu
            // then closes as if the user had chosen nothing.
            for (QAction* a : menu.actions())
                if (a->text() == choose && a->isEnabled())
                    a->trigger();
        };
    }
    // False for a greyed entry and for an absent one alike; listed() tells the two apart.
    bool enabled(const QString& text) const {
        for (const auto& [t, on] : entries)
            if (t == text)
                return on;
        return false;
    }
    bool listed(const QString& text) const {
        for (const auto& [t, on] : entries)
            if (t == text)
                return true;
        return false;
    }
    // Read afresh at each pop-up, so a test can set another text and go on with the same hook.
    QString choose;
    std::vector<std::pair<QString, bool>> entries;
};

QImage gridCells(const window::TZumbel& w) {
    return icon::fullColourCells(w.Image1->raster(), w.layout());
}

} // namespace

TEST(MadeDepthsWindow, TheMenuAddsAThirtyTwoBitSizeMadeFromTheNearestAndSaveWritesIt) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = softFamilyByPillow(d, QStringLiteral("16,32,48"));
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    const QImage source32 = pillowPixels(path, 32);
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    // entryOf gives the strip's index for a side and a depth, or -1 when there is none.
    ASSERT_EQ(entryOf(s.w, 24, 32), -1);

    MenuChoice menu(s.w, QStringLiteral("Add 24 × 24, 32 Bits"));
    // The entry is chosen while the menu pops up, so the new size is already there when this
    // returns.
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_FALSE(menu.enabled(QStringLiteral("Add 32 × 32, 32 Bits"))); // the file has one
    EXPECT_TRUE(menu.enabled(QStringLiteral("Add 64 × 64, 32 Bits")));
    // On the grid and ringed in the strip, drawn at its own depth.
    const int entry = entryOf(s.w, 24, 32);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(s.w.Strip->selected(), entry);
    EXPECT_EQ(s.w.chosenSide(), 24);
    ASSERT_TRUE(s.w.Image1->raster().isFullColour());
    // 24 is as near to 16 as to 32: the larger gives it, area-averaged in linear light.
    const QImage made = gridCells(s.w);
    ASSERT_EQ(made.size(), QSize(24, 24));
    // Counts the partly transparent pixels, so that the comparison is known to have covered soft
    // edges and not just opaque and empty areas.
    int soft = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const test_support::Averaged want =
                test_support::areaAverage(source32, QSize(24, 24), x, y);
            const QRgb is = made.pixel(x, y);
            ASSERT_NEAR(qAlpha(is), want.a, 1) << x << "," << y;
            soft += qAlpha(is) > 0 && qAlpha(is) < 255;
            // A fully transparent pixel shows no colour, so only its alpha is compared.
            if (qAlpha(is) > 0) {
                ASSERT_NEAR(qRed(is), want.r, 1) << x << "," << y;
                ASSERT_NEAR(qGreen(is), want.g, 1) << x << "," << y;
                ASSERT_NEAR(qBlue(is), want.b, 1) << x << "," << y;
            }
        }
    EXPECT_GT(soft, 10);
    // The same text is still set to be chosen, but the entry is now greyed, so this pop-up only
    // refreshes the noted entries.
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_FALSE(menu.enabled(QStringLiteral("Add 24 × 24, 32 Bits")));

    // Drawn on and saved: 32-bit BGRA with its AND mask beside the others, which stay as read.
    s.dialogs->colourAnswer = QColor::fromRgba(qRgba(250, 10, 20, 77));
    s.w.SaLMBMouseDown();
    penClickIn(s.w, 3, 4);
    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.isEmpty());
    ASSERT_EQ(after.size(), 4u);
    // Images are saved smallest first: the new 24 takes index 1 and moves the old 32 and 48 from 1
    // and 2 to 2 and 3.
    EXPECT_EQ(after[0], original[0]);
    EXPECT_EQ(after[2], original[1]);
    EXPECT_EQ(after[3], original[2]);
    EXPECT_EQ(after[1].side, 24);
    // Byte 14 of the bitmap header holds the bits per pixel in two bytes; the mask cuts off the
    // two bytes of the compression field read along with them.
    EXPECT_EQ(le32(after[1].data, 14) & 0xFFFF, 32u);
    // Pillow reads the file here, so the check does not lean on the program's own decoder.
    const QImage back = pillowPixels(saved, 24);
    ASSERT_FALSE(back.isNull());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Only the cell the pen touched may differ from the image as it was made.
            const QRgb want = x == 3 && y == 4 ? qRgba(250, 10, 20, 77) : made.pixel(x, y);
            ASSERT_EQ(qAlpha(back.pixel(x, y)), qAlpha(want)) << x << "," << y;
            if (qAlpha(want) > 0) {
                ASSERT_EQ(back.pixel(x, y), want) << x << "," << y;
            }
        }
    // The AND mask: a pixel of alpha below 128 is transparent there.
    const QImage mask = formats::decodeIcoImagePixels(after[1].data);
    EXPECT_EQ(qAlpha(mask.pixel(3, 4)), 77);
}

TEST(MadeDepthsWindow, AddingAThirtyTwoBitSizeIsOneStepUndone) {
    QTemporaryDir dir;
    const QString path = softFamilyByPillow(QDir(dir.path()), QStringLiteral("16,32"));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    const int before = s.w.Strip->count();
    MenuChoice menu(s.w, QStringLiteral("Add 64 × 64, 32 Bits"));
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_EQ(s.w.Strip->count(), before + 1);
    EXPECT_EQ(s.w.chosenSide(), 64);
    EXPECT_TRUE(s.w.hasUnsavedChanges());
    // The grid draws no 16-colour 64 × 64: none is made from it.
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_TRUE(menu.listed(QStringLiteral("Make 16 Colours from This Size")));
    EXPECT_FALSE(menu.enabled(QStringLiteral("Make 16 Colours from This Size")));
    // The pop-up above still carried the choice of adding 64 × 64; an unchanged count shows that
    // the size was not added a second time.
    EXPECT_EQ(s.w.Strip->count(), before + 1);
    s.w.BuUndoClick();
    EXPECT_EQ(s.w.Strip->count(), before);
    EXPECT_EQ(entryOf(s.w, 64, 32), -1);
    // Undoing also has to bring the window back to its unchanged state, or closing it would ask
    // about a size that is no longer there.
    EXPECT_FALSE(s.w.hasUnsavedChanges());
}

TEST(MadeDepthsWindow, TheMenuMakesASizesSixteenColourImageFromItsFullColourOne) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = softFamilyByPillow(d, QStringLiteral("16,32,48"));
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    const int full32 = entryOf(s.w, 32, 32);
    ASSERT_GE(full32, 0);
    // A strip entry does not hold pixels: its `full` is an index into the list of full-colour
    // images. The picture is taken now, before the reduction, to work out the expected result
    // from.
    const QImage pixels =
        s.w.fullIconsNow()[std::size_t(*s.w.sizeEntries()[std::size_t(full32)].full)].pixels;

    // Cancelled, the reduction changes nothing.
    MenuChoice menu(s.w, QStringLiteral("Make 16 Colours from 32 × 32, 32 bits"));
    s.dialogs->reductionCancelled = true;
    s.w.showSizeMenu(std::size_t(full32), {});
    // The question was put and declined, which is different from the entry not having been chosen
    // at all.
    EXPECT_EQ(s.dialogs->reductionAsked, 1);
    EXPECT_EQ(entryOf(s.w, 32, 4), -1);
    EXPECT_FALSE(s.w.hasUnsavedChanges());

    s.dialogs->reductionCancelled = false;
    s.dialogs->reductionAnswer = 2; // error diffusion
    // The index from before is still good, as the cancelled attempt left the strip alone.
    s.w.showSizeMenu(std::size_t(full32), {});
    const int sixteen = entryOf(s.w, 32, 4);
    ASSERT_GE(sixteen, 0);
    EXPECT_EQ(s.w.Strip->selected(), sixteen);
    EXPECT_FALSE(s.w.Image1->raster().isFullColour());
    // Reduced from the same pixels with the same dithering as the answer above, so every visible
    // cell must agree exactly and no tolerance is needed.
    const surface::IconImage want =
        icon::sixteenColoursOf(pixels, s.w.TransColor, colour::Dither::Diffusion);
    const surface::IconImage shown =
        icon::iconOfCells(s.w.Image1->raster(), s.w.TransColor, s.w.layout());
    // Alpha is cut at 128: 127 becomes a transparent cell and 128 an opaque one. The colour under
    // a transparent cell is not compared.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(shown.transparentAt(x, y), qAlpha(pixels.pixel(x, y)) < 128) << x << "," << y;
            if (!want.transparentAt(x, y)) {
                ASSERT_EQ(shown.colorAt(x, y), want.colorAt(x, y)) << x << "," << y;
            }
        }
    // The 16 × 16 has no full-colour 32 to be made from: the entry is there but cannot be chosen.
    s.w.showSizeMenu(std::size_t(sixteen), {});
    EXPECT_TRUE(menu.listed(QStringLiteral("Make 16 Colours from This Size")));
    EXPECT_FALSE(menu.enabled(QStringLiteral("Make 16 Colours from This Size")));

    // Saved beside the 32-bit images, which stay byte for byte, without a question.
    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.isEmpty());
    ASSERT_EQ(after.size(), 4u);
    std::vector<FileImage> deep;
    // Picks out the uncompressed 32-bit bitmaps. Their four bytes at 14 read as 32: bits per pixel
    // in the low half, and in the high half the start of the compression field, zero. A PNG has
    // the letters "DR" of its IHDR chunk at 14 and does not match.
    for (const FileImage& f : after)
        if (le32(f.data, 14) >> 16 == 0 && (le32(f.data, 14) & 0xFFFF) == 32)
            deep.push_back(f);
    // Compared as whole lists, so the order of the three images counts as well as their bytes.
    EXPECT_EQ(deep, original);
    // Read back from the file, so this checks what was written and not what the window still
    // holds.
    const icon::IconFamily back = icon::readIcoFamily(fileBytes(saved));
    const auto four = std::find_if(back.members.begin(), back.members.end(),
                                   [](const icon::IconMember& m) { return m.depth == 4; });
    ASSERT_NE(four, back.members.end());
    EXPECT_EQ(four->width, 32);
    const surface::IconImage written = icon::decodeMember(*four);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(written.transparentAt(x, y), want.transparentAt(x, y)) << x << "," << y;
            if (!want.transparentAt(x, y)) {
                ASSERT_EQ(written.colorAt(x, y), want.colorAt(x, y)) << x << "," << y;
            }
        }
    // Undone, the 16-colour image goes.
    s.w.BuUndoClick();
    EXPECT_EQ(entryOf(s.w, 32, 4), -1);
}

TEST(MadeDepthsWindow, ASizeIsReplacedByAPictureChosenAndTheLargestBecomesAPng) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = softFamilyByPillow(d, QStringLiteral("16,32,48"));
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    const QString big = d.filePath(QStringLiteral("big.png"));
    const QImage picture = test_support::softPicture(256, 256);
    ASSERT_TRUE(picture.save(big));
    const QString small = d.filePath(QStringLiteral("small.png"));
    const QImage picture96 = test_support::softPicture(96, 96);
    ASSERT_TRUE(picture96.save(small));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    // The file has no 256, so this one is enlarged from a smaller image and is marked Enlarged
    // until a picture replaces it.
    s.w.addSize(256);
    const int large = entryOf(s.w, 256, 32);
    ASSERT_GE(large, 0);

    // Cancelled, nothing changes.
    MenuChoice menu(s.w, QStringLiteral("Replace 256 × 256, 32 bits by a Picture…"));
    // No file name stands for a file dialogue that was cancelled.
    s.dialogs->answer = std::nullopt;
    s.w.showSizeMenu(std::size_t(large), {});
    ASSERT_EQ(entryOf(s.w, 256, 32), large);
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(large)].kind, icon::SizeEntry::Kind::Enlarged);

    s.dialogs->answer = big;
    s.w.showSizeMenu(std::size_t(large), {});
    // Looked up again, as the entry was replaced and an index from before the change should not be
    // relied on.
    const int png = entryOf(s.w, 256, 32);
    ASSERT_GE(png, 0);
    // Once replaced, the entry counts as an image held in its own right, no longer as one derived
    // from another size.
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(png)].kind, icon::SizeEntry::Kind::Kept);
    EXPECT_TRUE(s.w.sizeEntries()[std::size_t(png)].png);

    // The 32-bit 48 takes the smaller picture at its side, as every size shows a picture.
    const int deep48 = entryOf(s.w, 48, 32);
    ASSERT_GE(deep48, 0);
    // The hook is still in place; only the text it looks for changes.
    menu.choose = QStringLiteral("Replace 48 × 48, 32 bits by a Picture…");
    s.dialogs->answer = small;
    s.w.showSizeMenu(std::size_t(deep48), {});
    const std::optional<icon::FullColourIcon> f48 = fullIconOfSide(s.w, 48);
    ASSERT_TRUE(f48);
    EXPECT_TRUE(f48->changed);
    // The 96 × 96 picture is brought to 48 first and normalised after that; the same two steps in
    // the same order give exactly equal pixels.
    EXPECT_EQ(f48->pixels, icon::normalisedPixels(colour::fullColourOfSide(picture96, 48)));

    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.isEmpty());
    ASSERT_EQ(after.size(), 4u);
    // The untouched 16 and 32 keep their bytes. The 48 at index 2 was replaced, so its pixels are
    // compared further down instead.
    EXPECT_EQ(after[0], original[0]);
    EXPECT_EQ(after[1], original[1]);
    EXPECT_EQ(after[3].side, 256);
    ASSERT_TRUE(after[3].data.startsWith("\x89PNG"));
    // QImage treats pictures of different formats as unequal, so both sides are converted to the
    // same one first.
    EXPECT_EQ(QImage::fromData(after[3].data).convertToFormat(QImage::Format_ARGB32),
              icon::normalisedPixels(picture).convertToFormat(QImage::Format_ARGB32));
    const QImage back48 = pillowPixels(saved, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (qAlpha(f48->pixels.pixel(x, y)) > 0) {
                ASSERT_EQ(back48.pixel(x, y), f48->pixels.pixel(x, y)) << x << "," << y;
            }
    // Undone, the 48 has its old picture again.
    s.w.BuUndoClick();
    const std::optional<icon::FullColourIcon> u48 = fullIconOfSide(s.w, 48);
    ASSERT_TRUE(u48);
    EXPECT_FALSE(u48->changed);
}

// A family of soft 16, 32 and 48 written by Pillow, open, with a 256 enlarged from its 32 (entry
// `large` of the strip).
struct FamilyWithLarge {
    // The order of the members matters: each is built from those above it, and the window,
    // declared after the directory, is destroyed before the directory is deleted.
    QTemporaryDir dir;
    QDir d{dir.path()};
    QString path = softFamilyByPillow(d, QStringLiteral("16,32,48"));
    std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    ScriptedWindow s;
    int large = -1;
    FamilyWithLarge() {
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        s.w.addSize(256);
        // Stays -1 if the enlarged size did not come about; a constructor cannot use ASSERT, so it
        // is for the test to check.
        large = entryOf(s.w, 256, 32);
    }
};

TEST(MadeDepthsWindow, ADrawingReplacingTheLargestIsDrawnAtItsSide) {
    FamilyWithLarge f;
    ScriptedWindow& s = f.s;
    const QDir& d = f.d;
    const int large = f.large;
    ASSERT_GE(large, 0);
    const QString drawing = d.filePath(QStringLiteral("stripes.svg"));
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(test_support::stripedDrawing());
    // Closed before the window opens the file, so that all of the drawing is on disk by then.
    file.close();
    MenuChoice menu(s.w, QStringLiteral("Replace 256 × 256, 32 bits by a Picture…"));
    s.dialogs->answer = drawing;
    s.w.showSizeMenu(std::size_t(large), {});
    const std::vector<FileImage> after =
        fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
    ASSERT_EQ(after.size(), 4u);
    ASSERT_TRUE(after[3].data.startsWith("\x89PNG"));
    const QImage back = QImage::fromData(after[3].data).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(256, 256));
    // Stripes 4 pixels wide, as drawn at 256: enlarged from 32 they would be grey blocks.
    for (const int y : {0, 100, 255})
        EXPECT_TRUE(test_support::showsStripes(back, y)) << y;
}

TEST(MadeDepthsWindow, ASizeIsReplacedByThePastedPicture) {
    FamilyWithLarge f;
    ScriptedWindow& s = f.s;
    const QDir& d = f.d;
    const int large = f.large;
    const std::vector<FileImage>& original = f.original;
    ASSERT_GE(large, 0);
    const QString pasteLarge = QStringLiteral("Replace 256 × 256, 32 bits by the Pasted Picture");

    // With no picture to paste, the entry is there but cannot be chosen.
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    MenuChoice menu(s.w, pasteLarge);
    s.w.showSizeMenu(std::size_t(large), {});
    // enabled() alone would also be false if the entry were missing, so its presence is settled
    // first.
    ASSERT_TRUE(menu.listed(pasteLarge));
    EXPECT_FALSE(menu.enabled(pasteLarge));
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(large)].kind, icon::SizeEntry::Kind::Enlarged);

    const QImage picture = test_support::softPicture(256, 256);
    QGuiApplication::clipboard()->setImage(picture);
    // The same choice as before now goes through, because the clipboard holds a picture when the
    // menu pops up.
    s.w.showSizeMenu(std::size_t(large), {});
    // Noted at the pop-up, before the paste was carried out.
    EXPECT_TRUE(menu.enabled(pasteLarge));
    const int png = entryOf(s.w, 256, 32);
    ASSERT_GE(png, 0);
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(png)].kind, icon::SizeEntry::Kind::Kept);

    // A full-colour image not on the grid takes it at its side.
    const QImage picture96 = test_support::softPicture(96, 96);
    QGuiApplication::clipboard()->setImage(picture96);
    menu.choose = QStringLiteral("Replace 48 × 48, 32 bits by the Pasted Picture");
    // The index is asked for at the moment of use, after the paste into the 256 has changed the
    // strip.
    s.w.showSizeMenu(std::size_t(entryOf(s.w, 48, 32)), {});
    const std::optional<icon::FullColourIcon> f48 = fullIconOfSide(s.w, 48);
    ASSERT_TRUE(f48);
    EXPECT_TRUE(f48->changed);
    EXPECT_EQ(f48->pixels, icon::normalisedPixels(colour::fullColourOfSide(picture96, 48)));

    const std::vector<FileImage> after =
        fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], original[0]);
    EXPECT_EQ(after[1], original[1]);
    ASSERT_TRUE(after[3].data.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(after[3].data).convertToFormat(QImage::Format_ARGB32),
              icon::normalisedPixels(picture).convertToFormat(QImage::Format_ARGB32));
    // Each paste was a step: undone twice, the file is as it was with its enlarged 256.
    s.w.BuUndoClick();
    s.w.BuUndoClick();
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(large)].kind, icon::SizeEntry::Kind::Enlarged);
    const std::vector<icon::FullColourIcon> undone = s.w.fullIconsNow();
    for (const icon::FullColourIcon& f : undone)
        EXPECT_FALSE(f.changed) << f.side;
}

TEST(MadeDepthsWindow, APastedPictureBeyondTheLimitIsRefusedAndChangesNothing) {
    FamilyWithLarge f;
    ScriptedWindow& s = f.s;
    const int large = f.large;
    // One bit a pixel keeps the test small.
    QImage huge(8193, 8192, QImage::Format_Mono);
    huge.fill(0);
    QGuiApplication::clipboard()->setImage(huge);
    // Set up before the menu pops up, so that the refusal, which comes during showSizeMenu, is
    // caught.
    ReportRecorder recorder(*s.dialogs);
    MenuChoice menu(s.w, QStringLiteral("Replace 256 × 256, 32 bits by the Pasted Picture"));
    s.w.showSizeMenu(std::size_t(large), {});
    // The whole list is compared, so a second report would fail the test as much as a different
    // text.
    EXPECT_EQ(recorder.reports,
              QStringList{QStringLiteral(
                  "Icon Editor | Picture is too large: the limit is 64 megapixels.")});
    EXPECT_EQ(s.w.sizeEntries()[std::size_t(large)].kind, icon::SizeEntry::Kind::Enlarged);
    // The clipboard belongs to the whole application, so the huge picture would otherwise stay
    // there for the tests that follow.
    QGuiApplication::clipboard()->clear();
}

TEST(MadeDepthsWindow, ASixteenColourSizeTakesAPictureOnTheGridAsAPasteDoes) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage mono(16, 16, QImage::Format_ARGB32);
    mono.fill(qRgb(0, 0, 0));
    // The order here is the order the checks on the saved file count on: the drawn 16, the
    // 2-colour 16, then the 32.
    const QString path =
        test_support::writeIcon(d, QStringLiteral("family.ico"),
                                {test_support::sixteen(16, clNavy),
                                 formats::storedDib1(mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}),
                                 test_support::sixteen(32, clTeal)});
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(qRgb(250, 0, 0));
    // One fully transparent corner, to show that transparency survives the paste as well as
    // colour.
    red.setPixel(0, 0, 0);
    QGuiApplication::clipboard()->setImage(red);

    // The 2-colour image kept beside the drawn 16 is no size of its own to replace.
    const QString replaceKept = QStringLiteral("Replace This Size by the Pasted Picture");
    MenuChoice menu(s.w, replaceKept);
    s.w.showSizeMenu(std::size_t(entryOf(s.w, 16, 1)), {});
    EXPECT_TRUE(menu.listed(replaceKept));
    EXPECT_FALSE(menu.enabled(replaceKept));

    // The drawn 16 comes on the grid and takes the picture, reduced as the user chooses.
    menu.choose = QStringLiteral("Replace 16 × 16, 4 bits by the Pasted Picture");
    s.w.showSizeMenu(std::size_t(entryOf(s.w, 16, 4)), {});
    EXPECT_TRUE(menu.enabled(menu.choose));
    // The picture is in full colour and this size has 16 colours, so the reduction is asked about,
    // once.
    EXPECT_EQ(s.dialogs->reductionAsked, 1);
    EXPECT_EQ(s.w.chosenSide(), 16);
    // 250, 0, 0 is not in the palette and lands on its red; the clear corner becomes the colour
    // that stands for transparency on the grid.
    EXPECT_EQ(cellIn(s.w, 5, 5), clRed);
    EXPECT_EQ(cellIn(s.w, 0, 0), s.w.TransColor);
    // The 2-colour 16 is another depth of the size just changed, so saving raises the question;
    // with Keep all three images are written.
    s.dialogs->otherDepthsAnswer = OtherDepthsAnswer::Keep;
    const std::vector<FileImage> after =
        fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
    ASSERT_EQ(after.size(), 3u);
    const IconImage back = formats::decodeIcoDib(after[0].data);
    EXPECT_EQ(back.colorAt(5, 5), clRed);
    EXPECT_TRUE(back.transparentAt(0, 0));
    // The other two images, the 2-colour one of the same size included, are written back byte for
    // byte.
    EXPECT_EQ(after[1], original[1]);
    EXPECT_EQ(after[2], original[2]);
    // One step: undone, the 16 is navy again.
    s.w.BuUndoClick();
    EXPECT_EQ(cellIn(s.w, 5, 5), clNavy);
    QGuiApplication::clipboard()->clear();
}
