// An icon of several sizes is opened, kept and saved whole: families written by independent
// writers come back with every image the user did not touch byte for byte.
#include "icon/icon_family.h"
#include "surface/editor_error.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

using namespace surface;
using app_test::cellOf;
using app_test::fileBytes;
using app_test::penClick;
using app_test::ReportRecorder;
using app_test::ScriptedQuestion;
using app_test::ScriptedWindow;
using desktop::SaveChangesAnswer;

namespace {

quint32 u32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

int countOf(const QByteArray& ico) {
    return quint8(ico[4]) | quint8(ico[5]) << 8;
}

// Each image's data, found through the directory.
std::vector<QByteArray> imagesOf(const QByteArray& ico) {
    std::vector<QByteArray> images;
    for (int i = 0; i < countOf(ico); ++i)
        images.push_back(ico.mid(u32(ico, 6 + 16 * i + 12), u32(ico, 6 + 16 * i + 8)));
    return images;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A picture with shapes, colours off the palette and see-through parts, to make icons from.
QString sourcePicture(const QDir& dir) {
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setBrush(QColor(30, 144, 255));
    p.drawEllipse(16, 16, 224, 224);
    p.setBrush(QColor(255, 200, 0, 200));
    p.drawRect(64, 96, 128, 64);
    p.end();
    const QString path = dir.filePath(QStringLiteral("source.png"));
    EXPECT_TRUE(picture.save(path));
    return path;
}

// The same family of 16, 24, 32, 48 and 256 pixels as ImageMagick and as Pillow write it.
QString familyBy(const QString& writer, const QDir& dir) {
    const QString source = sourcePicture(dir);
    const QString out = dir.filePath(writer + QStringLiteral(".ico"));
    if (writer == QStringLiteral("imagemagick"))
        run(QStringLiteral("convert"), {source, QStringLiteral("-define"),
                                        QStringLiteral("icon:auto-resize=16,24,32,48,256"), out});
    else
        run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys; from PIL import Image; Image.open(sys.argv[1]).save("
                            "sys.argv[2], sizes=[(16,16),(24,24),(32,32),(48,48),(256,256)])"),
             source, out});
    return out;
}

// The sizes icoutils lists for a file, "16x16" each.
std::multiset<QString> icotoolSizes(const QString& path) {
    std::multiset<QString> sizes;
    static const QRegularExpression entry(QStringLiteral("--width=(\\d+) --height=(\\d+)"));
    for (const QString& line : run(QStringLiteral("icotool"), {QStringLiteral("-l"), path})
                                   .split(u'\n', Qt::SkipEmptyParts))
        if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch())
            sizes.insert(m.captured(1) + u'x' + m.captured(2));
    return sizes;
}

// The sizes Pillow finds in a file.
std::multiset<QString> pillowSizes(const QString& path) {
    std::multiset<QString> sizes;
    for (const QString& size :
         run(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral(
                  "import sys; from PIL import Image; "
                  "print(' '.join('%dx%d' % s for s in Image.open(sys.argv[1]).info['sizes']))"),
              path})
             .split(u' ', Qt::SkipEmptyParts))
        sizes.insert(size.trimmed());
    return sizes;
}

} // namespace

TEST(IconFamilyWindow, FamiliesOfOtherWritersKeepEveryImageTheUserDidNotTouch) {
    for (const QString& writer : {QStringLiteral("imagemagick"), QStringLiteral("pillow")}) {
        SCOPED_TRACE(writer.toStdString());
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString input = familyBy(writer, d);
        const QByteArray original = fileBytes(input);
        ASSERT_EQ(countOf(original), 5);
        const std::vector<QByteArray> originalImages = imagesOf(original);

        ScriptedWindow s;
        s.dialogs->answer = input;
        s.w.BuOpenClick();
        EXPECT_FALSE(s.w.hasUnsavedChanges());

        // Saved untouched: every image as it was read, smallest first.
        const QByteArray untouched = app_test::savedBytes(s, d.filePath("untouched.ico"));
        EXPECT_EQ(imagesOf(untouched), originalImages);

        // One cell changed: the 32 × 32 at its own depth (these writers store it in full colour),
        // the rest as they were.
        penClick(s.w, 3, 4);
        EXPECT_TRUE(s.w.hasUnsavedChanges());
        const QString changedPath = d.filePath("changed.ico");
        const std::vector<QByteArray> changed = imagesOf(app_test::savedBytes(s, changedPath));
        ASSERT_EQ(changed.size(), 5u);
        for (std::size_t i : {0u, 1u, 3u, 4u})
            EXPECT_EQ(changed[i], originalImages[i]) << i;
        EXPECT_NE(changed[2], originalImages[2]);
        // The same storage as read: PNG, or a bitmap of as many bits per pixel.
        EXPECT_EQ(changed[2].startsWith("\x89PNG"), originalImages[2].startsWith("\x89PNG"));
        EXPECT_EQ(u32(changed[2], 14) & 0xFFFF, u32(originalImages[2], 14) & 0xFFFF);
        EXPECT_FALSE(s.w.hasUnsavedChanges());

        // Independent readers find the same sizes as in the file that was opened.
        EXPECT_EQ(icotoolSizes(changedPath), icotoolSizes(input));
        EXPECT_EQ(pillowSizes(changedPath), pillowSizes(input));

        // Opened again, the cell is there.
        ScriptedWindow again;
        again.dialogs->answer = changedPath;
        again.w.BuOpenClick();
        EXPECT_EQ(cellOf(again.w, 3, 4), clBlack);
    }
}

