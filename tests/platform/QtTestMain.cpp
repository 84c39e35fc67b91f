// One toolkit application for the whole test binary, on the offscreen platform with the
// software renderer so that the tests draw the same everywhere.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"

namespace {
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "test_platform";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        brv::QtMessages::routeToLog();  // a template's warning fails the test that met it
        brv::QtApp::setUpFonts();
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] testing::Environment* const kQt =
    testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
