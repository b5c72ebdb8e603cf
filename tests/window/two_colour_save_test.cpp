// A 2-colour image of a family stays one: brought up to a changed image of its size in its own
// two colours, and drawn on, saved in them while its cells still fit them.
#include "formats/ico_dib.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "full_colour_support.h"
#include "icon/icon_family.h"
#include "stored_images.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"

#include <QTemporaryDir>

using namespace surface;
using namespace app_test;
using desktop::OtherDepthsAnswer;

using test_support::sixteen;

namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

// A 2-colour 16 × 16 in `zero` and `one`: stripes, the top-left pixel see-through.
formats::StoredIcoImage twoColours(QRgb zero, QRgb one) {
    QImage p(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p.setPixel(x, y, x == 0 && y == 0 ? 0u : y % 2 == 0 ? zero : one);
    return formats::storedDib1(p, {zero, one});
}

// A 32-bit 16 × 16: light on the left, dark on the right, its corners see-through.
QImage lightAndDark() {
    QImage p(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool corner = (x == 0 || x == 15) && (y == 0 || y == 15);
            p.setPixel(x, y,
                       corner  ? qRgba(200, 200, 200, 60)
                       : x < 8 ? qRgb(240, 240, 225)
                               : qRgb(25, 20, 45));
        }
    return p;
}

QString writeIcon(const QDir& dir, const std::vector<formats::StoredIcoImage>& images) {
    return test_support::writeIcon(dir, QStringLiteral("family.ico"), images);
}

// A press on the palette swatch of that colour.
void pressSwatchOf(window::TZumbel& w, Color colour) {
    for (int i = 1; i <= 16; ++i)
        if (w.swatch(i)->brushColor() == colour)
            w.ShapeMouseDown(i);
}

int bitsOf(const QByteArray& image) {
    return int(le32(image, 14) & 0xFFFF);
}

// The saved image of `side` at `bits`, if there is one.
std::optional<FileImage> imageAt(const std::vector<FileImage>& images, int side, int bits) {
    for (const FileImage& image : images)
        if (image.side == side && bitsOf(image.data) == bits)
            return image;
    return std::nullopt;
}

} // namespace

TEST(TwoColourSave, ABlackAndWhiteImageLeftStaleIsUpdatedInItsOwnTwoColours) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = writeIcon(d, {sixteen(16, clNavy), twoColours(kBlack, kWhite),
                                       formats::storedDib32(lightAndDark()), sixteen(32, clTeal)});
    const std::vector<FileImage> original = fileImagesOf(fileBytes(path));
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    ASSERT_GE(entryOf(s.w, 16, 1), 0);
    s.w.Strip->chosen(entryOf(s.w, 16, 32));
    // A light cell in the dark half.
    s.dialogs->colourAnswer = QColor(250, 250, 250);
    s.w.SaLMBMouseDown();
    penClickIn(s.w, 12, 8);
    s.dialogs->otherDepthsAnswer = OtherDepthsAnswer::Update;
    const QString saved = d.filePath(QStringLiteral("saved.ico"));
    const std::vector<FileImage> after = fileImagesOf(savedBytes(s, saved));
    ASSERT_EQ(after.size(), 4u);
    const std::optional<FileImage> two = imageAt(after, 16, 1);
    ASSERT_TRUE(two) << "the 2-colour 16 became another depth";
    EXPECT_EQ(formats::icoDibTable(two->data), (std::vector<QRgb>{kBlack, kWhite}));
    const QImage back = formats::decodeIcoDibPixels(two->data);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool corner = (x == 0 || x == 15) && (y == 0 || y == 15);
            const QRgb expected = corner ? 0u : x < 8 || (x == 12 && y == 8) ? kWhite : kBlack;
            ASSERT_EQ(back.pixel(x, y), expected) << x << "," << y;
        }
    // The strip names it so and shows what was saved.
    const int entry = entryOf(s.w, 16, 1);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(icon::entryPicture(s.w.editedFamily(), s.w.sizeEntries()[std::size_t(entry)])
                  .convertToFormat(QImage::Format_ARGB32)
                  .pixel(12, 8),
              kWhite);
    // Undo brings its old picture back.
    s.w.BuUndoClick();
    s.w.BuUndoClick();
    s.dialogs->otherDepthsAsked.clear();
    EXPECT_EQ(fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("undone.ico")))), original);
}

