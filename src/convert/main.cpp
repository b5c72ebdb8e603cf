// iconedit-convert: the editor's open-and-save as a command, for scripts. Reading, composing
// and writing icons are plain image work; the application object is there for the
// translations of the help and the messages, which speak the user's language.
#include "convert/command.h"
#include "text/language.h"

#include <QCoreApplication>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

FILE* messagesOut = stderr;

// Qt's own messages are not the converter's: only a fatal one, after which the process ends, is
// shown.
void onlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(text + u'\n'), messagesOut);
        std::fflush(messagesOut);
    }
}

// Libraries under Qt print to standard error themselves ("libpng error: Read Error", beside the
// converter's own line for that file). The converter's messages go to standard error through a
// descriptor of their own, and the process's standard error is given to /dev/null.
FILE* ownMessages() {
    const int own = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    FILE* stream = own >= 0 && null >= 0 ? ::fdopen(own, "w") : nullptr;
    if (!stream || ::dup2(null, STDERR_FILENO) < 0) {
        if (stream)
            std::fclose(stream);
        else if (own >= 0)
            ::close(own);
        if (null >= 0)
            ::close(null);
        return stderr;
    }
    ::close(null);
    return stream;
}

} // namespace

int main(int argc, char** argv) {
    messagesOut = ownMessages();
    qInstallMessageHandler(onlyFatalMessages);
    QCoreApplication application(argc, argv);
    text::installCatalogue();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(messagesOut);
    return convert::run(arguments, out, err);
}
