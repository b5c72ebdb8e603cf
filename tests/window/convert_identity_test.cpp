// The converter's files against the window's: every fixture opened with Open and written with
// Save gives exactly the bytes that iconedit-convert writes for it.
#include "convert/command.h"
#include "convert/conversion.h"
#include "desktop/error_report.h"
#include "grid/geometry.h"
#include "surface/color_names.h"
#include "surface/editor_error.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app_test::fileBytes;
using surface::Color;

// Makes `color` the window's transparent colour the way a user does: its swatch, then the
// transparent swatch.
void chooseTransparent(window::TZumbel& w, Color color) {
    for (int i = 1; i <= 16; ++i)
        if (w.swatch(i)->brushColor() == color) {
            w.ShapeMouseDown(i);
            w.STransparentMouseDown();
            return;
        }
    FAIL() << "no swatch of that colour";
}

// Something on the grid, another tool and another current colour, so that nothing an Open
// should wipe can pass into the saved file.
void scribble(window::TZumbel& w, int step) {
    w.ShapeMouseDown(1 + step % 16);
    const int c = step * 7 % 32;
    const int r = step * 13 % 32;
    w.Image1MouseDown(tools::MouseButton::Left, tools::ssLeft, grid::centreOf(c),
                      grid::centreOf(r));
    w.Image1MouseUp(tools::MouseButton::Left, 0, grid::centreOf(c), grid::centreOf(r));
    w.BuOvalClick();
}

} // namespace

TEST(ConvertIdentity, EveryFixtureConvertsToTheBytesTheWindowSaves) {
    const QDir fixtures(QStringLiteral(ICON_FIXTURES_DIR));
    // Every file there: icons, bitmaps, and the generator script, which neither reads.
    QStringList inputs;
    for (const QString& name : fixtures.entryList(QDir::Files, QDir::Name))
        inputs << fixtures.filePath(name);
    ASSERT_GE(inputs.size(), 20);
    // And files that fail to open.
    QTemporaryDir out;
    const QDir dir(out.path());
    inputs << dir.filePath("missing.bmp") << dir.filePath("missing.txt");
    for (const auto& [name, bytes] :
         {std::pair{"empty.ico", QByteArray()}, std::pair{"garbage.ico", QByteArray(300, 'Z')},
          std::pair{"garbage.bmp", QByteArray(300, 'Z')}}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        inputs << f.fileName();
    }
    app_test::ScriptedWindow s;
    // Each Open lets the scribble before it go.
    app_test::ScriptedQuestion discard(s, desktop::SaveChangesAnswer::Discard);
    int step = 0;
    for (const char* transparent : {"white", "red", "black", "navy", "silver"}) {
        const Color transColor = *convert::colorNamed(QString::fromLatin1(transparent));
        chooseTransparent(s.w, transColor);
        for (const QString& input : inputs) {
            SCOPED_TRACE(input.toStdString() + " transparent " + transparent);
            scribble(s.w, ++step);

            app_test::ReportRecorder recorder(s);
            s.dialogs->answer = input;
            const bool opened = s.w.dispatch([&] { s.w.BuOpenClick(); });
            const QString saved = out.filePath(QStringLiteral("window.ico"));
            QFile::remove(saved);
            s.dialogs->answer = saved;
            ASSERT_TRUE(s.w.dispatch([&] { s.w.BuSaveClick(); }));

            const QString converted = out.filePath(QStringLiteral("converted.ico"));
            QFile::remove(converted);
            QString printed;
            QTextStream err(&printed);
            QString ignored;
            QTextStream none(&ignored);
            // With the transparent colour the window placed it with: a picture may bring one.
            QString placedWith = QString::fromLatin1(transparent);
            for (const surface::NamedColor& named : surface::kNamedColors)
                if (named.color == s.w.TransColor)
                    placedWith = QString::fromLatin1(named.name);
            const int status = convert::run({QStringLiteral("--transparent"), placedWith, input,
                                             QStringLiteral("-o"), converted},
                                            none, err);
            err.flush();
            if (opened) {
                EXPECT_EQ(status, convert::kAllConverted) << printed.toStdString();
                EXPECT_EQ(fileBytes(converted), fileBytes(saved));
                // Every image of an icon is kept (a 32 × 32 is added where it has none); an
                // icon of one image is the single 766-byte icon.
                const QByteArray in = fileBytes(input), out = fileBytes(saved);
                const auto countOf = [](const QByteArray& b) {
                    return quint8(b[4]) | quint8(b[5]) << 8;
                };
                if (in.startsWith(QByteArray::fromHex("00000100"))) {
                    EXPECT_GE(countOf(out), countOf(in));
                }
                if (countOf(out) == 1) {
                    EXPECT_EQ(out.size(), 766);
                }
            } else {
                // The same file fails the same way in both, and the converter writes nothing.
                ASSERT_EQ(recorder.reports.size(), 1);
                EXPECT_EQ(status, convert::kSomeFailed);
                // The converter names the file once, and says why an icon or a bitmap named so
                // cannot be opened, where the window keeps that message short.
                QString message = printed.trimmed();
                if (message.startsWith(input + QStringLiteral(": ")))
                    message = message.mid(input.size() + 2);
                const QString shortOpen = surface::messages::cannotOpenFile(input);
                const QString ext = input.right(4).toLower();
                if ((ext == QStringLiteral(".ico") || ext == QStringLiteral(".bmp")) &&
                    message.startsWith(shortOpen + QStringLiteral(": ")))
                    message = shortOpen;
                EXPECT_EQ(recorder.reports.first(),
                          QStringLiteral("Icon Editor | ") + desktop::errorReportText(message));
                EXPECT_FALSE(QFile::exists(converted));
            }
        }
    }
}
