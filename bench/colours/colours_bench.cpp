// How long one 32 x 32 picture takes to come down to the 16 colours, each way, against the plain
// RGB nearest colour of every pixel (the reduction the saved file makes) as the floor.
#include "colour/picture_fit.h"
#include "formats/ico_writer.h"
#include "ratio_reporter.h"

#include <QImage>
#include <random>

namespace {

// A picture as icons come: soft shading over a few hues, an edge of see-through pixels and
// noise, so that few colours repeat (the worst case for the cache of repeated colours).
QImage iconLike() {
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(27);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            const int noise = int(rng() % 24);
            const int alpha = d < 200 ? 255 : d < 240 ? 160 : 0;
            const QRgb c = qRgba(std::min(255, x * 8 + noise), std::min(255, y * 6 + noise),
                                 std::min(255, 200 - x * 3 + noise), 255);
            picture.setPixel(x, y, qPremultiply((c & 0x00FFFFFFu) | (QRgb(alpha) << 24)));
        }
    return picture;
}

void BM_Floor_RgbNearest(benchmark::State& state) {
    const QImage picture = iconLike().convertToFormat(QImage::Format_ARGB32);
    for (auto _ : state) {
        QImage out(picture.size(), QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                out.setPixel(x, y,
                             surface::toQRgb(surface::kPalette[formats::nearestPaletteIndex(
                                 surface::fromQRgb(picture.pixel(x, y)))]));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_Floor_RgbNearest);

void reduce(benchmark::State& state, colour::Dither dither) {
    const QImage picture = iconLike();
    for (auto _ : state)
        benchmark::DoNotOptimize(colour::paletteCells(picture, surface::clWhite, dither));
}
void BM_Reduce32_None(benchmark::State& state) {
    reduce(state, colour::Dither::None);
}
void BM_Reduce32_Ordered(benchmark::State& state) {
    reduce(state, colour::Dither::Ordered);
}
void BM_Reduce32_Diffusion(benchmark::State& state) {
    reduce(state, colour::Dither::Diffusion);
}
BENCHMARK(BM_Reduce32_None);
BENCHMARK(BM_Reduce32_Ordered);
BENCHMARK(BM_Reduce32_Diffusion);

// A 256 x 256 picture fitted to 32 x 32 in linear light.
void BM_Fit256(benchmark::State& state) {
    const QImage picture = iconLike().scaled(256, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(colour::fitPicture(picture));
}
BENCHMARK(BM_Fit256);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{"BM_", "BM_Floor_RgbNearest"}, {"BM_Floor_RgbNearest", ""}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
