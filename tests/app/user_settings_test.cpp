/*
 * Turns argument lists into a start path, and takes the window position and the last file through
 * a settings store on disk and back. SettingsTest gives its tests a store in a temporary folder,
 * which has to be set before openUserSettings is called. The tests work on that store from both
 * sides: through the read and write functions, and directly as a file that they inspect, fill with
 * text or block. Reading goes by top, left, then file and ends at the first bad value, so the
 * order of the keys matters.
 */
#include "app/shell_registration.h"
#include "app/startup_path.h"
#include "app/user_settings.h"
#include "surface/editor_error.h"
#include "test_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;

TEST(StartupPath, TakesTheArgumentsAfterTheProgram) {
    const QString longName = QString(300, u'x');
    struct Case {
        QStringList args;
        QString expected;
    };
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

namespace {

// A store in a temporary folder, as QSettings would keep it for the user.
class SettingsTest : public ::testing::Test {
  protected:
    // setPath affects only QSettings objects made after it, so it runs before a test opens its
    // store.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    // The path holds for the whole process, so another store is chosen before dir_ goes and
    // deletes its folder.
    void TearDown() override { useTestSettingsStore(); }
    QString storeFile() const { return dir_.path() + "/Quobi/IconEdit.conf"; }
    // Opening for writing empties the file, so each call replaces the earlier text. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void writeStore(const QByteArray& text) {
        QDir().mkpath(dir_.path() + "/Quobi");
        QFile f(storeFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(SettingsTest, FirstRunCreatesAnEmptyStoreAndReadsNothing) {
    auto store = openUserSettings();
    ASSERT_TRUE(store);
    EXPECT_TRUE(QFileInfo::exists(storeFile()));
    EXPECT_EQ(QFileInfo(storeFile()).size(), 0);
    const StoredSettings read = readUserSettings(*store);
    EXPECT_FALSE(read.formtop);
    EXPECT_FALSE(read.formleft);
    EXPECT_FALSE(read.initialDir);
}

TEST_F(SettingsTest, ReadStopsAtTheFirstBadValue) {
    struct Case {
        const char* name;
        QByteArray text;
        std::optional<int> top, left;
        std::optional<QString> dir;
    };
    // With the left missing, the file is not read although it is there. A missing file name gives
    // an empty string, which is a value, while "a, b" without quotes is read by QSettings as a
    // list and gives none.
    const Case cases[] = {
        {"all", "[General]\nformtop=120\nformleft=-40\nInitialDir=/home/u/a.ico\n", 120, -40,
         "/home/u/a.ico"},
        {"dir missing", "[General]\nformtop=1\nformleft=2\n", 1, 2, QString()},
        {"left missing", "[General]\nformtop=7\nInitialDir=/x.ico\n", 7, {}, {}},
        {"top not a number", "[General]\nformtop=abc\nformleft=2\n", {}, {}, {}},
        {"dir not a string", "[General]\nformtop=1\nformleft=2\nInitialDir=a, b\n", 1, 2, {}},
    };
    for (const Case& c : cases) {
        writeStore(c.text);
        auto store = openUserSettings();
        ASSERT_TRUE(store) << c.name;
        const StoredSettings read = readUserSettings(*store);
        EXPECT_EQ(read.formtop, c.top) << c.name;
        EXPECT_EQ(read.formleft, c.left) << c.name;
        EXPECT_EQ(read.initialDir, c.dir) << c.name;
    }
}

TEST_F(SettingsTest, WrittenValuesReadBack) {
    {
        auto store = openUserSettings();
        // The comma in the name must come back as part of one string and not split it into a list.
        // The file goes first, then top and left.
        writeUserSettings(*store, "/home/u/pic, one.ico", 33, 44);
    }
    auto store = openUserSettings();
    const StoredSettings read = readUserSettings(*store);
    EXPECT_EQ(read.formtop, 33);
    EXPECT_EQ(read.formleft, 44);
    EXPECT_EQ(read.initialDir, QString("/home/u/pic, one.ico"));
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenNamesTheFirstValue) {
    auto store = openUserSettings();
    ASSERT_TRUE(store);
    // A folder where the store's file should be: no user, root included, can write it.
    ASSERT_TRUE(QFile::remove(storeFile()));
    // The store was opened while its file was still fine, so the failure has to show when the
    // values are written, not at opening.
    ASSERT_TRUE(QDir().mkpath(storeFile()));
    try {
        writeUserSettings(*store, "/a.ico", 1, 2);
        // FAIL returns from the test and throws nothing, so the catch below does not swallow it.
        FAIL() << "no error";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), QString("Failed to set data for 'InitialDir'"));
    }
    // With the folder gone the same write has to succeed: an earlier failure leaves nothing behind
    // that blocks it.
    ASSERT_TRUE(QDir(storeFile()).removeRecursively());
    auto again = openUserSettings();
    EXPECT_NO_THROW(writeUserSettings(*again, "/a.ico", 1, 2));
}

TEST_F(SettingsTest, ThumbnailRegistrationWritesTheExtractorClass) {
    QSettings classes(dir_.path() + "/classes.ini", QSettings::IniFormat);
    registerThumbnailExtractor(classes);
    QSettings reread(dir_.path() + "/classes.ini", QSettings::IniFormat);
    EXPECT_EQ(reread.value(".ico/ShellEx/{BB2E617C-0920-11d1-9A0B-00C04FC2D6C1}/Default"),
              QVariant("{7376D660-C583-11d0-A3A5-00C04FD706EC}"));
    // A store that cannot be written is skipped without an error.
    QDir().mkpath(dir_.path() + "/blocked.ini");
    // The path is a folder, so it cannot be written as a file. Only the absence of an exception is
    // checked.
    QSettings blocked(dir_.path() + "/blocked.ini", QSettings::IniFormat);
    EXPECT_NO_THROW(registerThumbnailExtractor(blocked));
}
