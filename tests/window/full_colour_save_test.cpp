// Saving keeps every image at its own depth: a changed full-colour image is written at its depth,
// every other image byte for byte, and where other depths of a changed size would show the old
// picture the user decides what becomes of them.
#include "colour/own_palette.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "full_colour_support.h"
#include "icon/clipboard_image.h"
#include "icon/icon_family.h"
#include "stored_images.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace surface;
using namespace app_test;
using desktop::OtherDepthsAnswer;
using test_support::writeIcon;

using test_support::sixteen;

namespace {

// The arguments run red, green, blue, alpha, so this is a green of alpha 90. A partial alpha is
// the point: it shows that Save keeps it exactly and does not round it to opaque or transparent.
constexpr Color kSeeThrough = argb(10, 200, 30, 90);

// The scripted dialog needs its answer before the handler runs, so the order of the two lines
// matters. The colour chosen here is the one a later penClickIn paints with.
void chooseColour(ScriptedWindow& s, Color colour) {
    s.dialogs->colourAnswer = QColor::fromRgba(toArgb(colour));
    s.w.SaLMBMouseDown();
}

// A soft picture of `side` pixels, alpha falling off towards its edges.
QImage softPicture(int side) {
    QImage p(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distance to the nearest border, so alpha goes 0, 60, 120, 180, 240 and then stays
            // 255 from the fifth pixel inwards. The red and green ramps stay within 0 to 255 for
            // sides up to 36; qRgba would wrap larger values.
            const int edge = std::min({x, y, side - 1 - x, side - 1 - y});
            p.setPixel(x, y, qRgba(40 + x * 6, 250 - y * 5, 90, std::min(255, edge * 60)));
        }
    return p;
}

// A 16-colour icon of one colour.
int bitsOf(const QByteArray& image) {
    // A PNG counts as 32 bits whatever its header says. Otherwise the bit count is the 16-bit
    // field at offset 14 of the bitmap header; le32 reads two bytes too many, and the mask drops
    // them.
    return image.startsWith("\x89PNG") ? 32 : int(le32(image, 14) & 0xFFFF);
}

} // namespace

TEST(FullColourSave, OneCellOfAPillowFamilysThirtyTwoBitImageChangesAndNothingElse) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = softFamilyByPillow(d, QStringLiteral("16,32,48"));
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    ASSERT_EQ(original.size(), 3u);
    // Taken before the edit, through a reader other than the program's own, so the comparison
    // below does not rest on the code under test.
    const QImage before = pillowPixels(path, 32);
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.Strip->chosen(entryOf(s.w, 32, 32));
    ASSERT_TRUE(s.w.Image1->raster().isFullColour());
    // Choosing a size only changes what is shown; it must not count as an edit.
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    chooseColour(s, kSeeThrough);
    penClickIn(s.w, 5, 7);
    EXPECT_TRUE(s.w.hasUnsavedChanges());
    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    // Each size has a single depth here, so no image is left showing an old picture and there is
    // nothing to ask.
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.isEmpty());
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    ASSERT_EQ(after.size(), 3u);
    // The family is 16, 32, 48, so indices 0 and 2 are the neighbours of the edited image and must
    // come back whole.
    EXPECT_EQ(after[0], original[0]);
    EXPECT_EQ(after[2], original[2]);
    EXPECT_EQ(bitsOf(after[1].data), 32);
    // Pillow reads the changed pixel back, and every other pixel as it was, alpha too (one of
    // alpha 0 is transparent black in the file, as Windows draws it).
    const QImage back = pillowPixels(saved, 32);
    ASSERT_FALSE(back.isNull());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb was = before.pixel(x, y), is = back.pixel(x, y);
            if (x == 5 && y == 7) {
                EXPECT_EQ(is, toArgb(kSeeThrough));
                continue;
            }
            // Alpha has to match everywhere, but colour only where alpha is above 0, since a fully
            // transparent pixel loses its colour in the file.
            ASSERT_EQ(qAlpha(is), qAlpha(was)) << x << "," << y;
            if (qAlpha(was) > 0) {
                ASSERT_EQ(is, was) << x << "," << y;
            }
        }
    // Saved untouched again: the same bytes.
    EXPECT_EQ(fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("again.ico")))), after);
}

