// One QApplication for every test of this program, made before the first test runs.
#include "test_settings.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        // A platform chosen by the caller is kept. The variable has to be set before QApplication
        // is constructed, which is when Qt reads it.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        useTestSettingsStore();
    }
    void TearDown() override { application_.reset(); }

  private:
    // QApplication keeps referring to argc and argv, so they are members declared before it and
    // outlive it.
    int argc_ = 1;
    char name_[14] = "iconedit_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
