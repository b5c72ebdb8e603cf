// A 2-colour image of a family stays one: brought up to a changed image of its size in its own
// two colours, and drawn on, saved in them while its cells still fit them.
#include "formats/ico_dib.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "full_colour_support.h"
#include "icon/icon_family.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"

#include <QTemporaryDir>

using namespace surface;
using namespace app_test;
using desktop::OtherDepthsAnswer;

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

formats::StoredIcoImage sixteen(int side, Color colour) {
    QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
    c.fill(toQRgb(colour));
    m.fill(toQRgb(clBlack));
    return formats::storedImageOf(IconImage(c, m));
}

QString writeIcon(const QDir& dir, const std::vector<formats::StoredIcoImage>& images) {
    const QString path = dir.filePath(QStringLiteral("family.ico"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(images));
    return path;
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
        for (int i = 1; i <= 16; ++i)
            if (s.w.swatch(i)->brushColor() == c.colour)
                s.w.ShapeMouseDown(i);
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
