/*
 * Finds or creates the shared root object and caches it in a handle; when the handle is empty, the
 * next call searches by name before creating another.
 */
#include "framework/behaviour/ZGSingleton.hpp"

namespace brv {
namespace {
Handle<GameObject> g_root;
[[maybe_unused]] const bool g_reset = GlobalState::add("ZGSingleton root", [] { g_root.reset(); });
}  // namespace

GameObject* ZGSingleton<void>::GetRootObject() {
    if (g_root) return g_root.get();
    Engine& engine = Engine::current();
    g_root = engine.find(ZG_NAME);
    if (!g_root) {
        g_root = engine.createObject(std::string(ZG_NAME));
        g_root->dontDestroyOnLoad();
    }
    return g_root.get();
}

}  // namespace brv
