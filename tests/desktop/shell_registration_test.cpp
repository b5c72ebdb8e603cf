// The desktop shell's thumbnails of .ico files.
#include "desktop/shell_registration.h"
#include "settings_fixture.h"
#include "surface/editor_error.h"

#include <gtest/gtest.h>

using namespace desktop;
using desktop_test::SettingsTest;

TEST_F(SettingsTest, ThumbnailRegistrationWritesTheExtractorClass) {
    QSettings classes(dir_.path() + "/classes.ini", QSettings::IniFormat);
    registerThumbnailExtractor(classes);
    QSettings reread(dir_.path() + "/classes.ini", QSettings::IniFormat);
    EXPECT_EQ(reread.value(".ico/ShellEx/{BB2E617C-0920-11d1-9A0B-00C04FC2D6C1}/Default"),
              QVariant("{7376D660-C583-11d0-A3A5-00C04FD706EC}"));
    // A store that cannot be written is skipped without an error.
    QDir().mkpath(dir_.path() + "/blocked.ini");
    QSettings blocked(dir_.path() + "/blocked.ini", QSettings::IniFormat);
    EXPECT_NO_THROW(registerThumbnailExtractor(blocked));
}
