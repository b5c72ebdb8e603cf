// The error report: its wording, its box, and that every handler's error ends up there.
#include "desktop/error_report.h"
#include "surface/editor_error.h"
#include "widgets/speed_button.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <stdexcept>

namespace {

// Sends errors through the window's dispatch and compares what the recorder collected, where an
// entry is the title and the text joined by " | ". The first test calls dispatch directly with
// handlers that return, throw the editor's own error or throw a standard exception. The second
// lets real clicks reach a handler that throws, then clicks again and closes the window.
TEST(ErrorReport, DispatchReportsWhatAHandlerThrows) {
    struct Case {
        std::function<void()> handler;
        bool ok;
        QStringList reports;
    };
    const Case cases[] = {
        {[] {}, true, {}},
        {[] { throw surface::EditorError(surface::messages::cannotOpenFile("/tmp/x.ico")); },
         false,
         {"Icon Editor | Cannot open file /tmp/x.ico."}},
        {[] { throw std::runtime_error("Stream read error"); },
         false,
         {"Icon Editor | Stream read error."}},
    };
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    for (const Case& c : cases) {
        // A new recorder for each case starts with an empty list, so the exact comparison sees
        // this case's reports alone.
        app_test::ReportRecorder recorder(scripted);
        EXPECT_EQ(w.dispatch(c.handler), c.ok);
        // The thrown text "Stream read error" has no full stop; the report adds it.
        EXPECT_EQ(recorder.reports, c.reports);
    }
}

TEST(ErrorReport, AnErrorInAnEventStopsAtTheReport) {
    app_test::ScriptedWindow window;
    window::TZumbel& w = window.w;
    w.show();
    app_test::ReportRecorder recorder(window);
    // The error has to be caught inside dispatch, because Qt does not support exceptions that
    // leave a slot.
    QObject::connect(w.BuSave, &widgets::TSpeedButton::clicked, &w, [&w] {
        w.dispatch([] { throw surface::EditorError(surface::messages::streamWriteError()); });
    });
    // The click goes to the native window and finds its button by position, so (50, 20) has to lie
    // on BuSave.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Stream write error."});
    // The window goes on: the next click is handled too, and it still closes.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(recorder.reports.size(), 2);
    EXPECT_TRUE(w.close());
}

} // namespace
