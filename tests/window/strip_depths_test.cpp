// The strip names each entry's size and depth, in its text, its hint and its accessible name:
// three 16 × 16 images of 16 colours, 256 colours and 32 bits are three entries to tell apart.
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "widgets/size_strip.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace surface;
using app_test::ScriptedWindow;

namespace {

// An icon of a 16 × 16 at 4, 8 and 32 bits, a 32 × 32 at 4 bits and a 20 × 20 at 1 bit.
QByteArray iconOfEveryDepth() {
    QImage color(16, 16, QImage::Format_RGB32), mask(16, 16, QImage::Format_RGB32);
    color.fill(toQRgb(clRed));
    mask.fill(toQRgb(clBlack));
    QImage indexed(16, 16, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    QImage full(16, 16, QImage::Format_ARGB32);
    full.fill(qRgba(10, 200, 30, 128));
    QImage big(32, 32, QImage::Format_RGB32), bigMask(32, 32, QImage::Format_RGB32);
    big.fill(toQRgb(clNavy));
    bigMask.fill(toQRgb(clBlack));
    // Black and opaque at 1 bit: the header, a table of black and white, colour rows, mask rows.
    constexpr int kMono = 20, kRowBytes = (kMono + 31) / 32 * 4;
    QByteArray monoData;
    {
        QDataStream out(&monoData, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(40) << qint32(kMono) << qint32(2 * kMono) << quint16(1) << quint16(1)
            << quint32(0) << quint32(0) << qint32(0) << qint32(0) << quint32(2) << quint32(0)
            << quint32(0x000000) << quint32(0xFFFFFF);
        const QByteArray rows(2 * kRowBytes * kMono, '\0');
        out.writeRawData(rows.constData(), int(rows.size()));
    }
    const formats::StoredIcoImage monoImage{kMono, kMono, {2, 0, 1, 0, 1, 0}, monoData};
    const formats::StoredIcoImage images[] = {
        formats::storedImageOf(IconImage(color, mask)), formats::storedDib8(indexed),
        formats::storedDib32(full), monoImage, formats::storedImageOf(IconImage(big, bigMask))};
    return formats::composeIcoFile(images);
}

TEST(StripDepths, EachEntryNamesItsSizeAndDepth) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("depths.ico");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(iconOfEveryDepth());
    f.close();
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    const struct {
        const char* caption;
        const char* depth;
    } expected[] = {{"16 × 16", "16 colours"},
                    {"16 × 16", "256 colours"},
                    {"16 × 16", "32 bits"},
                    {"20 × 20", "2 colours"},
                    {"32 × 32", "16 colours"}};
    ASSERT_EQ(s.w.Strip->count(), 5);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(s.w.Strip);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const widgets::StripEntry& e = s.w.Strip->entry(i);
        const QString named =
            QString::fromUtf8(expected[i].caption) + ", " + QString::fromUtf8(expected[i].depth);
        SCOPED_TRACE(named.toStdString());
        EXPECT_EQ(e.caption, QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(e.depthCaption, QString::fromUtf8(expected[i].depth));
        EXPECT_EQ(e.hint, named);
        EXPECT_EQ(e.spokenName, named);
        EXPECT_EQ(strip->child(i)->text(QAccessible::Name), named);
        EXPECT_EQ(strip->child(i)->text(QAccessible::Description), named);
    }

    // An entry made by enlarging says so beside its size and depth.
    s.w.addSize(256);
    const widgets::StripEntry& last = s.w.Strip->entry(s.w.Strip->count() - 1);
    EXPECT_EQ(last.caption, QStringLiteral("256 × 256"));
    EXPECT_EQ(last.spokenName, QStringLiteral("256 × 256, 32 bits, enlarged"));
}

} // namespace
