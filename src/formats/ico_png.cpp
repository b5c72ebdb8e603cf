#include "formats/ico_png.h"

#include "files/image_limit.h"
#include "formats/alpha_icon.h"
#include "formats/byte_reader.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>

namespace formats {

using namespace surface;

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;

// The CRC of PNG chunks (ISO 3309), by the usual table.
std::uint32_t crcOf(QByteArrayView bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBe32(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    appendBe32(out, std::uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendBe32(out, crcOf(QByteArrayView(out).sliced(start)));
}

} // namespace

bool isPngImage(QByteArrayView image) {
    return image.startsWith(QByteArrayView(kSignature, kSignatureSize));
}

IcoImageInfo probeIcoPng(QByteArrayView image) {
    // The first chunk must be IHDR: length, type, then width and height, big-endian.
    const ByteReader in(image, messages::iconNotValid());
    const std::uint32_t width = in.u32be(16);
    const std::uint32_t height = in.u32be(20);
    if (!isPngImage(image) || in.slice(12, 4) != QByteArrayView("IHDR") || width < 1 ||
        width > kMaxIcoImageSide || height < 1 || height > kMaxIcoImageSide)
        throw EditorError(messages::iconNotValid());
    return {int(width), int(height), 32};
}

namespace {

QImage decodedPng(QByteArrayView image) {
    const IcoImageInfo info = probeIcoPng(image);

    QByteArray data = QByteArray::fromRawData(image.data(), image.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // Qt's own decoder, without asking every image format plugin first whether it reads
    // "png": none does, and loading them all costs more than the decoding.
    reader.setAutoDetectImageFormat(false);
    // The checked size bounds the decoded image to 4 MiB; the shared limit is a second guard.
    files::useImageAllocationLimit();
    const QImage decoded = reader.read();
    if (decoded.isNull() || decoded.width() != info.width || decoded.height() != info.height)
        throw EditorError(messages::iconNotValid());
    return decoded;
}

// The PNG file of w × h pixels whose rows `fill` writes as RGBA bytes, one row at a time.
template <typename Fill> QByteArray pngOfRows(int w, int h, Fill fill) {
    const qsizetype stride = 4 * qsizetype(w);
    QByteArray rows(qsizetype(h) * (1 + stride), '\0');
    QByteArray previous, current(stride, '\0');
    for (int y = 0; y < h; ++y) {
        fill(y, current.data());
        char* row = rows.data() + qsizetype(y) * (1 + stride);
        if (current == previous) {
            row[0] = 2; // up: the same row again, all zeros
        } else {
            row[0] = 0; // none
            std::copy(current.cbegin(), current.cend(), row + 1);
            previous = current;
        }
    }
    QByteArray header;
    appendBe32(header, std::uint32_t(w));
    appendBe32(header, std::uint32_t(h));
    header.append(char(8)); // bits per channel
    header.append(char(6)); // red, green, blue and alpha
    header.append(3, '\0'); // deflate, adaptive filters, no interlace
    QByteArray png(kSignature, kSignatureSize);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(rows, 1).mid(4)); // qCompress puts the length first
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace

IconImage decodeIcoPng(QByteArrayView image) {
    return iconFromAlpha(decodedPng(image));
}

QImage decodeIcoPngPixels(QByteArrayView image) {
    return decodedPng(image).convertToFormat(QImage::Format_ARGB32);
}

QByteArray encodeIcoPng(const IconImage& icon) {
    // Written here rather than through Qt's PNG writer: its filter search costs more than all
    // else a conversion does, while an icon's rows are mostly copies of the row above (an
    // enlarged picture), which the "up" filter turns into zeros that compress at once.
    const QImage color = icon.color().convertToFormat(QImage::Format_RGB32);
    const QImage mask = icon.mask().convertToFormat(QImage::Format_RGB32);
    return pngOfRows(icon.width(), icon.height(), [&](int y, char* out) {
        const auto* c = reinterpret_cast<const QRgb*>(color.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            const bool clear = (m[x] & 0xFFFFFFu) != 0;
            char* px = out + 4 * qsizetype(x);
            px[0] = clear ? 0 : char(qRed(c[x]));
            px[1] = clear ? 0 : char(qGreen(c[x]));
            px[2] = clear ? 0 : char(qBlue(c[x]));
            px[3] = clear ? 0 : char(0xFF);
        }
    });
}

QByteArray encodeIcoPng(const QImage& pixels) {
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    return pngOfRows(argb.width(), argb.height(), [&](int y, char* out) {
        const auto* p = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const bool clear = qAlpha(p[x]) == 0;
            char* px = out + 4 * qsizetype(x);
            px[0] = clear ? 0 : char(qRed(p[x]));
            px[1] = clear ? 0 : char(qGreen(p[x]));
            px[2] = clear ? 0 : char(qBlue(p[x]));
            px[3] = char(qAlpha(p[x]));
        }
    });
}

} // namespace formats