// The question before closing or opening counts the family: a deeper 32 × 32 beside the drawn
// one is dropped once the drawing changes, and that is a change too.
TEST(IconFamilyWindow, ChangesAreAskedAboutAndOtherDepthsOfAChangedSizeLeave) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage deep(32, 32, QImage::Format_ARGB32);
    deep.fill(qRgba(200, 10, 10, 255));
    const QString deepPng = d.filePath("deep.png");
    ASSERT_TRUE(deep.save(deepPng));
    // A 4-bit 32 × 32 (drawn by a window of its own) and the deep one, by Pillow's own hand
    // rather than ours: appended as a second image of the same size.
    const QString drawn = app_test::iconWithOneCell(d.filePath("drawn.ico"), 10, 5, 5);
    const QString both = d.filePath("both.ico");
    run(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, struct\n"
                        "a = open(sys.argv[1], 'rb').read(); b = open(sys.argv[2], 'rb').read()\n"
                        "ia = a[22:]\n"
                        "head = struct.pack('<HHH', 0, 1, 2)\n"
                        "e1 = struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 32, len(b), 38)\n"
                        "e2 = a[6:14] + struct.pack('<II', len(ia), 38 + len(b))\n"
                        "open(sys.argv[3], 'wb').write(head + e1 + e2 + b + ia)\n"),
         drawn, deepPng, both});
    const QByteArray original = fileBytes(both);
    ASSERT_EQ(countOf(original), 2);

    ScriptedWindow s;
    s.dialogs->answer = both;
    s.w.BuOpenClick();
    // The artist's 16-colour image is the one on the grid, though it comes second.
    EXPECT_EQ(cellOf(s.w, 5, 5), clRed);
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    EXPECT_EQ(imagesOf(app_test::savedBytes(s, d.filePath("same.ico"))), imagesOf(original));

    s.w.ShapeMouseDown(12);
    penClick(s.w, 6, 6);
    {
        ScriptedQuestion cancel(s, SaveChangesAnswer::Cancel);
        s.dialogs->answer = both;
        s.w.BuOpenClick();
        EXPECT_EQ(cancel.asked(), 1);
    }
    const QByteArray saved = app_test::savedBytes(s, d.filePath("one.ico"));
    EXPECT_EQ(countOf(saved), 1);
    EXPECT_EQ(saved.size(), 766);

    // Taken back to the picture that was opened, the family is whole again.
    s.w.BuUndoClick();
    EXPECT_EQ(imagesOf(app_test::savedBytes(s, d.filePath("whole.ico"))), imagesOf(original));
}

// Images that cannot be read are named once; the rest opens and is saved.
TEST(IconFamilyWindow, ImagesThatCannotBeReadAreReportedOnceAndTheRestKept) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QByteArray ico = fileBytes(QStringLiteral(ICON_FIXTURES_DIR "/ico_multi_size.ico"));
    ASSERT_EQ(countOf(ico), 3);
    // The 48 × 48 (the third image) points past the end of the file.
    ico[6 + 16 * 2 + 8 + 3] = char(0x7F);
    const QString damaged = d.filePath("damaged.ico");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ico);
    f.close();

    ScriptedWindow s;
    ReportRecorder recorder(s);
    s.dialogs->answer = damaged;
    s.w.BuOpenClick();
    ASSERT_EQ(recorder.reports.size(), 1);
    EXPECT_TRUE(recorder.reports.first().contains(surface::messages::imageOfIcon(3, 48, 48)))
        << recorder.reports.first().toStdString();
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    const QByteArray saved = app_test::savedBytes(s, d.filePath("saved.ico"));
    const std::vector<QByteArray> readable = imagesOf(ico);
    EXPECT_EQ(imagesOf(saved), std::vector<QByteArray>(readable.begin(), readable.begin() + 2));
}