TEST(FullColourSave, EveryDepthIsWrittenAtItsOwnDepth) {
    struct Case {
        const char* name;
        int depth;
        bool png;
    };
    const Case cases[] = {
        {"8 bits", 8, false}, {"24 bits", 24, false}, {"32 bits", 32, false}, {"PNG", 32, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir d(dir.path());
        // Depths below 32 bits get no partial alpha, so the loop below makes each pixel either
        // clear or opaque at a threshold of 128: two pixels from the border alpha is 120 and
        // becomes 0, three pixels in it is 180 and becomes 255.
        QImage picture = softPicture(16);
        if (c.depth < 32)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    picture.setPixel(x, y,
                                     qAlpha(picture.pixel(x, y)) < 128
                                         ? 0u
                                         : (picture.pixel(x, y) | 0xFF000000u));
        // PNG is tested first because its case also has depth 32 and would otherwise be stored as
        // a plain 32-bit bitmap.
        const formats::StoredIcoImage deep =
            c.png           ? formats::storedPng(picture)
            : c.depth == 8  ? formats::storedDib8(colour::withOwnPalette(picture))
            : c.depth == 24 ? formats::storedDib24(picture)
                            : formats::storedDib32(picture);
        const QString path = writeIcon(d, "family.ico", {deep, sixteen(32, clTeal)});
        const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
        ScriptedWindow s;
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        const int entry = entryOf(s.w, 16, c.depth);
        // The entry is used as an index after the save, so a failed lookup has to stop the test
        // here.
        ASSERT_GE(entry, 0);
        s.w.Strip->chosen(entry);
        ASSERT_TRUE(s.w.Image1->raster().isFullColour());
        // The expected pixels come from the stored image, not from the picture, so whatever
        // storing it at this depth changed is already included.
        const QImage shown = formats::decodeIcoImagePixels(original[0].data);
        // The colour dialog offers alpha for a 32-bit image only.
        chooseColour(s, argb(250, 10, 10, 255));
        EXPECT_EQ(s.dialogs->colourWithAlpha, c.depth == 32);
        penClickIn(s.w, 8, 8);
        const QString saved = d.filePath(QStringLiteral("saved.ico"));
        const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[1], original[1]);
        // bitsOf gives 32 for both a PNG and a 32-bit bitmap, so the signature is checked
        // separately to show that the encoding was kept.
        EXPECT_EQ(after[0].data.startsWith("\x89PNG"), c.png);
        EXPECT_EQ(bitsOf(after[0].data), c.depth);
        const QImage back = formats::decodeIcoImagePixels(after[0].data);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = x == 8 && y == 8 ? qRgb(250, 10, 10) : shown.pixel(x, y);
                ASSERT_EQ(fromArgb(back.pixel(x, y)), fromArgb(expected)) << x << "," << y;
            }
        // The strip shows what Save wrote.
        const std::vector<icon::SizeEntry> entries = s.w.sizeEntries();
        // The index dates from before the save, so this also relies on Save leaving the order of
        // the entries alone.
        EXPECT_EQ(icon::entryPicture(s.w.editedFamily(), entries[std::size_t(entry)])
                      .convertToFormat(QImage::Format_ARGB32)
                      .pixel(8, 8),
                  qRgb(250, 10, 10));
    }
}

TEST(FullColourSave, OtherDepthsOfAChangedSizeAreUpdatedKeptOrLeftOutAsTheUserSays) {
    struct Case {
        OtherDepthsAnswer answer;
        std::size_t images; // 0: nothing saved
    };
    // The file starts with three images: leaving out drops the stale one, keeping and updating
    // retain all three, and cancelling writes nothing.
    const Case cases[] = {{OtherDepthsAnswer::LeaveOut, 2},
                          {OtherDepthsAnswer::Keep, 3},
                          {OtherDepthsAnswer::Update, 3},
                          {OtherDepthsAnswer::Cancel, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        QTemporaryDir dir;
        const QDir d(dir.path());
        // The order matters below: index 0 is the 16-colour image that goes stale, and the last
        // one is of another size and must never change.
        const QString path = writeIcon(
            d, "family.ico",
            {sixteen(16, clNavy), formats::storedDib32(softPicture(16)), sixteen(32, clTeal)});
        const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
        ScriptedWindow s;
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        s.w.Strip->chosen(entryOf(s.w, 16, 32));
        chooseColour(s, argb(255, 0, 0, 255));
        penClickIn(s.w, 8, 8);
        s.dialogs->otherDepthsAnswer = c.answer;
        const QString saved = d.filePath(QStringLiteral("saved.ico"));
        const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
        ASSERT_EQ(s.dialogs->otherDepthsAsked.size(), 1);
        EXPECT_EQ(s.dialogs->otherDepthsAsked.front(),
                  QStringLiteral("The 16 × 16 at 16 colours still shows the old picture.\n"
                                 "Update them from the changed one, keep them as they are, or "
                                 "leave them out?"));
        ASSERT_EQ(after.size(), c.images);
        // After a cancel the list is empty, and calling back() on it would be undefined.
        if (c.images == 0)
            continue;
        EXPECT_EQ(after.back(), original.back());
        // Searched by size and depth instead of by index, because with LeaveOut the image is gone
        // and another takes its place.
        const auto sixteenColours = [&]() -> std::optional<FileImage> {
            for (const FileImage& image : after)
                if (image.side == 16 && bitsOf(image.data) == 4)
                    return image;
            return std::nullopt;
        }();
        switch (c.answer) {
        case OtherDepthsAnswer::LeaveOut:
            EXPECT_FALSE(sixteenColours);
            break;
        case OtherDepthsAnswer::Keep:
            ASSERT_TRUE(sixteenColours);
            EXPECT_EQ(*sixteenColours, original[0]);
            break;
        // Only Update gets here, as Cancel has already left the loop body.
        default: {
            ASSERT_TRUE(sixteenColours);
            // Reduced from the changed one: the red cell red, a see-through edge transparent.
            const icon::IconFamily family = icon::readIcoFamily(fileBytes(saved));
            const IconImage reduced = icon::decodeMember(family.members[0]);
            // Pure red is itself one of the 16 colours, so reducing keeps it exact. In the soft
            // picture (0, 0) has alpha 0 and (5, 5) has 255, which gives one clear and one opaque
            // pixel to check.
            EXPECT_EQ(reduced.colorAt(8, 8), clRed);
            EXPECT_TRUE(reduced.transparentAt(0, 0));
            EXPECT_FALSE(reduced.transparentAt(5, 5));
            // Undo brings the old picture back.
            s.w.BuUndoClick();
            // Two steps are needed to take back both the update made by Save and the pen click.
            s.w.BuUndoClick();
            s.dialogs->otherDepthsAsked.clear();
            EXPECT_EQ(fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("undone.ico")))),
                      original);
        }
        }
    }
}

