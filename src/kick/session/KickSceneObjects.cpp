/*
 * Searches for a tagged object only while its cached handle is empty, and otherwise returns the
 * cached one.
 */
#include "kick/session/KickSceneObjects.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("KickSceneObjects", [] { KickSceneObjects::clear(); });
}  // namespace

void KickSceneObjects::clear() {
    _ball.reset();
    _door.reset();
    _keeper.reset();
    // Must be cleared with the handles, or a scene without a keeper would hide the keeper of the
    // next one.
    noKeepr = false;
}

GameObject* KickSceneObjects::findTagged(Handle<GameObject>& cache, const char* tag) {
    if (GameObject* kept = cache.get()) return kept;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    auto found = engine->findAllWithTag(tag);
    cache = found.empty() ? nullptr : found.front();
    return cache.get();
}

GameObject* KickSceneObjects::ball() { return findTagged(_ball, "ball"); }

GameObject* KickSceneObjects::door() { return findTagged(_door, "door"); }

GameObject* KickSceneObjects::keeper() {
    if (noKeepr) return nullptr;
    GameObject* found = findTagged(_keeper, "keeper");
    // Remembering the miss saves a search on every later call, but asking before the keeper is
    // active makes him null until clear runs.
    if (!found) noKeepr = true;
    return found;
}

}  // namespace brv
