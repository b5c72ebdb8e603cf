// The file named after the program when it starts.
#include "desktop/startup_path.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace desktop;

TEST(StartupPath, TakesTheArgumentsAfterTheProgram) {
    // Longer than the 255 characters that are kept, so the last case shows the cut.
    const QString longName = QString(300, u'x');
    struct Case {
        QStringList args;
        QString expected;
    };
    // The first argument is dropped, whatever its path. The others are joined by one space, so
    // a.ico and b.ico become "a.ico b.ico", and double quotes go wherever they stand: pi"c".bmp
    // becomes pic.bmp.
    const Case cases[] = {
        {{"iconedit"}, ""},
        {{"iconedit", ""}, ""},
        {{"iconedit", "/tmp/a b/pic.ico"}, "/tmp/a b/pic.ico"},
        {{"iconedit", "\"/tmp/a b/pic.ico\""}, "/tmp/a b/pic.ico"},
        {{"iconedit", "pi\"c\".bmp"}, "pic.bmp"},
        {{"iconedit", "a.ico", "b.ico"}, "a.ico b.ico"},
        {{"./relative/iconedit", "x.ico"}, "x.ico"},
        {{"iconedit", longName}, longName.left(255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startupPath(c.args), c.expected) << c.args.join('|').toStdString();
}

TEST(StartupPath, ARelativeFileKeepsTheFolderTheProgramStartedIn) {
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"fam2.ico", "/home/u/fam2.ico"},
        {"work/fam2.ico", "/home/u/work/fam2.ico"},
        {"./work/fam2.ico", "/home/u/work/fam2.ico"},
        {"../fam2.ico", "/home/fam2.ico"},
        {"/tmp/a b/pic.ico", "/tmp/a b/pic.ico"},
    };
    // cleanPath folds the dots before comparing, so /home/u/../fam2.ico counts as /home/fam2.ico.
    // An empty path stays empty and does not become the folder; an absolute one ignores the
    // folder.
    for (const Case& c : cases)
        EXPECT_EQ(QDir::cleanPath(startupFileIn(c.path, "/home/u")),
                  c.expected.isEmpty() ? QString() : c.expected)
            << c.path.toStdString();
}
