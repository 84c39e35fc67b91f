/*
 * Asks the current engine on every call, so no answer is cached.
 */
#include "engine/services/PlatformServices.hpp"

#include "engine/core/Engine.hpp"

namespace brv {

bool isEditorRun() {
    Engine* engine = Engine::currentOrNull();
    return engine && engine->platform().editorRun();
}

}  // namespace brv
