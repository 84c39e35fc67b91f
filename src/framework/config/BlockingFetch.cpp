#include "framework/config/BlockingFetch.hpp"

#include <chrono>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/services/Web.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {
namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(2);
// The client enforces the timeout itself; this margin only guards against one that does not.
constexpr float kGraceSeconds = 1.0f;
}  // namespace

std::string BlockingFetch::get(const std::string& url, float timeoutSeconds) {
    Engine& engine = Engine::current();
    std::shared_ptr<WebRequest> request = engine.web().get(url, nullptr, timeoutSeconds);
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration<float>(timeoutSeconds + kGraceSeconds);
    while (!request->done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            request->cancel();
            throw FrameworkError("download of " + url + " timed out");
        }
        std::this_thread::sleep_for(kPollInterval);
        engine.runPosted();
    }
    const WebResponse& response = request->response();
    if (!response.ok()) {
        std::string why =
            response.error.empty() ? "status " + std::to_string(response.status) : response.error;
        throw FrameworkError("download of " + url + " failed: " + why);
    }
    return response.body;
}

}  // namespace brv
