// With any family the window fits the smallest screens it is made for, at the display scale the
// test runs at (QT_SCALE_FACTOR 1, and 1.5 and 2 from ctest): 1,280 × 720 at 100 %, 1,920 × 1,080
// at 150 % and 200 %; large images are shown smaller in the strip, small families as they were,
// and a 16-colour picture keeps its sixteen colours on the screen's pixels.
#include "colour/linear_shrink.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "surface/palette.h"
#include "view/device_picture.h"
#include "widgets/size_strip.h"
#include "window/layout.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <set>

using namespace surface;
using app_test::ScriptedWindow;

namespace {

// What the window's frame may take of a screen's width, beside the window itself.
constexpr int kFrameAllowance = 24;

// A 16-colour image of `side` showing all sixteen colours, no two neighbours alike.
formats::StoredIcoImage sixteenColours(int side) {
    QImage color(side, side, QImage::Format_RGB32), mask(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            color.setPixel(x, y, toQRgb(kPalette[std::size_t((x + 5 * y) % 16)]));
    mask.fill(toQRgb(clBlack));
    return formats::storedImageOf(IconImage(color, mask));
}

// A full-colour picture with soft edges, as a PNG image of its icon.
formats::StoredIcoImage softPng(int side) {
    QImage pixels(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.setPixel(x, y, qRgba(x, y, 255 - x, (x + y) / 2));
    return formats::storedPng(pixels);
}

struct Family {
    const char* name;
    std::vector<int> sides; // negative: a PNG image of that side
};

QString writtenFamily(const QTemporaryDir& dir, const Family& family) {
    std::vector<formats::StoredIcoImage> images;
    for (const int side : family.sides)
        images.push_back(side < 0 ? softPng(-side) : sixteenColours(side));
    const QString path = QDir(dir.path()).filePath(QString::fromUtf8(family.name) + ".ico");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(images));
    return path;
}

// The logical width of the screens the window is made for at the scale the test runs at, and
// what is left for the window beside its frame.
int availableWidth(double scale) {
    return (scale >= 2 ? 1920 / 2 : 1280) - kFrameAllowance;
}

class StripFit : public ::testing::TestWithParam<Family> {};

TEST_P(StripFit, TheWindowFitsTheScreen) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = writtenFamily(dir, GetParam());
    s.w.BuOpenClick();
    ASSERT_EQ(s.w.Strip->count(), int(GetParam().sides.size()));
    const double scale = s.w.devicePixelRatioF();
    for (const bool moreTools : {false, true}) {
        SCOPED_TRACE(moreTools ? "with the second tool column" : "one tool column");
        s.w.showMoreTools(moreTools);
        EXPECT_LE(s.w.width(), window::kMostWindowWidth);
        EXPECT_LE(s.w.width(), availableWidth(scale)) << scale;
        EXPECT_EQ(s.w.height(), window::kWindowSize.height());
        // The strip whole inside the window, its entries whole inside the strip.
        EXPECT_TRUE(s.w.rect().contains(s.w.Strip->geometry()));
        for (int i = 0; i < s.w.Strip->count(); ++i)
            EXPECT_TRUE(s.w.Strip->rect().contains(s.w.Strip->entryRect(i))) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, StripFit,
    ::testing::Values(Family{"small", {16, 32, 48}}, Family{"with_a_256", {16, 32, 48, 256}},
                      Family{"two_256s", {16, 32, 48, -256, 256}},
                      Family{"many_depths", {16, 16, 24, 32, 32, 48, 48, 64, -256, 256}}),
    [](const auto& info) { return std::string(info.param.name); });

// A family of small images keeps the strip it always had: every picture at its own size, the
// window as wide as with no bound on the strip.
TEST(StripFitSmall, SmallFamiliesKeepTheirWidth) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = writtenFamily(dir, {"small", {16, 32, 48}});
    s.w.BuOpenClick();
    ASSERT_EQ(s.w.Strip->count(), 3);
    widgets::SizeStrip unbounded;
    unbounded.setFont(s.w.Strip->font());
    std::vector<widgets::StripEntry> entries;
    for (int i = 0; i < s.w.Strip->count(); ++i) {
        entries.push_back(s.w.Strip->entry(i));
        EXPECT_EQ(s.w.Strip->shownSize(i), s.w.Strip->entry(i).picture.size()) << i;
    }
    unbounded.setEntries(entries, 0);
    EXPECT_EQ(s.w.width(), 403 + unbounded.requiredWidth(313) + 10);
}

// A 256 is shown smaller in the strip, as an area average of its own pixels.
TEST(StripFitSmall, ALargeImageIsShownSmaller) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = writtenFamily(dir, {"with_a_256", {16, 32, 48, 256}});
    s.w.BuOpenClick();
    ASSERT_EQ(s.w.Strip->count(), 4);
    EXPECT_EQ(s.w.Strip->entry(3).picture.size(), QSize(256, 256)) << "the picture stays whole";
    EXPECT_LT(s.w.Strip->shownSize(3).width(), 256);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.w.Strip->shownSize(i), s.w.Strip->entry(i).picture.size()) << i;
}

