#include "formats/bmp_reader.h"

#include "formats/byte_reader.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdlib>

namespace formats {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

constexpr std::int64_t kFileHeaderSize = 14;

// What the headers declare: the size (negative height: top-down), the depth and whether the
// pixels are run-length coded.
struct Declared {
    QSize size;
    int bitsPerPixel = 0;
    bool runLength = false;
    std::int64_t pixelOffset = 0;
};

Declared declared(const QByteArray& bytes) {
    const ByteReader in(bytes, messages::streamReadError());
    if (!in.has(0, kFileHeaderSize + 4))
        throw EditorError(messages::streamReadError());
    if (!bytes.startsWith("BM"))
        throw EditorError(messages::bitmapNotValid());
    const std::int64_t infoSize = in.u32le(kFileHeaderSize);
    // 12: the old core header with 16-bit sizes; 16 to 64: OS/2 2.x; 40, 52, 56, 108, 124:
    // the Windows headers. All but the core header start with 32-bit width and height.
    const bool core = infoSize == 12;
    if (!core && !(infoSize >= 16 && infoSize <= 64) && infoSize != 108 && infoSize != 124)
        throw EditorError(messages::bitmapNotValid());
    if (!in.has(0, kFileHeaderSize + infoSize))
        throw EditorError(messages::streamReadError());
    Declared d;
    d.pixelOffset = in.u32le(10);
    if (core) {
        d.size = {in.u16le(18), in.u16le(20)};
        d.bitsPerPixel = in.u16le(24);
        return d;
    }
    d.size = {in.i32le(18), in.i32le(22)};
    d.bitsPerPixel = infoSize >= 16 ? in.u16le(28) : 0;
    const std::uint32_t compression = infoSize >= 20 ? in.u32le(30) : 0;
    d.runLength = compression == 1 || compression == 2 || compression == 4 || compression == 5;
    return d;
}

// An uncoded bitmap must hold all its rows: one that claims millions of pixels in a few bytes
// would otherwise make the decoder allocate and fill a huge picture for nothing. Run-length
// coded pixels may be far fewer bytes than pixels, but one coded run of two bytes gives at most
// 255 pixels; up to kMaxRunLengthPixels they are taken on trust, as they always were.
bool holdsItsPixels(const Declared& d, std::int64_t fileSize) {
    const std::int64_t w = std::abs(std::int64_t(d.size.width()));
    const std::int64_t h = std::abs(std::int64_t(d.size.height()));
    const std::int64_t available = fileSize - d.pixelOffset;
    if (d.runLength)
        return w * h <= kMaxRunLengthPixels || 2 * w * h <= 255 * available;
    // Some writers leave out the padding of the last row; that much may be missing. Divided
    // rather than multiplied: the declared sizes may be anything up to 2^31.
    const std::int64_t rowBytes = (w * d.bitsPerPixel + 31) / 32 * 4;
    const std::int64_t lastRow = (w * d.bitsPerPixel + 7) / 8;
    const std::int64_t room = available - lastRow;
    if (room < 0)
        return false;
    return rowBytes == 0 || h - 1 <= room / rowBytes;
}

bool hasPixels(QSize size) {
    return size.width() > 0 && size.height() != 0;
}

bool isTooLarge(QSize size) {
    return std::int64_t(size.width()) * std::abs(std::int64_t(size.height())) > kMaxBmpPixels;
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
    const Declared d = declared(bytes);
    if (!hasPixels(d.size) || !holdsItsPixels(d, bytes.size()))
        throw EditorError(messages::bitmapNotValid());
    if (isTooLarge(d.size))
        throw EditorError(messages::bitmapTooLarge(kMaxBmpPixels));

    QByteArray data = bytes; // shared, not copied
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // Qt's own decoder, without asking every image format plugin first whether it reads
    // "bmp": none does, and loading them all costs more than the decoding.
    reader.setAutoDetectImageFormat(false);
    files::useImageAllocationLimit();
    const QImage decoded = reader.read();
    if (decoded.isNull())
        throw EditorError(messages::bitmapNotValid());
    return opaqueRgb32(decoded.copy(0, 0, qMin(surface::kIconSide, decoded.width()),
                                    qMin(surface::kIconSide, decoded.height())));
}

} // namespace formats
