// Opening never loses a drawing without a question, and a file of several icons lets the user
// choose the one to open.
#include "programs/program_icons.h"
#include "widgets/image_view.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace surface;
using app_test::cellOf;
using app_test::penClick;
using app_test::ReportRecorder;
using app_test::ScriptedQuestion;
using app_test::ScriptedWindow;
using desktop::SaveChangesAnswer;

namespace {

const QString kProgram = QStringLiteral(PROGRAM_FIXTURES_DIR "/pe32.dll");
const QString kLibrary = QStringLiteral(PROGRAM_FIXTURES_DIR "/ne_library.icl");

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return path;
}

// The cells a window shows after opening `path` in it, answering a chooser with `index`.
QImage cellsOpened(const QString& path, std::optional<std::size_t> index = std::nullopt) {
    ScriptedWindow s;
    s.dialogs->chooserExpected = index.has_value();
    s.dialogs->chooserAnswer = index;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    return s.w.Image1->raster().image();
}

// Open over a drawing that was not saved: the question comes first, and only a Discard or a
// Save that went through lets the file in.
TEST(OpenOverChanges, AsksFirstAndKeepsTheDrawingUnlessLetGo) {
    struct Case {
        const char* name;
        SaveChangesAnswer answer;
        std::optional<const char*> saveAs; // the Save dialog's answer, a name in the folder
        bool opens;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel keeps the drawing", SaveChangesAnswer::Cancel, std::nullopt, false, false},
        {"Discard opens the file", SaveChangesAnswer::Discard, std::nullopt, true, false},
        {"Save, then the file opens", SaveChangesAnswer::Save, "kept.ico", true, true},
        {"Save, the dialog cancelled", SaveChangesAnswer::Save, std::nullopt, false, false},
        {"Save that fails", SaveChangesAnswer::Save, "missing/folder/kept.ico", false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString icon = app_test::iconWithOneCell(dir.filePath("other.ico"), 12, 4, 4);
        ScriptedWindow s;
        s.w.ShapeMouseDown(10);
        penClick(s.w, 1, 1);
        const QImage drawing = s.w.Image1->raster().image();
        ScriptedQuestion question(s, c.answer);
        ReportRecorder recorder(s);
        // The Save dialog, when it comes, answers first; the Open dialog the other file.
        const QString savePath = dir.filePath(QString::fromLatin1(c.saveAs.value_or("")));
        if (c.answer == SaveChangesAnswer::Save)
            s.dialogs->nextAnswers = {c.saveAs ? std::optional<QString>(savePath) : std::nullopt};
        s.dialogs->answer = icon;
        s.w.dispatch([&] { s.w.BuOpenClick(); });

        EXPECT_EQ(question.asked(), 1) << c.name;
        EXPECT_EQ(cellOf(s.w, 4, 4) == clYellow, c.opens) << c.name;
        if (!c.opens) {
            EXPECT_EQ(s.w.Image1->raster().image(), drawing) << c.name;
            EXPECT_TRUE(s.w.hasUnsavedChanges()) << c.name;
        }
        EXPECT_EQ(QFile::exists(savePath) && c.saveAs.has_value(), c.saved) << c.name;
    }
}

TEST(OpenOverChanges, NothingToLoseOpensWithoutAQuestion) {
    QTemporaryDir dir;
    const QString icon = app_test::iconWithOneCell(dir.filePath("other.ico"), 12, 4, 4);
    ScriptedWindow s; // an unexpected question fails the test
    s.dialogs->answer = icon;
    s.w.BuOpenClick();
    EXPECT_EQ(cellOf(s.w, 4, 4), clYellow);
}

// A program or icon library of several icons shows them all, in the order of its resources, as
// they will open; the one chosen opens as the .ico file its group describes.
TEST(OpenChooser, ShowsEveryIconAndOpensTheOneChosen) {
    struct Case {
        QString file;
        QStringList names;
    };
    const Case cases[] = {
        {kProgram, {"APPLE", "ZEBRA", "2", "7", "300"}},
        {kLibrary, {"BIRD", "1", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const programs::ProgramIcons icons = programs::ProgramIcons::openFile(c.file);
        QTemporaryDir dir;
        for (std::size_t k = 0; k < icons.count(); ++k) {
            ScriptedWindow s;
            s.dialogs->chooserExpected = true;
            s.dialogs->chooserAnswer = k;
            s.dialogs->answer = c.file;
            s.w.BuOpenClick();
            QStringList shown;
            for (const desktop::IconChoice& choice : s.dialogs->iconsShown) {
                shown << choice.name;
                EXPECT_EQ(choice.picture.size(), QSize(32, 32));
            }
            EXPECT_EQ(shown, c.names);
            // The same cells as opening the group's own .ico file.
            const QString ico =
                writeFile(dir.filePath(QStringLiteral("%1.ico").arg(k)), icons.icoFile(k));
            EXPECT_EQ(s.w.Image1->raster().image(), cellsOpened(ico)) << k;
            EXPECT_EQ(s.w.OpenDialogTag, 1);
            EXPECT_FALSE(s.w.hasUnsavedChanges());
            // What the chooser showed of it is what the cells took: the same colours where the
            // grid draws the 16 colours; where it draws a 32 × 32 the group holds only in full
            // colour, its own colours, see-through just where the chooser shows the transparent
            // colour.
            const bool fullColour = s.w.editedFamily().chosenFull.has_value();
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const Color shown = fromQRgb(s.dialogs->iconsShown[k].picture.pixel(x, y));
                    if (!fullColour)
                        ASSERT_EQ(shown, cellOf(s.w, x, y)) << k << ": " << x << "," << y;
                    else
                        ASSERT_EQ(shown == s.w.TransColor, alphaOf(cellOf(s.w, x, y)) < 128)
                            << k << ": " << x << "," << y;
                }
        }
    }
}

TEST(OpenChooser, CancelLeavesThePictureAsItWas) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10);
    penClick(s.w, 1, 1);
    const QImage drawing = s.w.Image1->raster().image();
    ScriptedQuestion question(s, SaveChangesAnswer::Discard);
    s.dialogs->chooserExpected = true;
    s.dialogs->chooserAnswer = std::nullopt;
    s.dialogs->answer = kProgram;
    s.w.BuOpenClick();
    EXPECT_EQ(s.dialogs->iconsShown.size(), 5u);
    EXPECT_EQ(s.w.Image1->raster().image(), drawing);
    EXPECT_EQ(s.w.OpenDialogTag, 0);
}