TEST(TwoColourSave, ADrawnTwoColourImageKeepsItsDepthWhileItsCellsFitItsColours) {
    struct Case {
        Color colour; // the palette colour drawn
        int bits;     // the depth it is saved at, and the strip names
    };
    // Black and yellow are its own two; red is not.
    const Case cases[] = {{clYellow, 1}, {clBlack, 1}, {clRed, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toQRgb(c.colour));
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString path = writeIcon(d, {twoColours(kBlack, kYellow), sixteen(32, clTeal)});
        ScriptedWindow s;
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        ASSERT_GE(entryOf(s.w, 16, 1), 0) << "an unchanged 2-colour image is named so";
        s.w.Strip->chosen(entryOf(s.w, 16, 1));
        // (3, 4) is black: drawing black there changes nothing, drawing over a yellow row does.
        const int row = c.colour == clBlack ? 5 : 4;
        pressSwatchOf(s.w, c.colour);
        penClickIn(s.w, 3, row);
        EXPECT_GE(entryOf(s.w, 16, c.bits), 0);
        const std::vector<FileImage> after =
            fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
        ASSERT_EQ(after.size(), 2u);
        const std::optional<FileImage> image = imageAt(after, 16, c.bits);
        ASSERT_TRUE(image);
        const IconImage back = formats::decodeIcoDib(image->data);
        EXPECT_EQ(toQRgb(back.colorAt(3, row)), toQRgb(c.colour));
        EXPECT_EQ(toQRgb(back.colorAt(5, 5)), kYellow);
        EXPECT_EQ(toQRgb(back.colorAt(5, 6)), kBlack);
        EXPECT_TRUE(back.transparentAt(0, 0));
        if (c.bits == 1) {
            EXPECT_EQ(formats::icoDibTable(image->data), (std::vector<QRgb>{kBlack, kYellow}));
        }
    }
}

// Without black in its table a 2-colour image cannot hold a see-through pixel (under the mask any
// other colour inverts the screen): made see-through, it is saved in 16 colours.
TEST(TwoColourSave, ASeeThroughCellInATableWithoutBlackIsSavedInSixteenColours) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QRgb navy = qRgb(0, 0, 128);
    QImage p(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p.setPixel(x, y, y % 2 == 0 ? navy : kYellow);
    const QString path =
        writeIcon(d, {formats::storedDib1(p, {navy, kYellow}), sixteen(32, clTeal)});
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    s.w.Strip->chosen(entryOf(s.w, 16, 1));
    // The transparent colour drawn: a see-through cell.
    pressSwatchOf(s.w, s.w.TransColor);
    penClickIn(s.w, 3, 4);
    EXPECT_GE(entryOf(s.w, 16, 4), 0);
    const std::vector<FileImage> after =
        fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
    ASSERT_EQ(after.size(), 2u);
    const std::optional<FileImage> image = imageAt(after, 16, 4);
    ASSERT_TRUE(image);
    const IconImage back = formats::decodeIcoDib(image->data);
    EXPECT_TRUE(back.transparentAt(3, 4));
    EXPECT_EQ(toQRgb(back.colorAt(3, 5)), kYellow);
    EXPECT_EQ(toQRgb(back.colorAt(3, 6)), navy);
}

// The drawn 16 is the 2-colour image: brought up to the changed 32-bit 16, its cells take its own
// two colours (not the table's nearest), unless one of them is the transparent colour, which an
// opaque cell cannot take: then the 16 colours, and no opaque pixel becomes a hole.
TEST(TwoColourSave, ADrawnTwoColourImageLeftStaleTakesItsOwnColoursUnlessOneIsTheTransparent) {
    struct Case {
        Color transparent;
        int bits;
    };
    for (const Case& c : {Case{clFuchsia, 1}, Case{clWhite, 4}}) {
        SCOPED_TRACE(c.bits);
        QTemporaryDir dir;
        const QDir d(dir.path());
        QImage changed(16, 16, QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                changed.setPixel(x, y, x < 8 ? qRgb(250, 240, 20) : qRgb(90, 90, 90));
        const QString path = writeIcon(
            d, {twoColours(kBlack, kWhite), formats::storedDib32(changed), sixteen(32, clTeal)});
        ScriptedWindow s;
        pressSwatchOf(s.w, c.transparent);
        s.w.STransparentMouseDown();
        ASSERT_EQ(s.w.TransColor, c.transparent);
        // The empty icon's new transparent colour is not worth keeping.
        s.dialogs->questionAnswer = desktop::SaveChangesAnswer::Discard;
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        s.w.Strip->chosen(entryOf(s.w, 16, 32));
        s.dialogs->colourAnswer = QColor(250, 240, 20);
        s.w.SaLMBMouseDown();
        penClickIn(s.w, 12, 8);
        s.dialogs->otherDepthsAnswer = OtherDepthsAnswer::Update;
        const std::vector<FileImage> after =
            fileImagesOf(savedBytes(s, d.filePath(QStringLiteral("saved.ico"))));
        ASSERT_EQ(after.size(), 3u);
        const std::optional<FileImage> two = imageAt(after, 16, c.bits);
        ASSERT_TRUE(two);
        const IconImage back = formats::decodeIcoDib(two->data);
        for (const auto& [x, y] : {std::pair{3, 3}, std::pair{12, 8}, std::pair{12, 9}}) {
            ASSERT_FALSE(back.transparentAt(x, y)) << x << "," << y;
        }
        if (c.bits == 1) {
            // Yellow is light, the grey dark: white and black, where the table's nearest would be
            // yellow and grey.
            EXPECT_EQ(toQRgb(back.colorAt(3, 3)), kWhite);
            EXPECT_EQ(toQRgb(back.colorAt(12, 8)), kWhite);
            EXPECT_EQ(toQRgb(back.colorAt(12, 9)), kBlack);
        }
    }
}
