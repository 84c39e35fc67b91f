/*
 * Sends one gallery request from a delayed routine; the answer's callback logs the outcome and
 * finishes the test.
 */
#include "debug/scenes/TestAWS.hpp"

#include "base/log/Log.hpp"
#include "replay/cloud/AWSManager.hpp"

namespace brv {

void TestAWS::start() { startRoutine(askLater()); }

Routine TestAWS::askLater() {
    co_await seconds(kDelaySeconds);
    Handle<TestAWS> self(this);
    AWSManager::instance().getGoodReplaysFromXML(
        [self](std::optional<std::vector<ReplayItem>> items) {
            if (items)
                log::info("success {}", items->size());
            else
                log::info("fail");
            // The outcome is logged even if the component has gone by then; only finishing needs
            // it alive.
            if (TestAWS* test = self.get()) test->finish();
        });
}

}  // namespace brv
