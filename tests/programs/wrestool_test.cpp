// Cross-check with an independent reader, icoutils' wrestool: the same icon groups in the same
// order, and the same .ico files.
#include "icon/ico_reader.h"
#include "programs/program_icons.h"
#include "programs_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace programs;
using namespace programs_test;

namespace {

QByteArray wrestool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("wrestool"), arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// The group names wrestool lists, in its order: numbers as digits, names without quotes.
QStringList listedGroups(const QString& path) {
    QStringList names;
    static const QRegularExpression line(QStringLiteral("^--type=14 --name=('?)(.*?)\\1 "));
    for (const QString& text :
         QString::fromUtf8(wrestool({"--list", "--type=14", path})).split('\n'))
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
            names << m.captured(2);
    return names;
}

// The length that an .ico file's directory describes: up to the end of its last image.
// wrestool writes some bytes more after it.
qsizetype describedLength(const QByteArray& ico) {
    qsizetype end = 6 + 16 * qsizetype(u16(ico, 4));
    for (int i = 0; i < u16(ico, 4); ++i)
        end = qMax(end, qsizetype(u32(ico, 6 + 16 * i + 12) + u32(ico, 6 + 16 * i + 8)));
    return end;
}

class WrestoolCrossCheck : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(WrestoolCrossCheck, SameGroupsInTheSameOrderAndTheSameIconFiles) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("wrestool")).isEmpty())
        << "wrestool (Debian's icoutils) is missing: scripts/deps.sh installs it";
    const QString path = fixturePath(QString::fromUtf8(GetParam()));
    const ProgramIcons icons = ProgramIcons::openFile(path);
    const QStringList listed = listedGroups(path);
    ASSERT_EQ(qsizetype(icons.count()), listed.size());
    for (std::size_t i = 0; i < icons.count(); ++i) {
        const QString name = icons.name(i).display();
        EXPECT_EQ(name, listed[qsizetype(i)]);
        const QByteArray ours = icons.icoFile(i);
        const QByteArray theirs =
            wrestool({"--extract", "--type=14", QStringLiteral("--name=") + name, path});
        EXPECT_EQ(describedLength(theirs), ours.size()) << name.toStdString();
        EXPECT_EQ(theirs.left(ours.size()), ours) << name.toStdString();
        EXPECT_EQ(icon::decodeIco(theirs).color(), icon::decodeIco(ours).color());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WrestoolCrossCheck,
                         ::testing::Values("pe32.dll", "pe32plus.exe", "ne_library.icl"));
