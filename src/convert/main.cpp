// iconedit-convert: the editor's open-and-save as a command, for scripts. It needs no
// application object: reading, composing and writing icons are plain image work.
#include "convert/command.h"

#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return convert::run(arguments, out, err);
}
