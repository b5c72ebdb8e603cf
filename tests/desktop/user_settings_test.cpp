// The per-user store: what a start reads and a close writes.
#include "desktop/user_settings.h"
#include "settings_fixture.h"
#include "surface/editor_error.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace desktop;
using desktop_test::SettingsTest;

// Opening alone must create the file, with no bytes in it. The fixture has pointed QSettings at a
// temporary folder, so the user's own store is not touched.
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
    // Values are read in the order formtop, formleft, InitialDir, and the first bad one ends the
    // reading: with formleft missing, formtop 7 is kept but the good InitialDir is not read. A
    // missing InitialDir is not bad and gives an empty string. Unquoted, "a, b" is a list to
    // QSettings and so not a string.
    const Case cases[] = {
        {"all", "[General]\nformtop=120\nformleft=-40\nInitialDir=/home/u/a.ico\n", 120, -40,
         "/home/u/a.ico"},
        {"dir missing", "[General]\nformtop=1\nformleft=2\n", 1, 2, QString()},
        {"left missing", "[General]\nformtop=7\nInitialDir=/x.ico\n", 7, {}, {}},
        {"top not a number", "[General]\nformtop=abc\nformleft=2\n", {}, {}, {}},
        {"dir not a string", "[General]\nformtop=1\nformleft=2\nInitialDir=a, b\n", 1, 2, {}},
    };
    for (const Case& c : cases) {
        // Replaces the whole file, so nothing of the case before remains; the store is then opened
        // afresh.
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
        // The comma in the path is the point: unquoted it would come back as a list. The numbers
        // are formtop, then formleft.
        writeUserSettings(*store, "/home/u/pic, one.ico", 33, 44);
    }
    auto store = openUserSettings();
    const StoredSettings read = readUserSettings(*store);
    EXPECT_EQ(read.formtop, 33);
    EXPECT_EQ(read.formleft, 44);
    EXPECT_EQ(read.initialDir, QString("/home/u/pic, one.ico"));
}

TEST_F(SettingsTest, TheReductionChosenLastReadsBackAndNothingElseDoes) {
    {
        auto store = openUserSettings();
        EXPECT_FALSE(readReduction(*store, 3)) << "none stored";
        writeReduction(*store, 2);
        writeUserSettings(*store, "/a.ico", 1, 2);
    }
    auto store = openUserSettings();
    // The second argument is how many ways there are. A stored 2 is valid among 3, whose indices
    // are 0 to 2, but not among 2.
    EXPECT_EQ(readReduction(*store, 3), 2u);
    EXPECT_FALSE(readReduction(*store, 2)) << "no way of that index";
    EXPECT_EQ(readUserSettings(*store).formleft, 2) << "the other values are as they were";
    // One below the range, one that is no number, and one equal to the count, just past the last
    // index: each reads as nothing stored.
    for (const QVariant& odd : {QVariant(-1), QVariant(QStringLiteral("two")), QVariant(3)}) {
        store->setValue(QStringLiteral("Reduction"), odd);
        EXPECT_FALSE(readReduction(*store, 3)) << odd.toString().toStdString();
    }
}

// Only the shown state is stored. Hiding removes the key, so a hidden column and a store that
// never had the value look the same.
TEST_F(SettingsTest, TheSecondToolColumnIsRememberedShownAndForgottenHidden) {
    {
        auto store = openUserSettings();
        EXPECT_FALSE(readMoreTools(*store)) << "none stored";
        writeMoreTools(*store, true);
        writeUserSettings(*store, "/a.ico", 1, 2);
    }
    auto store = openUserSettings();
    EXPECT_TRUE(readMoreTools(*store));
    writeMoreTools(*store, false);
    EXPECT_FALSE(store->contains(QStringLiteral("MoreTools"))) << "hidden leaves no value";
    EXPECT_FALSE(readMoreTools(*store));
    EXPECT_EQ(readUserSettings(*store).formleft, 2) << "the other values are as they were";
    // Values that hiding would not leave behind, such as a list or a plain false, still read as
    // hidden.
    for (const QVariant& odd : {QVariant(QStringList{"a", "b"}), QVariant(false), QVariant(0)}) {
        store->setValue(QStringLiteral("MoreTools"), odd);
        EXPECT_FALSE(readMoreTools(*store)) << odd.toString().toStdString();
    }
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenNamesTheFirstValue) {
    auto store = openUserSettings();
    ASSERT_TRUE(store);
    // A folder where the store's file should be: no user, root included, can write it.
    ASSERT_TRUE(QFile::remove(storeFile()));
    // Makes a folder at the file's own path. The store was opened before this, so it is the
    // writing that fails and not the opening.
    ASSERT_TRUE(QDir().mkpath(storeFile()));
    try {
        writeUserSettings(*store, "/a.ico", 1, 2);
        FAIL() << "no error";
    } catch (const surface::EditorError& e) {
        // InitialDir is the value named, although all three were to be written.
        EXPECT_EQ(e.message(), QString("Failed to set data for 'InitialDir'"));
    }
    // With the folder gone, a newly opened store writes again, which shows that the folder caused
    // the error.
    ASSERT_TRUE(QDir(storeFile()).removeRecursively());
    auto again = openUserSettings();
    EXPECT_NO_THROW(writeUserSettings(*again, "/a.ico", 1, 2));
}
