// The strip of sizes within the width it is given: large pictures shown smaller through the
// shrink it is handed, made once for each size shown; and every picture crisp at fractional
// display scales, holding exactly its own colours.
#include "widgets/size_strip.h"
#include "widgets/ui_font.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace {

using widgets::SizeStrip;
using widgets::StripEntry;

// Sixteen opaque colours, each pixel differing from its neighbours: a blend of any two shows.
QImage sixteenColours(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int k = (x + 5 * y) % 16;
            picture.setPixel(x, y, qRgb(16 * k, 255 - 16 * k, (37 * k) % 256));
        }
    return picture;
}

std::vector<StripEntry> entriesOf(const std::vector<QImage>& pictures) {
    std::vector<StripEntry> out;
    for (const QImage& p : pictures) {
        const QString caption = QStringLiteral("%1 × %1").arg(p.width());
        out.push_back({p, caption, caption, QStringLiteral("16 colours"), caption});
    }
    return out;
}

// The strip painted on a picture of `scale` device pixels to each logical one.
QImage shownAt(SizeStrip& strip, double scale) {
    QImage picture((QSizeF(strip.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::magenta);
    strip.render(&picture);
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The device pixels a logical rectangle of the strip covers at `scale`.
QRect deviceRect(const QRect& logical, double scale) {
    const QPoint from(qRound(logical.left() * scale), qRound(logical.top() * scale));
    const QPoint to(qRound((logical.right() + 1) * scale), qRound((logical.bottom() + 1) * scale));
    return QRect(from, to - QPoint(1, 1));
}

std::set<QRgb> coloursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

std::set<QRgb> coloursOf(const QImage& picture) {
    return coloursIn(picture.convertToFormat(QImage::Format_RGB32), picture.rect());
}

class StripCrisp : public ::testing::TestWithParam<double> {};

// At 125 %, 150 % and 175 % each picture's tiles hold its sixteen colours and nothing between
// them; the pixels left of a tile are the strip's ground.
TEST_P(StripCrisp, PicturesKeepTheirOwnColours) {
    const double scale = GetParam();
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    strip.setDarkGround(QColor(0, 0, 96));
    strip.setEntries(entriesOf({sixteenColours(16), sixteenColours(32), sixteenColours(48)}), 0);
    strip.resize(strip.sizeFor(313));
    const QImage shown = shownAt(strip, scale);
    for (int i = 0; i < strip.count(); ++i) {
        SCOPED_TRACE(i);
        const QImage& picture = strip.entry(i).picture;
        const QRect dark = strip.entryRect(i).isNull() ? QRect() : [&] {
            const QRect bounds = strip.entryRect(i);
            const int tilesWidth = 2 * picture.width() + widgets::kStripTileGap;
            return QRect(QPoint(bounds.left() + (bounds.width() - tilesWidth) / 2,
                                bounds.top() + widgets::kStripTileInset),
                         picture.size());
        }();
        ASSERT_EQ(strip.shownSize(i), picture.size());
        const QRect light = dark.translated(picture.width() + widgets::kStripTileGap, 0);
        for (const QRect& tile : {dark, light}) {
            const QRect device = deviceRect(tile, scale);
            EXPECT_EQ(coloursIn(shown, device), coloursOf(picture));
            EXPECT_EQ(coloursIn(shown, device.adjusted(-1, 0, -device.width(), 0)),
                      (std::set<QRgb>{qRgb(0, 0, 96)}))
                << "the strip's ground left of each tile";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strip, StripCrisp, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const auto& info) {
                             return "at_" + std::to_string(int(info.param * 100));
                         });

// A strip that may be no wider than it is given shows the large pictures smaller, each made by
// the shrink it is handed for the device pixels it covers, and only once however often painted.
TEST(StripWithin, LargePicturesShrunkOnceForEachSizeShown) {
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    const std::vector<QImage> pictures{sixteenColours(16), sixteenColours(256)};
    strip.setEntries(entriesOf(pictures), 0);
    strip.resize(strip.sizeFor(313));
    const int wide = strip.requiredWidth(313);
    std::vector<QSize> asked;
    strip.setShrink([&](const QImage& picture, const QSize& size) {
        EXPECT_EQ(picture.cacheKey(), pictures[1].cacheKey());
        asked.push_back(size);
        QImage made(size, QImage::Format_ARGB32_Premultiplied);
        made.fill(qRgb(1, 2, 3));
        return made;
    });
    strip.setMostWidth(wide - 1);
    EXPECT_EQ(strip.mostWidth(), wide - 1);
    EXPECT_LT(strip.requiredWidth(313), wide);
    EXPECT_EQ(strip.shownSize(0), QSize(16, 16));
    EXPECT_EQ(strip.shownSize(1), QSize(192, 192));
    strip.resize(strip.sizeFor(313));
    const QImage once = shownAt(strip, 1);
    EXPECT_EQ(asked, (std::vector<QSize>{{192, 192}})) << "both tiles of one size";
    const QRect bounds = strip.entryRect(1);
    const QPoint inside(bounds.center().x() - 100, bounds.top() + widgets::kStripTileInset + 50);
    EXPECT_EQ(once.pixel(inside), qRgb(1, 2, 3));
    // Painted again, and handed the same pictures anew: nothing made again.
    (void)shownAt(strip, 1);
    strip.setEntries(entriesOf(pictures), 1);
    (void)shownAt(strip, 1);
    EXPECT_EQ(asked.size(), 1u);
    // At 125 % the 192 logical pixels are 240 device pixels: the 256 shrunk to those.
    (void)shownAt(strip, 1.25);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], QSize(240, 240));
    // At 150 % and 200 % they are 288 and 384 device pixels, more than its own 256: its own
    // pixels, in whole steps, with no shrink.
    for (const double scale : {1.5, 2.0}) {
        const QImage large = shownAt(strip, scale);
        EXPECT_EQ(asked.size(), 2u) << scale;
        EXPECT_EQ(coloursIn(large, deviceRect(QRect(inside, QSize(20, 20)), scale)),
                  coloursOf(pictures[1]))
            << scale;
    }
    // Without a bound again the picture is at its own size.
    strip.setMostWidth(0);
    EXPECT_EQ(strip.shownSize(1), QSize(256, 256));
    EXPECT_EQ(strip.requiredWidth(313), wide);
}

// Prepared as soon as it is laid out, the smaller pictures are made on another thread, for the
// device pixels the paint then covers: the paint shows them and makes none itself.
TEST(StripWithin, PreparedPicturesAreMadeElsewhereAndShown) {
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    const std::vector<QImage> pictures{sixteenColours(16), sixteenColours(256)};
    strip.setEntries(entriesOf(pictures), 0);
    strip.resize(strip.sizeFor(313));
    strip.setMostWidth(strip.requiredWidth(313) - 1);
    strip.resize(strip.sizeFor(313));
    ASSERT_EQ(strip.shownSize(1), QSize(192, 192));
    std::mutex lock;
    std::vector<std::pair<QSize, std::thread::id>> asked;
    strip.setShrink([&](const QImage& picture, const QSize& size) {
        const std::lock_guard hold(lock);
        EXPECT_EQ(picture.cacheKey(), pictures[1].cacheKey());
        asked.emplace_back(size, std::this_thread::get_id());
        QImage made(size, QImage::Format_ARGB32_Premultiplied);
        made.fill(qRgb(1, 2, 3));
        return made;
    });
    strip.prepareShrunk();
    const QImage shown = shownAt(strip, 1);
    ASSERT_EQ(asked.size(), 1u) << "both tiles of one size, made once";
    EXPECT_EQ(asked[0].first, QSize(192, 192));
    EXPECT_NE(asked[0].second, std::this_thread::get_id());
    const QRect bounds = strip.entryRect(1);
    const QPoint inside(bounds.center().x() - 100, bounds.top() + widgets::kStripTileInset + 50);
    EXPECT_EQ(shown.pixel(inside), qRgb(1, 2, 3));
    // Prepared again for the same pictures: nothing made again.
    strip.prepareShrunk();
    (void)shownAt(strip, 1);
    EXPECT_EQ(asked.size(), 1u);
}

// A shrink handed over after the preparing began is the one the paint shows: what the old one
// made is let go.
TEST(StripWithin, PreparedPicturesOfAnEarlierShrinkAreLetGo) {
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    strip.setEntries(entriesOf({sixteenColours(16), sixteenColours(256)}), 0);
    strip.resize(strip.sizeFor(313));
    strip.setMostWidth(strip.requiredWidth(313) - 1);
    strip.resize(strip.sizeFor(313));
    const auto filledWith = [](QRgb colour) {
        return [colour](const QImage&, const QSize& size) {
            QImage made(size, QImage::Format_ARGB32_Premultiplied);
            made.fill(colour);
            return made;
        };
    };
    strip.setShrink(filledWith(qRgb(1, 2, 3)));
    strip.prepareShrunk();
    strip.setShrink(filledWith(qRgb(4, 5, 6)));
    const QImage shown = shownAt(strip, 1);
    const QRect bounds = strip.entryRect(1);
    const QPoint inside(bounds.center().x() - 100, bounds.top() + widgets::kStripTileInset + 50);
    EXPECT_EQ(shown.pixel(inside), qRgb(4, 5, 6));
}

// Without a shrink of its own the strip steps over whole pixels: a smaller picture of the same
// colours, never blends.
TEST(StripWithin, WithoutAShrinkWholePixelSteps) {
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    strip.setEntries(entriesOf({sixteenColours(16), sixteenColours(256)}), 0);
    strip.setMostWidth(200);
    strip.resize(strip.sizeFor(313));
    ASSERT_LT(strip.shownSize(1).width(), 256);
    const QImage shown = shownAt(strip, 1);
    const QRect bounds = strip.entryRect(1);
    const QRect tile(
        QPoint(bounds.left() + widgets::kStripTileInset, bounds.top() + widgets::kStripTileInset),
        strip.shownSize(1));
    const std::set<QRgb> own = coloursOf(strip.entry(1).picture);
    const std::set<QRgb> colours = coloursIn(shown, tile);
    EXPECT_TRUE(std::includes(own.begin(), own.end(), colours.begin(), colours.end()));
}

} // namespace
