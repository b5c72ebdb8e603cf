// Files the window cannot read, given at start, through Open or dropped: each is reported at once
// with its name and why, and the drawing stays.
#include "desktop/error_report.h"
#include "special_files.h"
#include "surface/editor_error.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

using namespace surface;
using app_test::penClick;
using app_test::ReportRecorder;
using app_test::ScriptedWindow;

namespace {

// Pairs a way to make an unreadable input with the reason expected for it. Both are functions
// because the path exists only once a test has its temporary directory: a test calls `make` first,
// hands the returned path to `message`, and compares that text, wrapped by `reportOf`, with what
// the recorder caught.
struct BadInput {
    const char* name;
    // Makes the input in `dir`; an empty path when this machine cannot.
    std::function<QString(const QDir& dir)> make;
    std::function<QString(const QString& path)> message;
};

// `mkfifo` fails if the name is already taken, so each case needs a fresh directory. A failure
// gives a null string, which the callers' `isEmpty` check catches.
QString fifo(const QDir& dir, const char* name) {
    const QString path = dir.filePath(name);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? path : QString();
}

const std::vector<BadInput>& badInputs() {
    static const std::vector<BadInput> cases = {
        // Nobody writes to it: reading it would wait for ever.
        {"named pipe", [](const QDir& d) { return fifo(d, "waiting.png"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isNamedPipe()); }},
        {"named pipe named like an icon", [](const QDir& d) { return fifo(d, "waiting.ico"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isNamedPipe()); }},
        {"endless device", [](const QDir&) { return QStringLiteral("/dev/zero"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isDevice()); }},
        {"noise device", [](const QDir&) { return QStringLiteral("/dev/urandom"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isDevice()); }},
        {"folder",
         [](const QDir& d) {
             // The folder has to exist, or the reason would be ENOENT rather than EISDIR.
             d.mkdir("folder");
             return d.filePath("folder");
         },
         [](const QString& p) {
             return messages::cannotOpenFile(p, messages::systemReason(EISDIR));
         }},
        // Chosen, then gone before it is read.
        {"vanished file", [](const QDir& d) { return d.filePath("vanished.png"); },
         [](const QString& p) {
             return messages::cannotOpenFile(p, messages::systemReason(ENOENT));
         }},
    };
    return cases;
}

QString reportOf(const QString& message) {
    return QStringLiteral("Icon Editor | ") + desktop::errorReportText(message);
}

// Start is not among these, since there the path goes in while the window is being built.
enum class Way { Open, Drop };

// Returns void because ASSERT_FALSE needs it; a case that cannot be made ends the whole loop, not
// just its own turn.
void expectRefused(Way way) {
    for (const BadInput& c : badInputs()) {
        QTemporaryDir dir;
        const QString path = c.make(QDir(dir.path()));
        ASSERT_FALSE(path.isEmpty()) << c.name;
        ScriptedWindow s;
        // Leaves a mark on the grid, so a refusal that blanked the drawing would show in the last
        // comparison.
        s.w.ShapeMouseDown(10);
        penClick(s.w, 3, 4);
        const QImage drawing = s.w.Image1->raster().image();
        app_test::ScriptedQuestion question(s, desktop::SaveChangesAnswer::Discard);
        ReportRecorder recorder(s);
        // Serves the Open way; a drop is handed the path directly.
        s.dialogs->answer = path;
        if (way == Way::Open)
            EXPECT_FALSE(s.w.dispatch([&] { s.w.BuOpenClick(); })) << c.name;
        else
            EXPECT_FALSE(s.w.dispatch([&] { s.w.openDroppedFile(path); })) << c.name;
        // Comparing whole lists also fails on a missing or a second report.
        EXPECT_EQ(recorder.reports, QStringList{reportOf(c.message(path))}) << c.name;
        EXPECT_EQ(s.w.Image1->raster().image(), drawing) << c.name;
    }
}

TEST(BadInput, OpenRefusesAtOnceAndSaysWhy) {
    expectRefused(Way::Open);
}

TEST(BadInput, ADropRefusesAtOnceAndSaysWhy) {
    expectRefused(Way::Drop);
}

// The window is made, and the file reported, however it fails.
TEST(BadInput, AtStartTheWindowOpensAndTheFileIsReported) {
    for (const BadInput& c : badInputs()) {
        QTemporaryDir dir;
        const QString path = c.make(QDir(dir.path()));
        ASSERT_FALSE(path.isEmpty()) << c.name;
        // Made before the window, which may report while it is still being constructed.
        ReportRecorder recorder;
        ScriptedWindow started(recorder, {"iconedit", path});
        EXPECT_EQ(recorder.reports, QStringList{reportOf(c.message(path))}) << c.name;
        // A white first cell stands for the blank drawing.
        EXPECT_EQ(app_test::cellOf(started.w, 0, 0), clWhite) << c.name;
    }
}

} // namespace
