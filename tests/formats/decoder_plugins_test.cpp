// An icon's PNG and bitmap images are decoded by Qt's own decoders: no image format plugin is
// loaded for them (each one costs more than the decoding, and an icon family opens at start).
// Run alone (see CMakeLists.txt): another test that reads a picture loads the plugins.
#include "formats/bmp_reader.h"
#include "formats/ico_png.h"
#include "test_support.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace surface;

namespace {

// Whether a library from Qt's image format plugin folder is mapped into this process.
bool imageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

TEST(DecoderPlugins, IconImagesDecodeWithoutImageFormatPlugins) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        GTEST_SKIP() << "no /proc to see what is loaded";
    if (imageFormatPluginLoaded())
        GTEST_SKIP() << "an earlier test loaded them; this test runs alone";
    QImage color(24, 24, QImage::Format_RGB32);
    color.fill(qRgb(255, 0, 0));
    QImage mask(24, 24, QImage::Format_RGB32);
    mask.fill(qRgb(0, 0, 0));
    const IconImage png = formats::decodeIcoPng(formats::encodeIcoPng(IconImage(color, mask)));
    EXPECT_EQ(png.colorAt(3, 4), clRed);
    const QImage bmp = formats::decodeBmp(icon_test::fixture("bmp_small.bmp"));
    EXPECT_EQ(bmp.size(), QSize(20, 10));
    EXPECT_FALSE(imageFormatPluginLoaded());
}

} // namespace
