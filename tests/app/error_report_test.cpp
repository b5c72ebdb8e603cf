// The error report: its wording, its box, and that every handler's error ends up there.
#include "app/error_report.h"
#include "app/main_window.h"
#include "app/speed_button.h"
#include "surface/editor_error.h"
#include "window_test_support.h"

#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <stdexcept>

namespace {

TEST(ErrorReport, FullStopAfterTextEndingAboveTheDot) {
    struct Case {
        QString message;
        QString expected;
    };
    // The last character decides: one above '.' in code order gets a full stop, and '.' itself or
    // one below it does not. '-' comes just before '.' and stays as it is; '/' comes just after
    // and becomes "/.". Empty text stays empty.
    const Case cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"x)", "x)"},
        {"", ""},
        {"Failed to set data for 'formtop'", "Failed to set data for 'formtop'"},
        {"Cannot open file /tmp/a.ico", "Cannot open file /tmp/a.ico."},
        {"end/", "end/."},
        {"end-", "end-"},
        {QStringLiteral("caf\u00e9"), QStringLiteral("caf\u00e9.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::errorReportText(c.message), c.expected) << c.message.toStdString();
}

TEST(ErrorReport, ShownUnderTheProgramsTitle) {
    app_test::ReportRecorder recorder;
    app::showErrorReport(QStringLiteral("Icon image is not valid"));
    // The recorder joins title and text with " | ". The full stop was not in the message passed
    // in, so the wording rule ran on the way.
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Icon image is not valid."});
}

TEST(ErrorReport, ModalBoxWithErrorIconAndOk) {
    const auto box = app::makeErrorBox(QStringLiteral("Icon Editor"), QStringLiteral("abc."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
    EXPECT_EQ(box->text(), QStringLiteral("abc."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // With no parent to delete it, the box belongs to the caller. Application modality still
    // blocks the program's other windows.
    EXPECT_EQ(box->parent(), nullptr);
}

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
    app::TZumbel w;
    for (const Case& c : cases) {
        // A new recorder for each case, so its list holds only what this handler caused.
        app_test::ReportRecorder recorder;
        EXPECT_EQ(w.dispatch(c.handler), c.ok);
        EXPECT_EQ(recorder.reports, c.reports);
    }
}

TEST(ErrorReport, AnErrorInAnEventStopsAtTheReport) {
    // Scripted dialogs, so that no real dialog can open and hold up the click.
    app_test::ScriptedWindow window;
    app::TZumbel& w = window.w;
    w.show();
    app_test::ReportRecorder recorder;
    // Qt does not support an exception that leaves a slot and passes through its event loop, so
    // dispatch has to catch it inside the slot.
    QObject::connect(w.BuSave, &app::TSpeedButton::clicked, &w, [&w] {
        w.dispatch([] { throw surface::EditorError(surface::messages::streamWriteError); });
    });
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Stream write error."});
    // The window goes on: the next click is handled too, and it still closes.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    // The recorder was not cleared: one report from each of the two clicks.
    EXPECT_EQ(recorder.reports.size(), 2);
    EXPECT_TRUE(w.close());
}

} // namespace
