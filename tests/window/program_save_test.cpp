// Saving into the program: an icon opened from a program or library goes back into its group,
// after one question, and counts as unsaved until it is saved one way or the other.
#include "../programs/mingw_fixtures.h"
#include "../programs/pe_layout.h"
#include "../programs/writer_support.h"
#include "desktop/error_report.h"
#include "programs/program_icons.h"
#include "programs/writer_messages.h"
#include "surface/palette.h"
#include "window_test_support.h"

#include <QTemporaryDir>
#include <functional>

using namespace surface;
using app_test::cellOf;
using app_test::fileBytes;
using app_test::penClick;
using app_test::ScriptedQuestion;
using app_test::ScriptedWindow;
using desktop::SaveChangesAnswer;
using desktop::SaveTarget;
namespace wm = programs::writer_messages;

namespace {

const QString kLibrary = QStringLiteral(PROGRAM_FIXTURES_DIR "/pe32.dll");
const QString kSixteenBit = QStringLiteral(PROGRAM_FIXTURES_DIR "/ne_library.icl");

// The cell each test changes.
constexpr int kC = 5, kR = 7;

// Paints cell (c, r) with a colour of the table it does not have yet.
void changeCell(ScriptedWindow& s, int c, int r) {
    const Color before = cellOf(s.w, c, r);
    for (int swatch = 1; swatch <= 16; ++swatch)
        if (surface::kPalette[std::size_t(swatch - 1)] != before) {
            s.w.ShapeMouseDown(swatch);
            break;
        }
    penClick(s.w, c, r);
    EXPECT_NE(cellOf(s.w, c, r), before);
}

QString copyOf(const QTemporaryDir& dir, const QString& program, const QString& name) {
    const QString path = dir.filePath(name);
    QFile::remove(path);
    QFile::copy(program, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Opens the icon at `index` of `program` through Open and its chooser.
void openIcon(ScriptedWindow& s, const QString& program, std::size_t index) {
    s.dialogs->chooserExpected = true;
    s.dialogs->chooserAnswer = index;
    s.dialogs->answer = program;
    s.w.BuOpenClick();
    s.dialogs->chooserExpected = false;
    s.dialogs->answer.reset();
}

// The icon at `index` of `program`, read back by the programs layer and opened in a window of
// its own as the .ico file it describes.
std::unique_ptr<ScriptedWindow> readBack(const QString& program, std::size_t index,
                                         const QTemporaryDir& dir) {
    const programs::ProgramIcons icons = programs::ProgramIcons::openFile(program);
    const QString ico = dir.filePath(QStringLiteral("read-back.ico"));
    QFile f(ico);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icons.icoFile(index));
    f.close();
    auto other = std::make_unique<ScriptedWindow>();
    other->dialogs->answer = ico;
    other->w.BuOpenClick();
    return other;
}

// Every group's .ico file but the one at `index`.
std::vector<QByteArray> otherGroups(const QString& program, std::size_t index) {
    const programs::ProgramIcons icons = programs::ProgramIcons::openFile(program);
    std::vector<QByteArray> groups;
    for (std::size_t i = 0; i < icons.count(); ++i)
        if (i != index)
            groups.push_back(icons.icoFile(i));
    return groups;
}

QString reportOf(const QString& message) {
    return QStringLiteral("Icon Editor | ") + desktop::errorReportText(message);
}

// A copy of a program with an Authenticode certificate table at its end, as signing leaves it.
QString signedCopy(const QTemporaryDir& dir, const QString& program) {
    QByteArray b = fileBytes(program);
    const qsizetype optional = programs_test::u32(b, 0x3C) + 24;
    const qsizetype dirs = programs_test::u16(b, optional) == 0x10B ? 96 : 112;
    b += QByteArray((8 - b.size() % 8) % 8, '\0');
    programs_test::put32(b, optional + dirs + 32, std::uint32_t(b.size()));
    programs_test::put32(b, optional + dirs + 36, 24);
    b += QByteArray(24, '\x01');
    const QString path = dir.filePath(QStringLiteral("signed.exe"));
    programs_test::writeFile(path, b);
    return path;
}

// The programs the tests write into: the committed library, and programs built by the tests'
// fixtures with mingw-w64 (skipped where it is missing).
struct Program {
    const char* name;
    std::optional<programs_test::Build> build; // nothing: the committed library
    std::size_t index;                         // the icon opened
    const char* iconName;
};
const Program kPrograms[] = {
    {"library", std::nullopt, 1, "ZEBRA"},
    {"x64", programs_test::Build{"window-x64", "x86_64"}, 1, "2"},
    {"x86", programs_test::Build{"window-x86", "i686"}, 0, "MAINICON"},
};

// The program's file, or why it cannot be had here.
QString programFile(const Program& p, QString& whyNot) {
    if (!p.build)
        return kLibrary;
    whyNot = programs_test::FixtureBuilder::instance().unavailable(*p.build);
    if (!whyNot.isEmpty())
        return {};
    return programs_test::FixtureBuilder::instance().program(*p.build);
}

class IntoProgram : public ::testing::TestWithParam<Program> {};

std::string programName(const ::testing::TestParamInfo<Program>& info) {
    return info.param.name;
}

} // namespace

// The first Save asks, naming the program and the icon; "Save into the program" writes the
// changed cell into its group, keeps every other group, and later Saves write without asking.
TEST_P(IntoProgram, TheChangedCellIsReadBackFromTheProgram) {
    QString whyNot;
    const QString built = programFile(GetParam(), whyNot);
    if (!whyNot.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    ASSERT_FALSE(built.isEmpty());
    QTemporaryDir dir;
    const QString program = copyOf(dir, built, QStringLiteral("program.exe"));
    const std::size_t index = GetParam().index;
    const std::vector<QByteArray> others = otherGroups(program, index);

    ScriptedWindow s;
    openIcon(s, program, index);
    changeCell(s, kC, kR);
    const Color drawn = cellOf(s.w, kC, kR);
    ASSERT_TRUE(s.w.hasUnsavedChanges());

    s.dialogs->targetAnswer = SaveTarget::IntoProgram;
    s.w.BuSaveClick();
    EXPECT_EQ(s.dialogs->targetsAsked,
              QStringList{program + QStringLiteral(" | ") + GetParam().iconName});
    EXPECT_TRUE(s.dialogs->shownWith.filter(QStringLiteral("save ")).isEmpty());
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    EXPECT_EQ(QFileInfo(program).permissions() &
                  (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
              QFile::ReadOwner | QFile::WriteOwner);
    {
        const auto back = readBack(program, index, dir);
        EXPECT_EQ(cellOf(back->w, kC, kR), drawn);
    }
    // The group holds what Save writes as an .ico file for the same change.
    {
        ScriptedWindow twin;
        // A copy of its own: whatever it does leaves the fixture alone.
        openIcon(twin, copyOf(dir, built, QStringLiteral("twin.exe")), index);
        changeCell(twin, kC, kR);
        twin.dialogs->targetAnswer = SaveTarget::IconFile;
        twin.dialogs->answer = dir.filePath(QStringLiteral("twin.ico"));
        twin.w.BuSaveClick();
        EXPECT_EQ(programs::ProgramIcons::openFile(program).icoFile(index),
                  fileBytes(dir.filePath(QStringLiteral("twin.ico"))));
    }
    EXPECT_TRUE(otherGroups(program, index) == others);

    // Asked once: the next change goes where the first went.
    changeCell(s, kC + 1, kR);
    const Color second = cellOf(s.w, kC + 1, kR);
    s.dialogs->targetAnswer.reset();
    s.w.BuSaveClick();
    EXPECT_EQ(s.dialogs->targetsAsked.size(), 1);
    EXPECT_FALSE(s.w.hasUnsavedChanges());
    const auto back = readBack(program, index, dir);
    EXPECT_EQ(cellOf(back->w, kC, kR), drawn);
    EXPECT_EQ(cellOf(back->w, kC + 1, kR), second);
}

INSTANTIATE_TEST_SUITE_P(Programs, IntoProgram, ::testing::ValuesIn(kPrograms), programName);

// "Save as an .ico file" goes to the Save dialog and leaves the program as it was; Cancel writes
// nothing and keeps the changes; either way the program is byte for byte as it was.
TEST(SaveIntoProgram, TheOtherAnswersLeaveTheProgram) {
    QTemporaryDir dir;
    const QString program = copyOf(dir, kLibrary, QStringLiteral("library.dll"));
    const QByteArray before = fileBytes(program);
    const QString ico = dir.filePath(QStringLiteral("zebra.ico"));
    {
        ScriptedWindow s;
        openIcon(s, program, 1);
        changeCell(s, kC, kR);
        s.dialogs->targetAnswer = SaveTarget::Cancel;
        s.w.BuSaveClick();
        EXPECT_TRUE(s.w.hasUnsavedChanges());
        EXPECT_TRUE(s.dialogs->shownWith.filter(QStringLiteral("save ")).isEmpty());
        EXPECT_FALSE(QFile::exists(ico));
        // Cancelled: asked again.
        s.dialogs->targetAnswer = SaveTarget::IconFile;
        s.dialogs->answer = ico;
        s.w.BuSaveClick();
        EXPECT_EQ(s.dialogs->targetsAsked.size(), 2);
        EXPECT_FALSE(s.w.hasUnsavedChanges());
        EXPECT_EQ(s.dialogs->shownWith.filter(QStringLiteral("save ")).size(), 1);
        const auto back = std::make_unique<ScriptedWindow>();
        back->dialogs->answer = ico;
        back->w.BuOpenClick();
        EXPECT_EQ(cellOf(back->w, kC, kR), cellOf(s.w, kC, kR));
        // Answered: the Save dialog again, without the question.
        changeCell(s, kC + 1, kR);
        s.dialogs->targetAnswer.reset();
        s.w.BuSaveClick();
        EXPECT_EQ(s.dialogs->targetsAsked.size(), 2);
        EXPECT_EQ(s.dialogs->shownWith.filter(QStringLiteral("save ")).size(), 2);
    }
    EXPECT_EQ(fileBytes(program), before);
}

// A signed program asks before its signature is left out: "no" writes nothing and keeps the
// changes; "yes" writes the program without its certificate table, with the new icon.
TEST(SaveIntoProgram, ASignedProgramAsksBeforeItsSignatureIsLeftOut) {
    for (const bool leaveOut : {false, true}) {
        SCOPED_TRACE(leaveOut);
        QTemporaryDir dir;
        const QString program =
            signedCopy(dir, QStringLiteral(PROGRAM_FIXTURES_DIR "/pe32plus.exe"));
        const QByteArray before = fileBytes(program);
        ScriptedWindow s;
        openIcon(s, program, 1);
        changeCell(s, kC, kR);
        s.dialogs->targetAnswer = SaveTarget::IntoProgram;
        s.dialogs->unsignedAnswer = leaveOut;
        s.w.BuSaveClick();
        EXPECT_EQ(s.dialogs->unsignedAsked, QStringList{program});
        EXPECT_EQ(s.w.hasUnsavedChanges(), !leaveOut);
        const QByteArray after = fileBytes(program);
        if (!leaveOut) {
            EXPECT_EQ(after, before);
            // Not remembered: the next Save asks which way again.
            s.dialogs->targetAnswer = SaveTarget::Cancel;
            s.w.BuSaveClick();
            EXPECT_EQ(s.dialogs->targetsAsked.size(), 2);
            continue;
        }
        const qsizetype optional = programs_test::u32(after, 0x3C) + 24;
        EXPECT_EQ(programs_test::u32(after, optional + 112 + 36), 0u);
        EXPECT_LT(after.size(), before.size() + 4096);
        const auto back = readBack(program, 1, dir);
        EXPECT_EQ(cellOf(back->w, kC, kR), cellOf(s.w, kC, kR));
    }
}

// A program the writer refuses, or one that no longer holds the icon where it was opened, is
// reported with the reason and left byte for byte; the drawing stays unsaved.
TEST(SaveIntoProgram, ARefusalIsReportedAndLosesNothing) {
    struct Case {
        const char* name;
        QString source;
        std::size_t index;
        // Done to the program after the icon was opened.
        std::function<void(const QString& path)> change;
        std::function<QString(const QString& path)> message;
    };
    const Case cases[] = {
        {"a 16-bit icon library", kSixteenBit, 0, [](const QString&) {},
         [](const QString& path) { return wm::sixteenBit(path); }},
        {"a packed program", kLibrary, 1,
         [](const QString& path) {
             QByteArray b = fileBytes(path);
             const programs_test::PeLayout l(b);
             b.replace(l.sections, 8, QByteArray("UPX0\0\0\0\0", 8));
             programs_test::writeFile(path, b);
         },
         [](const QString& path) { return wm::packedSection(path, QStringLiteral("UPX0")); }},
        {"another library in its place", kLibrary, 1,
         [](const QString& path) { programs_test::writeFile(path, fileBytes(kSixteenBit)); },
         [](const QString& path) {
             return wm::cannotWriteInto(
                 path, QCoreApplication::translate(
                           "Messages", "its icon %1 is no longer where it was when it was opened")
                           .arg(QStringLiteral("ZEBRA")));
         }},
        {"another library, with fewer icons", kLibrary, 3,
         [](const QString& path) { programs_test::writeFile(path, fileBytes(kSixteenBit)); },
         [](const QString& path) {
             return wm::cannotWriteInto(
                 path, QCoreApplication::translate(
                           "Messages", "its icon %1 is no longer where it was when it was opened")
                           .arg(QStringLiteral("7")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString program = copyOf(dir, c.source, QStringLiteral("refused"));
        ScriptedWindow s;
        openIcon(s, program, c.index);
        changeCell(s, kC, kR);
        const QImage drawing = s.w.Image1->raster().image();
        c.change(program);
        const QByteArray before = fileBytes(program);
        app_test::ReportRecorder recorder(s);
        s.dialogs->targetAnswer = SaveTarget::IntoProgram;
        s.w.dispatch([&] { s.w.BuSaveClick(); });
        EXPECT_EQ(recorder.reports, QStringList{reportOf(c.message(program))});
        EXPECT_EQ(fileBytes(program), before);
        EXPECT_TRUE(s.w.hasUnsavedChanges());
        EXPECT_EQ(s.w.Image1->raster().image(), drawing);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{"refused"});
    }
}

// The close question and the question before Open count an unsaved program icon; its Save
// answer saves into the program, and what is saved there is asked about no more.
TEST(SaveIntoProgram, TheCloseAndOpenQuestionsCountIt) {
    QTemporaryDir dir;
    const QString program = copyOf(dir, kLibrary, QStringLiteral("library.dll"));
    const QByteArray before = fileBytes(program);
    ScriptedWindow s;
    openIcon(s, program, 1);
    {
        // Opened, not changed: nothing to ask.
        ScriptedQuestion question(s, SaveChangesAnswer::Cancel);
        s.w.show();
        EXPECT_TRUE(s.w.close());
        EXPECT_EQ(question.asked(), 0);
    }
    s.w.show();
    changeCell(s, kC, kR);
    {
        // Open asks first, and Cancel keeps the drawing.
        ScriptedQuestion question(s, SaveChangesAnswer::Cancel);
        s.dialogs->answer = dir.filePath(QStringLiteral("not-opened.ico"));
        s.w.BuOpenClick();
        s.dialogs->answer.reset();
        EXPECT_EQ(question.asked(), 1);
        EXPECT_TRUE(s.w.hasUnsavedChanges());
    }
    {
        // Closing asks; the question where to save is cancelled, and the window stays open.
        ScriptedQuestion question(s, SaveChangesAnswer::Save);
        s.dialogs->targetAnswer = SaveTarget::Cancel;
        EXPECT_FALSE(s.w.close());
        EXPECT_EQ(question.asked(), 1);
        EXPECT_EQ(fileBytes(program), before);
    }
    {
        // Saved into the program from the close question: the window closes.
        ScriptedQuestion question(s, SaveChangesAnswer::Save);
        s.dialogs->targetAnswer = SaveTarget::IntoProgram;
        EXPECT_TRUE(s.w.close());
        EXPECT_EQ(question.asked(), 1);
        EXPECT_FALSE(s.w.hasUnsavedChanges());
        EXPECT_NE(fileBytes(program), before);
    }
    {
        ScriptedQuestion question(s, SaveChangesAnswer::Cancel);
        s.w.show();
        EXPECT_TRUE(s.w.close());
        EXPECT_EQ(question.asked(), 0);
    }
}

// Only an icon that came from a program is saved into one: an .ico file opened after it, a new
// icon, and a dropped program's icon each take their own way.
TEST(SaveIntoProgram, TheOriginFollowsWhatWasOpened) {
    QTemporaryDir dir;
    const QString program = copyOf(dir, kLibrary, QStringLiteral("library.dll"));
    const QString ico = app_test::iconWithOneCell(dir.filePath("one.ico"), 12, 1, 1);
    struct Case {
        const char* name;
        std::function<void(ScriptedWindow&)> open;
        bool asks;
    };
    const Case cases[] = {
        {"a program's icon, then an .ico file",
         [&](ScriptedWindow& s) {
             openIcon(s, program, 1);
             s.dialogs->answer = ico;
             s.w.BuOpenClick();
         },
         false},
        {"a program's icon, then New",
         [&](ScriptedWindow& s) {
             openIcon(s, program, 1);
             s.w.BuNewClick();
         },
         false},
        {"a dropped program",
         [&](ScriptedWindow& s) {
             s.dialogs->chooserExpected = true;
             s.dialogs->chooserAnswer = 2;
             s.w.openDroppedFile(program);
             s.dialogs->chooserExpected = false;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWindow s;
        c.open(s);
        changeCell(s, kC, kR);
        s.dialogs->targetAnswer = SaveTarget::Cancel;
        s.dialogs->answer = dir.filePath("saved.ico");
        s.w.BuSaveClick();
        EXPECT_EQ(s.dialogs->targetsAsked,
                  c.asks ? QStringList{program + QStringLiteral(" | 2")} : QStringList{});
        EXPECT_EQ(s.w.hasUnsavedChanges(), c.asks);
        QFile::remove(dir.filePath("saved.ico"));
    }
}

// A program named at start gives its icon the same origin as Open.
TEST(SaveIntoProgram, AProgramNamedAtStartIsSavedInto) {
    QTemporaryDir dir;
    const QString program = copyOf(dir, kLibrary, QStringLiteral("library.dll"));
    auto given = std::make_unique<app_test::ScriptedDialogs>();
    given->chooserExpected = true;
    given->chooserAnswer = 1;
    app_test::ScriptedDialogs* dialogs = given.get();
    window::TZumbel w(std::move(given), nullptr, {"iconedit", program});
    dialogs->chooserExpected = false;
    const QByteArray before = fileBytes(program);
    w.ShapeMouseDown(1);
    penClick(w, kC, kR);
    dialogs->targetAnswer = SaveTarget::IntoProgram;
    w.BuSaveClick();
    EXPECT_EQ(dialogs->targetsAsked, QStringList{program + QStringLiteral(" | ZEBRA")});
    EXPECT_FALSE(w.hasUnsavedChanges());
    EXPECT_NE(fileBytes(program), before);
    EXPECT_EQ(programs::ProgramIcons::openFile(program).count(), 5u);
}
