// Each depth's saved image read back by Windows' loader as Wine implements it draws what the grid
// showed: a probe built with mingw-w64 draws the saved file's image over a background colour.
#include "colour/own_palette.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "full_colour_support.h"
#include "icon/full_colour_sheet.h"
#include "widgets/size_strip.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

using namespace surface;
using namespace app_test;

namespace {

// The probe's picture of the saved image; null when it could not draw it.
QImage drawnByWine(const QString& ico, int side, int depth, QRgb ground, const QDir& dir,
                   const QDir& prefix) {
#ifdef WINE_ICON_PROBE
    QProcess wine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Wine keeps its settings and drives in the directory named here, so runs that are given the
    // same one reuse what the first run set up.
    env.insert(QStringLiteral("WINEPREFIX"), prefix.absolutePath());
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    wine.setProcessEnvironment(env);
    const QString raw = dir.filePath(QStringLiteral("drawn.raw"));
    // The mask drops the alpha byte and the colour goes as bare hex digits: qRgb(255, 0, 255) is
    // passed as ff00ff.
    wine.start(QStringLiteral(WINE_PROGRAM),
               {QStringLiteral(WINE_ICON_PROBE), ico, QString::number(side), QString::number(depth),
                QString::number(ground & 0xFFFFFFu, 16), raw});
    // The limit is in milliseconds, so four minutes: the first run in a new prefix has to set it
    // up as well. A program that did not start also ends here.
    if (!wine.waitForFinished(240000) || wine.exitCode() != 0)
        return {};
    const QByteArray bytes = fileBytes(raw);
    // The copy below takes every byte read, so the size must match the picture exactly: 32 × 32 ×
    // 4 is 4096.
    if (bytes.size() != side * side * 4)
        return {};
    // Rows of four bytes a pixel need no padding, so one copy fills the whole picture.
    QImage out(side, side, QImage::Format_RGB32);
    std::memcpy(out.bits(), bytes.constData(), std::size_t(bytes.size()));
    return out;
#else
    (void)ico, (void)side, (void)depth, (void)ground, (void)dir, (void)prefix;
    return {};
#endif
}

QImage softPicture(int side, bool oneBitAlpha) {
    QImage p(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int edge = std::min({x, y, side - 1 - x, side - 1 - y});
            // Alpha climbs by 50 a pixel from the nearest edge: 0, 50, 100, 150, 200, 250, then
            // 255. Cut to one bit, 100 falls to 0 and 150 rises to 255, so the outer three rings
            // become transparent.
            int a = std::min(255, edge * 50);
            if (oneBitAlpha)
                a = a < 128 ? 0 : 255;
            p.setPixel(x, y, qRgba(30 + x * 6, 220 - y * 5, (x * y) % 256, a));
        }
    return icon::normalisedPixels(p);
}

} // namespace

TEST(FullColourWine, WindowsLoaderDrawsWhatTheGridShowedAtEveryDepth) {
#ifndef WINE_ICON_PROBE
    GTEST_SKIP() << "no mingw-w64 and Wine to draw with";
#endif
    struct Case {
        int depth;
        bool png;
    };
    // One Wine prefix for every case: making one takes seconds.
    QTemporaryDir prefix;
    for (const Case c : {Case{32, false}, Case{32, true}, Case{24, false}, Case{8, false}}) {
        // The number tells depth and storage at once: 321 is the 32-bit PNG, 320 the 32-bit
        // bitmap.
        SCOPED_TRACE(c.depth * 10 + c.png);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QImage picture = softPicture(32, c.depth < 32);
        const formats::StoredIcoImage deep =
            c.png           ? formats::storedPng(picture)
            : c.depth == 32 ? formats::storedDib32(picture)
            : c.depth == 24 ? formats::storedDib24(picture)
                            : formats::storedDib8(colour::withOwnPalette(picture));
        // A plain teal image of the same side goes into the file first, so the probe has to pick
        // the right one by depth.
        QImage cm(32, 32, QImage::Format_RGB32), mm(32, 32, QImage::Format_RGB32);
        cm.fill(toQRgb(clTeal));
        mm.fill(toQRgb(clBlack));
        const QString path = d.filePath(QStringLiteral("family.ico"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(formats::composeIcoFile(
            std::vector<formats::StoredIcoImage>{formats::storedImageOf(IconImage(cm, mm)), deep}));
        f.close();
        ScriptedWindow s;
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        s.w.Strip->chosen(entryOf(s.w, 32, c.depth));
        ASSERT_TRUE(s.w.Image1->raster().isFullColour());
        // Only the 32-bit cases get a half-transparent pen; the other depths have pixels that are
        // either opaque or transparent.
        s.dialogs->colourAnswer = QColor(250, 250, 0, c.depth == 32 ? 100 : 255);
        s.w.SaLMBMouseDown();
        penClickIn(s.w, 10, 12);
        // Taken before saving, so Wine's drawing is held against the grid itself and not against
        // the file read back.
        const QImage shown = icon::fullColourCells(s.w.Image1->raster(), s.w.layout());
        s.dialogs->otherDepthsAnswer = desktop::OtherDepthsAnswer::Keep;
        const QString saved = d.filePath(QStringLiteral("saved.ico"));
        ASSERT_FALSE(savedBytes(s, saved).isEmpty());
        const QRgb ground = qRgb(255, 0, 255);
        const QImage drawn = drawnByWine(saved, 32, c.depth, ground, d, QDir(prefix.path()));
        ASSERT_FALSE(drawn.isNull()) << "the probe could not draw the saved image";
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = shown.pixel(x, y), w = drawn.pixel(x, y);
                const int a = qAlpha(p);
                // Blends a channel over the ground, rounded to nearest: 250 at alpha 100 over 0
                // gives (25000 + 127) / 255 = 98. Alpha 0 leaves the ground as it is.
                const auto mix = [a](int o, int u) { return (o * a + u * (255 - a) + 127) / 255; };
                const int error = std::max({std::abs(qRed(w) - mix(qRed(p), qRed(ground))),
                                            std::abs(qGreen(w) - mix(qGreen(p), qGreen(ground))),
                                            std::abs(qBlue(w) - mix(qBlue(p), qBlue(ground)))});
                // One step of difference is allowed in a channel, since two blenders may round
                // differently.
                ASSERT_LE(error, 1) << x << "," << y;
            }
    }
}