// At the scale the test runs at the 16-colour 16 × 16 in the strip shows exactly its own
// colours on the screen's pixels: no blend of neighbours at 150 %.
TEST(StripFitSmall, ASixteenColourPictureKeepsItsColours) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = writtenFamily(dir, {"with_a_256", {16, 32, 48, 256}});
    s.w.BuOpenClick();
    s.w.show();
    const double scale = s.w.devicePixelRatioF();
    const QImage shown = s.w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const widgets::SizeStrip& strip = *s.w.Strip;
    // The picture's own colours on a ground: a see-through pixel shows the ground.
    const auto ownOn = [&](const QColor& ground) {
        QImage on(strip.entry(0).picture.size(), QImage::Format_RGB32);
        on.fill(ground);
        QPainter(&on).drawImage(0, 0, strip.entry(0).picture);
        std::set<QRgb> own;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                own.insert(on.pixel(x, y));
        return own;
    };
    ASSERT_GE(ownOn(strip.darkGround()).size(), 15u);
    const QRect bounds = strip.entryRect(0).translated(strip.pos());
    const QSize size = strip.shownSize(0);
    const int tilesWidth = 2 * size.width() + widgets::kStripTileGap;
    const QRect dark(QPoint(bounds.left() + (bounds.width() - tilesWidth) / 2,
                            bounds.top() + widgets::kStripTileInset),
                     size);
    const std::pair<QRect, QColor> tiles[] = {
        {dark, strip.darkGround()},
        {dark.translated(size.width() + widgets::kStripTileGap, 0), strip.lightGround()}};
    for (const auto& [tile, ground] : tiles) {
        const QPoint from(qRound(tile.left() * scale), qRound(tile.top() * scale));
        const QPoint to(qRound((tile.right() + 1) * scale), qRound((tile.bottom() + 1) * scale));
        std::set<QRgb> colours;
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x < to.x(); ++x)
                colours.insert(shown.pixel(x, y));
        EXPECT_EQ(colours, ownOn(ground)) << scale;
    }
}

// The 256 shown smaller is, pixel for pixel, the area average in linear light of its own pixels
// for the screen pixels it covers, on its ground; or its own pixels in whole steps where it
// covers more of them than it has.
TEST(StripFitSmall, ALargeImageShownSmallerIsItsAreaAverage) {
    QTemporaryDir dir;
    ScriptedWindow s;
    s.dialogs->answer = writtenFamily(dir, {"with_a_256", {16, 32, 48, 256}});
    s.w.BuOpenClick();
    s.w.show();
    const double scale = s.w.devicePixelRatioF();
    const QImage shown = s.w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const widgets::SizeStrip& strip = *s.w.Strip;
    const QImage& picture = strip.entry(3).picture;
    const QSize size = strip.shownSize(3);
    ASSERT_LT(size.width(), 256);
    const QRect bounds = strip.entryRect(3).translated(strip.pos());
    const int tilesWidth = 2 * size.width() + widgets::kStripTileGap;
    const QRect dark(QPoint(bounds.left() + (bounds.width() - tilesWidth) / 2,
                            bounds.top() + widgets::kStripTileInset),
                     size);
    const QPoint from(qRound(dark.left() * scale), qRound(dark.top() * scale));
    const QPoint to(qRound((dark.right() + 1) * scale), qRound((dark.bottom() + 1) * scale));
    const QSize device(to.x() - from.x(), to.y() - from.y());
    QImage expected(device, QImage::Format_RGB32);
    expected.fill(strip.darkGround());
    QPainter(&expected).drawImage(0, 0,
                                  device.width() < picture.width()
                                      ? colour::shrinkInLinearLight(picture, device)
                                      : view::inPixelSteps(picture, device));
    EXPECT_EQ(shown.copy(QRect(from, device)), expected) << scale;
}

} // namespace
