/*
 * Recognises, measures, decodes and encodes PNG images held in icon files. Decoding first goes
 * through probeIcoPng, so Qt only sees data whose header has passed the size limits. Alpha becomes
 * a colour image and mask on the way in, and the mask becomes alpha on the way out.
 */
#include "icon/ico_png.h"

#include "icon/alpha_icon.h"
#include "icon/byte_reader.h"
#include "icon/image_limit.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QImageReader>

namespace icon {

using namespace surface;

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// The array is one byte longer, as the literal ends in a null that is no part of the signature.
constexpr qsizetype kSignatureSize = 8;

} // namespace

bool isPngImage(QByteArrayView image) {
    return image.startsWith(QByteArrayView(kSignature, kSignatureSize));
}

IcoImageInfo probeIcoPng(QByteArrayView image) {
    // The first chunk must be IHDR: length, type, then width and height, big-endian.
    const ByteReader in(image, messages::iconNotValid());
    // The width follows 8 signature bytes, 4 of chunk length and 4 of type: offset 16.
    const std::uint32_t width = in.u32be(16);
    const std::uint32_t height = in.u32be(20);
    if (!isPngImage(image) || in.slice(12, 4) != QByteArrayView("IHDR") || width < 1 ||
        width > kMaxIcoImageSide || height < 1 || height > kMaxIcoImageSide)
        throw EditorError(messages::iconNotValid());
    // The depth is reported as 32 whatever pixel format the PNG itself uses.
    return {int(width), int(height), 32};
}

IconImage decodeIcoPng(QByteArrayView image) {
    const IcoImageInfo info = probeIcoPng(image);

    // Wraps the caller's bytes without copying them, so `image` must stay alive until the reader
    // is done.
    QByteArray data = QByteArray::fromRawData(image.data(), image.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // The checked size bounds the decoded image to 4 MiB; the shared limit is a second guard.
    useImageAllocationLimit();
    const QImage decoded = reader.read();
    // A picture of another size than the probe reported is refused too, since callers choose
    // images by the probed size.
    if (decoded.isNull() || decoded.width() != info.width || decoded.height() != info.height)
        throw EditorError(messages::iconNotValid());

    return iconFromAlpha(decoded);
}

QByteArray encodeIcoPng(const IconImage& icon) {
    QImage argb(icon.width(), icon.height(), QImage::Format_ARGB32);
    // Colour under the mask is not kept: transparent pixels are all written as zero, the others
    // with full alpha.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            argb.setPixel(x, y,
                          icon.transparentAt(x, y) ? qRgba(0, 0, 0, 0)
                                                   : (icon.color().pixel(x, y) | 0xFF000000u));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!argb.save(&buffer, "png"))
        throw EditorError(messages::iconNotValid());
    return out;
}

} // namespace icon
