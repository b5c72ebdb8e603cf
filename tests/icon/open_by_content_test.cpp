// Cursors, pictures and files read by what they hold; the shared picture limit.
#include "formats/bmp_reader.h"
#include "formats/ico_reader.h"
#include "icon/clipboard_image.h"
#include "icon/opened_picture.h"
#include "icon/transfer.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cerrno>

using namespace formats;
using namespace icon;
using namespace surface;
using icon_test::fixture;
using icon_test::fixturePath;
using icon_test::throwsEditorError;

namespace {

// QFile::copy does not overwrite, so a file already at the target would make it fail without the
// removal first. A failed copy is recorded as a test failure, but the path is still returned.
QString copyAs(const QTemporaryDir& dir, const char* fixtureName, const char* name) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(fixturePath(fixtureName), path));
    return path;
}

// The bytes reach the disk when f is destroyed on return, which flushes and closes it, so a caller
// can open the returned path at once.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

// Works bit by bit with the reflected polynomial that PNG uses. The register starts as all ones
// and is inverted at the end, so empty input gives 0.
std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise be
        // sign-extended and flip the upper 24 bits of the register too.
        crc ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// A PNG chunk with its length and checksum.
QByteArray pngChunk(const char* type, const QByteArray& data) {
    // The checksum covers the type and the data, while the length counts the data alone. For IHDR
    // that is a length of 13, a checksum over 17 bytes and a chunk of 25 bytes in all.
    QByteArray body = QByteArray(type) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian(std::uint32_t(data.size()), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return chunk + crc;
}

// The signature and header of a PNG of the given size, then pixel data of nothing.
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height) {
    // Width takes bytes 0 to 3 and height bytes 4 to 7, both big-endian. The last three bytes stay
    // 0: the standard compression and filter methods, and no interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bits per channel
    ihdr[9] = 6; // RGBA
    // The length is given because the literal holds zero bytes; without it QByteArray would stop
    // at the first one and keep three bytes.
    const QByteArray emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", emptyStream) + pngChunk("IEND", QByteArray());
}

// A short text can claim any size, so a huge picture costs nothing to write. Each arg call
// replaces both places of its number, which keeps the rectangle as large as the picture.
QByteArray svgOfSize(int width, int height) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"%1\" height=\"%2\" fill=\"red\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace

TEST(OpenByContent, CursorsOpenAsIconsAndAnyNameIsReadByWhatItHolds) {
    QTemporaryDir dir;
    const IconImage mono = decodeIco(fixture("ico_1bit.ico"));
    const IconImage quad = decodeIco(fixture("ico_4bit.ico"));
    struct Case {
        QString path;
        IconImage expected;
    };
    // The cursors are compared with the decoded ico_1bit.ico, so cur_1bit.cur must hold the same
    // picture as that icon. If one fixture is changed, the other has to follow.
    const Case cases[] = {
        {fixturePath("cur_1bit.cur"), mono},
        // Save adds .ico only to a name without a dot.
        {copyAs(dir, "ico_4bit.ico", "icon v1.2"), quad},
        {copyAs(dir, "cur_1bit.cur", "pointer"), mono},
    };
    for (const Case& c : cases) {
        const OpenedPicture opened = readPicture(c.path);
        // Stops the test on a wrong kind, since the icon compared below means something only when
        // the kind is Icon.
        ASSERT_EQ(opened.kind, OpenedPicture::Kind::Icon) << c.path.toStdString();
        EXPECT_EQ(opened.icon.color(), c.expected.color()) << c.path.toStdString();
        EXPECT_EQ(opened.icon.mask(), c.expected.mask()) << c.path.toStdString();
    }

    const OpenedPicture bitmap = readPicture(copyAs(dir, "bmp_4bit.bmp", "picture.dib"));
    ASSERT_EQ(bitmap.kind, OpenedPicture::Kind::Bitmap);
    EXPECT_EQ(bitmap.bitmap, decodeBmp(fixture("bmp_4bit.bmp")));
}

