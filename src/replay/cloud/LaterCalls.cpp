/*
 * Makes the function through which calls are queued on the engine. It holds only a weak pointer to
 * the owner's token, tested when queueing and again when the call runs.
 */
#include "replay/cloud/LaterCalls.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

LaterCalls::Poster LaterCalls::poster() const {
    return [alive = std::weak_ptr<int>(alive_)](std::function<void()> call) {
        if (alive.expired()) return;
        Engine* engine = Engine::currentOrNull();
        if (!engine) {
            log::error("gallery: no engine runs to deliver an answer");
            return;
        }
        engine->post([alive, call = std::move(call)] {
            if (alive.lock()) call();
        });
    };
}

}  // namespace brv
