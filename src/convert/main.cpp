// iconedit-convert: the editor's open-and-save as a command, for scripts. Reading, composing
// and writing icons are plain image work; the application object is there for the
// translations of the help and the messages, which speak the user's language.
#include "convert/command.h"
#include "text/language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    text::installCatalogue();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return convert::run(arguments, out, err);
}
