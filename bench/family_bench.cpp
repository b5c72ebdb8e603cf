// Opening and saving an icon family (16, 24, 32 and 48 at 4 bits and a 256 PNG) against reading
// and writing its bytes: the floor is the file's own input and output.
#include "formats/ico_writer.h"
#include "icon/family_sizes.h"
#include "icon/family_writer.h"
#include "icon/icon_family.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A drawing of the table colours, made into the family a Windows icon should hold.
QByteArray fullFamily() {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            color.setPixel(x, y, surface::toQRgb(surface::kPalette[std::size_t((x / 4 + y) % 16)]));
            mask.setPixel(x, y, surface::toQRgb(x + y < 6 ? surface::clWhite : surface::clBlack));
        }
    const surface::IconImage grid(color, mask);
    const int sides[] = {16, 24, 32, 48, 256};
    return icon::encodeFamilyOfSizes(icon::familyOfGrid(grid), grid, sides);
}

struct Files {
    QTemporaryDir dir;
    QString in = dir.filePath("in.ico");
    QString out = dir.filePath("out.ico");
    Files() {
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(fullFamily());
    }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

void BM_Floor_FamilyBytes(benchmark::State& state) {
    Files files;
    for (auto _ : state)
        writeAll(files.out, readAll(files.in));
}
BENCHMARK(BM_Floor_FamilyBytes);

// Read, the grid changed, saved: the 32 × 32 encoded anew, the other images copied.
void BM_FamilyOpenSave(benchmark::State& state) {
    Files files;
    for (auto _ : state) {
        const icon::IconFamily family = icon::readIcoFamily(readAll(files.in));
        writeAll(files.out, icon::encodeFamily(family, family.grid, true));
    }
}
BENCHMARK(BM_FamilyOpenSave);

} // namespace
