#pragma once

#include "test_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace desktop_test {

// A store in a temporary folder, as QSettings would keep it for the user.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    void TearDown() override { useTestSettingsStore(); }
    QString storeFile() const { return dir_.path() + "/Quobi/IconEdit.conf"; }
    void writeStore(const QByteArray& text) {
        QDir().mkpath(dir_.path() + "/Quobi");
        QFile f(storeFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir_;
};

} // namespace desktop_test
