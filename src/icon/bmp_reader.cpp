#include "icon/bmp_reader.h"

#include "icon/byte_reader.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdlib>

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

constexpr std::int64_t kFileHeaderSize = 14;
constexpr int kSide = 32;

// The declared width and height (negative height: top-down), from the file and info headers.
QSize declaredSize(const QByteArray& bytes) {
    const ByteReader in(bytes, messages::streamReadError);
    if (!in.has(0, kFileHeaderSize + 4))
        throw EditorError(messages::streamReadError);
    if (!bytes.startsWith("BM"))
        throw EditorError(messages::bitmapNotValid);
    const std::int64_t infoSize = in.u32le(kFileHeaderSize);
    // 12: the old core header with 16-bit sizes; 16 to 64: OS/2 2.x; 40, 52, 56, 108, 124:
    // the Windows headers. All but the core header start with 32-bit width and height.
    const bool core = infoSize == 12;
    if (!core && !(infoSize >= 16 && infoSize <= 64) && infoSize != 108 && infoSize != 124)
        throw EditorError(messages::bitmapNotValid);
    if (!in.has(0, kFileHeaderSize + infoSize))
        throw EditorError(messages::streamReadError);
    if (core)
        return {in.u16le(18), in.u16le(20)};
    return {in.i32le(18), in.i32le(22)};
}

bool isSane(QSize size) {
    const std::int64_t w = std::abs(std::int64_t(size.width()));
    const std::int64_t h = std::abs(std::int64_t(size.height()));
    return w > 0 && h > 0 && w <= kMaxBmpSide && h <= kMaxBmpSide && w * h <= kMaxBmpPixels;
}

// Full colour with alpha ignored: a bitmap pixel is what its colour bytes say.
QImage opaqueRgb32(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            out.setPixel(x, y, argb.pixel(x, y) | 0xFF000000u);
    return out;
}

} // namespace

QImage decodeBmp(const QByteArray& bytes) {
    if (!isSane(declaredSize(bytes)))
        throw EditorError(messages::bitmapNotValid);

    QByteArray data = bytes; // shared, not copied
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // Enough for the largest accepted bitmap at 32 bits per pixel, in MiB.
    reader.setAllocationLimit(int(kMaxBmpPixels * 4 / (1024 * 1024)));
    const QImage decoded = reader.read();
    if (decoded.isNull())
        throw EditorError(messages::bitmapNotValid);
    return opaqueRgb32(
        decoded.copy(0, 0, qMin(kSide, decoded.width()), qMin(kSide, decoded.height())));
}

} // namespace icon
