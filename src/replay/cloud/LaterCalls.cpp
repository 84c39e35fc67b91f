#include "replay/cloud/LaterCalls.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

void LaterCalls::post(std::function<void()> call) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) {
        log::error("gallery: no engine runs to deliver an answer");
        return;
    }
    engine->post([alive = std::weak_ptr<int>(alive_), call = std::move(call)] {
        if (alive.lock()) call();
    });
}

}  // namespace brv