// The counterpart of reading by content: the cursor that opens under the name "pointer" is refused
// as "pointer.ico". "logo.ICO" shows that the case of the ending makes no difference.
TEST(OpenByContent, NamesEndingInIcoOrBmpKeepTheirChecksAndMessages) {
    QTemporaryDir dir;
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {copyAs(dir, "cur_1bit.cur", "pointer.ico"), messages::iconNotValid()},
        {copyAs(dir, "picture_alpha.png", "logo.ICO"), messages::iconNotValid()},
        {copyAs(dir, "picture_alpha.png", "logo.bmp"), messages::bitmapNotValid()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(throwsEditorError([&] { readPicture(c.path); }, c.message))
            << c.path.toStdString();
}

TEST(OpenByContent, PicturesArePlacedAsPastedOnes) {
    // Fuchsia is none of the colours expected from the pictures, so a cell left transparent cannot
    // pass for a painted one.
    const Color trans = clFuchsia;
    struct Case {
        const char* file;
        QSize fitted;
        std::vector<std::pair<QPoint, Color>> cells;
    };
    // The longer side is brought to 32 and the other follows: 100 x 50 times 0.32 gives 32 x 16.
    // Columns 15 and 16 lie on either side of the colour border, so a picture shifted by a cell
    // would show.
    const Case cases[] = {
        // 64 x 64, the lower half see-through.
        {"picture_alpha.png",
         {32, 32},
         {{{0, 0}, clRed},
          {{15, 15}, clRed},
          {{16, 0}, clBlue},
          {{31, 15}, clBlue},
          {{0, 16}, trans},
          {{31, 31}, trans}}},
        // 100 x 50, drawn at 32 x 16; the rows below it keep the transparent colour.
        {"picture.svg",
         {32, 16},
         {{{0, 0}, clLime},
          {{15, 15}, clLime},
          {{16, 0}, clNavy},
          {{31, 15}, clNavy},
          {{0, 16}, trans},
          {{31, 31}, trans}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const OpenedPicture opened = readPicture(fixturePath(c.file));
        ASSERT_EQ(opened.kind, OpenedPicture::Kind::Picture);
        EXPECT_EQ(opened.picture.size(), c.fitted);
        const QImage cells = cellsPictureOf(opened, trans);
        for (const auto& [at, colour] : c.cells)
            EXPECT_EQ(fromQRgb(cells.pixel(at)), colour)
                << "at (" << at.x() << ", " << at.y()
                << "): " << icon_test::colorText(fromQRgb(cells.pixel(at)));
    }
    // The same steps as a paste of the decoded picture.
    QImage png(fixturePath("picture_alpha.png"));
    // Comparing two QImages includes their size, hence the cut to 32 x 32 before the comparison.
    EXPECT_EQ(
        cellsPictureOf(readPicture(fixturePath("picture_alpha.png")), trans).copy(0, 0, 32, 32),
        pictureForCells(png, trans));
}

TEST(OpenByContent, FilesNothingReadsAreRefusedNamingTheFile) {
    QTemporaryDir dir;
    // The 40 x 40 PNG claims just 1600 pixels, far below the picture limit, so it is refused for
    // its absent pixels and not for its size.
    const QString cases[] = {
        writeFile(dir, "notes.txt", "hello"),
        writeFile(dir, "empty", QByteArray()),
        writeFile(dir, "cut.png", pngClaiming(40, 40)), // a header without pixels
        writeFile(dir, "program.exe", QByteArray("MZ") + QByteArray(100, '\0')),
    };
    for (const QString& path : cases)
        EXPECT_TRUE(throwsEditorError([&] { readPicture(path); }, messages::fileNotReadable(path)));
    // This file is never created. The failure comes at opening, so the message carries the
    // system's reason instead of saying that the content is not readable.
    const QString missing = dir.filePath("missing.png");
    EXPECT_TRUE(
        throwsEditorError([&] { readPicture(missing); },
                          messages::cannotOpenFile(missing, messages::systemReason(ENOENT))));
}

// 8193 x 8192 is 67,117,056 pixels, one column of 8192 more than 64 x 1024 x 1024. 100000 x 100000
// is ten thousand million, a count that does not fit in 32 bits. The PNGs hold no pixels, so a
// reader that decoded before checking the size would give another message.
TEST(PictureLimit, PicturesBeyond64MegapixelsAreTooLargeWithoutBeingDecoded) {
    QTemporaryDir dir;
    const QString tooLarge = messages::pictureTooLarge(files::kMaxPicturePixels);
    ASSERT_EQ(tooLarge, QStringLiteral("Picture is too large: the limit is 64 megapixels"));
    const QString cases[] = {
        writeFile(dir, "huge.png", pngClaiming(100000, 100000)),
        writeFile(dir, "huge.svg", svgOfSize(100000, 100000)),
        writeFile(dir, "just over.png", pngClaiming(8193, 8192)),
    };
    for (const QString& path : cases)
        EXPECT_TRUE(throwsEditorError([&] { readPicture(path); }, tooLarge)) << path.toStdString();

    // A pasted picture is held to the same limit (one bit a pixel keeps the test small).
    QImage pasted(8193, 8192, QImage::Format_Mono);
    // A new QImage has undefined pixels, so they are set here. At one bit a pixel a row takes 1028
    // bytes after padding to four, about 8 MB in all; 32-bit pixels would take about 256 MB.
    pasted.fill(0);
    EXPECT_TRUE(throwsEditorError([&] { pictureForCells(pasted, clWhite); }, tooLarge));
}

TEST(PictureLimit, NoReaderLowersTheLimitForTheOthers) {
    // An icon holding a PNG image used to lower Qt's process-wide limit below what this
    // 3000 x 3000 picture needs, so that it then failed to decode.
    QTemporaryDir dir;
    // Nine million pixels are well within the picture limit, but take 36,000,000 bytes once
    // decoded at four bytes each.
    QImage large(3000, 3000, QImage::Format_ARGB32);
    large.fill(qRgba(0, 0, 255, 255));
    const QString path = dir.filePath("large.png");
    ASSERT_TRUE(large.save(path, "PNG"));
    for (const char* first : {"ico_png.ico", "bmp_4bit.bmp"}) {
        // The result is dropped on purpose: the call is made for what it may leave behind in the
        // process. It has to come before the large picture is read, or the test would prove
        // nothing.
        readPicture(fixturePath(first));
        const OpenedPicture opened = readPicture(path);
        ASSERT_EQ(opened.kind, OpenedPicture::Kind::Picture) << first;
        // The square picture fills all 32 x 32 cells, so blue in the last one shows that it was
        // decoded and placed to its end. White would mean that the cell was left transparent.
        EXPECT_EQ(fromQRgb(cellsPictureOf(opened, clWhite).pixel(31, 31)), clBlue) << first;
    }
}