TEST(FullColourSave, ADeeperImageLeftStaleIsNamedAsTheOneWindowsShowsFirst) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = writeIcon(
        d, "family.ico",
        {sixteen(16, clNavy), formats::storedDib32(softPicture(16)), sixteen(32, clTeal)});
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.chooseSize(16);
    // Two images are 16 pixels wide; this makes sure the 16-colour one is being edited, so that
    // the 32-bit one goes stale.
    ASSERT_FALSE(s.w.Image1->raster().isFullColour());
    penClickIn(s.w, 3, 3);
    // The bytes are not needed, only the question that Save asks on the way.
    savedBytes(s, d.filePath(QStringLiteral("saved.ico")));
    ASSERT_EQ(s.dialogs->otherDepthsAsked.size(), 1);
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.front().startsWith(QStringLiteral(
        "The 16 × 16 at 32 bits still shows the old picture, and Windows shows that one first.")));
}

TEST(FullColourSave, AnEightBitImageOfMoreColoursIsReducedOnlyAfterTheUserIsTold) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage few(32, 32, QImage::Format_ARGB32);
    few.fill(qRgb(1, 2, 3));
    const QString path = writeIcon(
        d, "family.ico", {sixteen(32, clTeal), formats::storedDib8(colour::withOwnPalette(few))});
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.Strip->chosen(entryOf(s.w, 32, 8));
    ASSERT_TRUE(s.w.Image1->raster().isFullColour());
    QImage many(32, 32, QImage::Format_ARGB32);
    // Red and green step by 8 with x and y, so all 1024 pixels differ, far more than the 256 an
    // 8-bit image can hold.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            many.setPixel(x, y, qRgb(x * 8, y * 8, (x + y) * 4));
    QGuiApplication::clipboard()->setImage(many);
    s.w.pasteIcon();
    // First round: the user declines the reduction. The pasted picture stays in the window, so the
    // second save below starts from the same state.
    s.dialogs->reductionNoticeAccepted = false;
    s.dialogs->otherDepthsAnswer = OtherDepthsAnswer::Keep;
    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    EXPECT_TRUE(savedBytes(s, saved).isEmpty());
    ASSERT_EQ(s.dialogs->reductionNotices.size(), 1);
    // Told first: nothing is asked or written when the user stops there.
    EXPECT_TRUE(s.dialogs->otherDepthsAsked.isEmpty());
    EXPECT_EQ(s.dialogs->reductionNotices.front(),
              QStringLiteral("The 32 × 32 at 256 colours has more colours than it can hold: Save "
                             "reduces them to 256."));
    s.dialogs->reductionNoticeAccepted = true;
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    ASSERT_EQ(after.size(), 2u);
    // At 32 × 32 the 8-bit pixels take 1024 bytes and the 4-bit ones 512, so the larger image is
    // the 8-bit one in whichever order they were written.
    const FileImage& eight = after[0].data.size() > after[1].data.size() ? after[0] : after[1];
    EXPECT_EQ(bitsOf(eight.data), 8);
    // An opened 8-bit image that keeps its colours asks nothing.
    ScriptedWindow plain;
    // The first window saved to another path, so this file still holds the single-colour image.
    // One pen click makes two colours, well within 256.
    plain.dialogs->answer = path;
    plain.w.BuOpenClick();
    plain.w.Strip->chosen(entryOf(plain.w, 32, 8));
    chooseColour(plain, argb(9, 9, 9, 255));
    penClickIn(plain.w, 1, 1);
    savedBytes(plain, d.filePath(QStringLiteral("plain.ico")));
    EXPECT_TRUE(plain.dialogs->reductionNotices.isEmpty());
}
