// How far pictures reduced to the 16 colours lie from the pictures themselves: the mean CIEDE2000
// difference per opaque pixel (alpha of 128 or more), ours against ImageMagick's -remap.
//
//   colours_quality palette FILE.png
//       writes the 16 table colours as a 16 x 1 picture, for -remap
//   colours_quality compare LIST
//       LIST holds lines "PICTURE NEAREST DITHERED": a 32 x 32 picture and ImageMagick's
//       results without dithering and with Floyd-Steinberg. Prints the means, the dithered ones
//       after a small blur in linear light (how an eye sees dithering), and how long ours takes.
#include "colour/ciede2000.h"
#include "colour/lab_color.h"
#include "colour/picture_fit.h"
#include "formats/ico_writer.h"

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using colour::Linear;

// Each opaque pixel, in linear light; with `blur`, the average of its opaque neighbours weighted
// 1 2 1 by 1 2 1.
std::vector<Linear> lightOf(const QImage& picture, const QImage& mask, bool blur) {
    const int w = picture.width(), h = picture.height();
    std::vector<Linear> out(std::size_t(w) * h);
    const auto opaque = [&](int x, int y) { return qAlpha(mask.pixel(x, y)) >= 128; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y))
                continue;
            if (!blur) {
                out[y * w + x] = colour::linearOf(picture.pixel(x, y));
                continue;
            }
            Linear sum;
            float weights = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !opaque(nx, ny))
                        continue;
                    const float k = float((2 - std::abs(dx)) * (2 - std::abs(dy)));
                    const Linear l = colour::linearOf(picture.pixel(nx, ny));
                    sum = {sum.r + k * l.r, sum.g + k * l.g, sum.b + k * l.b};
                    weights += k;
                }
            out[y * w + x] = {sum.r / weights, sum.g / weights, sum.b / weights};
        }
    return out;
}

// The summed difference and the count of opaque pixels.
std::pair<double, int> difference(const QImage& picture, const QImage& reduced, bool blur) {
    const QImage mask = picture.convertToFormat(QImage::Format_ARGB32);
    const std::vector<Linear> a = lightOf(mask, mask, blur);
    const std::vector<Linear> b =
        lightOf(reduced.convertToFormat(QImage::Format_ARGB32), mask, blur);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) >= 128) {
                const std::size_t i = std::size_t(y) * mask.width() + x;
                sum += colour::ciede2000(colour::labOf(a[i]), colour::labOf(b[i]));
                ++count;
            }
    return {sum, count};
}

struct Mean {
    double sum = 0;
    int count = 0;
    void add(std::pair<double, int> d) {
        sum += d.first;
        count += d.second;
    }
    double value() const { return count ? sum / count : 0; }
};

int compare(const QString& listPath) {
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(listPath));
        return 1;
    }
    // A colour outside the table: all sixteen may be taken, as -remap may.
    const surface::Color noTransparent = surface::rgb(1, 2, 3);
    Mean imNearest, imDithered, ours, oursWhite, oursDiffused, oursOrdered;
    int pictures = 0;
    // Time per picture for each way: the first reduction of a picture (its colours not yet
    // remembered, unless earlier pictures had them) and the mean of the next ones.
    double first[3] = {0, 0, 0}, again[3] = {0, 0, 0};
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QStringList files = in.readLine().split(u' ', Qt::SkipEmptyParts);
        if (files.size() != 3)
            continue;
        const QImage picture = QImage(files[0]).convertToFormat(QImage::Format_ARGB32);
        const QImage nearest(files[1]), dithered(files[2]);
        if (picture.isNull() || nearest.size() != picture.size() ||
            dithered.size() != picture.size()) {
            std::fprintf(stderr, "skipped %s\n", qPrintable(files[0]));
            continue;
        }
        ++pictures;
        const QImage fitted = colour::fitPicture(picture);
        imNearest.add(difference(picture, nearest, false));
        imDithered.add(difference(picture, dithered, true));
        ours.add(difference(picture, colour::paletteCells(fitted, noTransparent), false));
        oursWhite.add(difference(picture, colour::paletteCells(fitted, surface::clWhite), false));
        oursDiffused.add(difference(
            picture, colour::paletteCells(fitted, noTransparent, colour::Dither::Diffusion), true));
        oursOrdered.add(difference(
            picture, colour::paletteCells(fitted, noTransparent, colour::Dither::Ordered), true));
        const colour::Dither ways[] = {colour::Dither::None, colour::Dither::Ordered,
                                       colour::Dither::Diffusion};
        for (int w = 0; w < 3; ++w) {
            constexpr int kRounds = 20;
            for (int r = 0; r < kRounds; ++r) {
                const auto start = std::chrono::steady_clock::now();
                (void)colour::paletteCells(fitted, surface::clWhite, ways[w]);
                const double us = std::chrono::duration<double, std::micro>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
                (r == 0 ? first[w] : again[w]) += r == 0 ? us : us / (kRounds - 1);
            }
        }
    }
    if (pictures == 0) {
        std::fprintf(stderr, "no pictures\n");
        return 1;
    }
    std::printf("%d pictures, %d opaque pixels; mean CIEDE2000 per opaque pixel\n", pictures,
                ours.count);
    std::printf("nearest:   ours %.3f  ImageMagick %.3f  ratio %.3f (goal <= 0.93)\n", ours.value(),
                imNearest.value(), ours.value() / imNearest.value());
    std::printf("           ours with white kept for the transparent colour %.3f\n",
                oursWhite.value());
    std::printf("dithered, after a 3 x 3 blur in linear light:\n");
    std::printf("diffusion: ours %.3f  ImageMagick Floyd-Steinberg %.3f  ratio %.3f (goal <= "
                "0.95)\n",
                oursDiffused.value(), imDithered.value(),
                oursDiffused.value() / imDithered.value());
    std::printf("ordered:   ours %.3f\n", oursOrdered.value());
    std::printf("time per 32 x 32 picture, first / again (goal < 1000 us):\n");
    const char* const names[] = {"none", "ordered", "diffusion"};
    for (int w = 0; w < 3; ++w)
        std::printf("  %-10s %6.0f us / %6.0f us\n", names[w], first[w] / pictures,
                    again[w] / pictures);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("palette")) {
        QImage palette(16, 1, QImage::Format_RGB32);
        for (int i = 0; i < 16; ++i)
            palette.setPixel(i, 0, surface::toQRgb(surface::kPalette[i]));
        return palette.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("compare"))
        return compare(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: colours_quality palette FILE.png | compare LIST\n");
    return 2;
}
