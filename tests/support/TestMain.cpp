// Test entry: resources come from the source tree, global state starts fresh for each test,
// and a test fails when the code it drove logged an error it did not expect.
#include <gtest/gtest.h>

#include "base/log/Log.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/Resources.hpp"
#include "support/ExpectLog.hpp"

namespace {
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        brv::GlobalState::resetAll();
        brv::log::resetErrorCount();
    }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    brv::log::setConsoleLevel(brv::log::Level::Warning);
    brv::Resources::install(
        std::make_unique<brv::FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    // An error logged while no LogCapture expects one fails the running test.
    brv::log::addListener([](brv::log::Level level, std::string_view message) {
        if (level == brv::log::Level::Error && brv::test::LogCapture::active() == 0)
            ADD_FAILURE() << "unexpected logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