// A dropped program lets the user choose too, and the icon chosen is one step of the history.
TEST(OpenChooser, ADroppedProgramIsChosenFromAndCanBeUndone) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10);
    penClick(s.w, 1, 1);
    const QImage drawing = s.w.Image1->raster().image();
    s.dialogs->chooserExpected = true;
    s.dialogs->chooserAnswer = 3;
    s.w.openDroppedFile(kProgram);
    EXPECT_EQ(s.dialogs->iconsShown.size(), 5u);
    EXPECT_NE(s.w.Image1->raster().image(), drawing);
    EXPECT_EQ(s.w.dialogs().openFileName(), kProgram);
    s.w.BuUndoClick();
    EXPECT_EQ(s.w.Image1->raster().image(), drawing);
}

// A program named at start is chosen from as Open chooses, and Save proposes an icon beside it.
TEST(OpenChooser, AProgramNamedAtStart) {
    QTemporaryDir dir;
    const QString program = writeFile(dir.filePath("tools.v2.dll"), app_test::fileBytes(kProgram));
    app_test::ScriptedDialogs* dialogs = nullptr;
    {
        // The chooser comes while the window is made: script it through the dialogs given.
        auto given = std::make_unique<app_test::ScriptedDialogs>();
        given->chooserExpected = true;
        given->chooserAnswer = 1;
        dialogs = given.get();
        window::TZumbel w(std::move(given), nullptr, {"iconedit", program});
        EXPECT_EQ(dialogs->iconsShown.size(), 5u);
        EXPECT_EQ(w.dialogs().saveFileName(), dir.filePath("tools.v2.ico"));
        EXPECT_EQ(w.OpenDialogTag, 1);
        EXPECT_EQ(w.Image1->raster().image(), cellsOpened(kProgram, 1));
    }
}

// A file that holds no icon, or a damaged program, says so and keeps the picture.
TEST(OpenChooser, AFileWithoutIconsIsReportedAndKeepsThePicture) {
    QTemporaryDir dir;
    QByteArray damaged = app_test::fileBytes(kProgram);
    damaged.truncate(300);
    const QStringList files{writeFile(dir.filePath("cut.dll"), damaged),
                            writeFile(dir.filePath("empty.dll"), QByteArray())};
    for (const QString& file : files) {
        ScriptedWindow s;
        s.w.ShapeMouseDown(10);
        penClick(s.w, 1, 1);
        const QImage drawing = s.w.Image1->raster().image();
        ScriptedQuestion question(s, SaveChangesAnswer::Discard);
        ReportRecorder recorder(s);
        s.dialogs->answer = file;
        EXPECT_FALSE(s.w.dispatch([&] { s.w.BuOpenClick(); })) << file.toStdString();
        EXPECT_EQ(recorder.reports.size(), 1) << file.toStdString();
        EXPECT_EQ(s.w.Image1->raster().image(), drawing) << file.toStdString();
    }
}

// A library whose first icon is damaged: the damaged one shows as no picture and says why when
// chosen; the good one chosen opens without a word of the other's error.
TEST(OpenChooser, AGoodIconBesideADamagedOneOpensWithoutItsError) {
    QTemporaryDir dir;
    QByteArray bytes = app_test::fileBytes(kLibrary);
    const auto u16 = [&](qsizetype at) {
        return qsizetype(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    const qsizetype table = u16(0x3C) + u16(u16(0x3C) + 0x24);
    const qsizetype group = u16(table + 10) << u16(table);
    bytes[group + 6 + 12] = '\xFF'; // BIRD's one image is one the library does not hold
    bytes[group + 6 + 13] = '\x7F';
    const QString library = writeFile(dir.filePath("library.icl"), bytes);
    const QImage expected = cellsOpened(kLibrary, 1);
    {
        ScriptedWindow s;
        s.dialogs->chooserExpected = true;
        s.dialogs->chooserAnswer = 1;
        s.dialogs->answer = library;
        EXPECT_TRUE(s.w.dispatch([&] { s.w.BuOpenClick(); }));
        ASSERT_EQ(s.dialogs->iconsShown.size(), 3u);
        EXPECT_TRUE(s.dialogs->iconsShown[0].picture.isNull());
        EXPECT_EQ(s.w.Image1->raster().image(), expected);
        EXPECT_EQ(s.w.OpenDialogTag, 1);
    }
    {
        ScriptedWindow s;
        ReportRecorder recorder(s);
        s.dialogs->chooserExpected = true;
        s.dialogs->chooserAnswer = 0;
        s.dialogs->answer = library;
        const QImage before = s.w.Image1->raster().image();
        EXPECT_FALSE(s.w.dispatch([&] { s.w.BuOpenClick(); }));
        ASSERT_EQ(recorder.reports.size(), 1);
        EXPECT_TRUE(recorder.reports[0].contains(library)) << recorder.reports[0].toStdString();
        EXPECT_EQ(s.w.Image1->raster().image(), before);
    }
}

} // namespace
