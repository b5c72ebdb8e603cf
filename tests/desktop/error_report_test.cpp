// The error report: its wording and its box.
#include "desktop/error_report.h"
#include "scripted_dialogs.h"

#include <QMessageBox>

namespace {

// These cases follow an error from its message to the box on screen: errorReportText decides
// whether to add a full stop, showError passes the finished text on under the program's title, and
// makeErrorBox builds the message box.
TEST(ErrorReport, FullStopAfterTextEndingAboveTheDot) {
    struct Case {
        QString message;
        QString expected;
    };
    // A stop is added when the last character's code is above that of the dot, 0x2E: '/' is 0x2F
    // and gets one, '-' is 0x2D and does not, nor do ')' and the quote. An empty message stays
    // empty.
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
        EXPECT_EQ(desktop::errorReportText(c.message), c.expected) << c.message.toStdString();
}

TEST(ErrorReport, ShownUnderTheProgramsTitle) {
    app_test::ScriptedDialogs dialogs;
    app_test::ReportRecorder recorder(dialogs);
    dialogs.showError(QStringLiteral("Icon image is not valid"));
    // The recorder joins title and text with a bar; the title is not among showError's arguments.
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Icon image is not valid."});
}

TEST(ErrorReport, ModalBoxWithErrorIconAndOk) {
    const auto box = desktop::makeErrorBox(QStringLiteral("Icon Editor"), QStringLiteral("abc."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
    EXPECT_EQ(box->text(), QStringLiteral("abc."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // The box has no parent window, so it is modal to the whole application rather than to one
    // window.
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parent(), nullptr);
}

} // namespace
