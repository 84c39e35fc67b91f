#pragma once
// The kick scene's ball, goal and keeper, found by their tags ("ball", "door", "keeper") on
// first use and kept until the scene ends, when the component that holds the cache goes. Only
// active objects are found. A level without a keeper removes him: once a search has found none,
// the keeper stays none for the rest of the scene, and every user tests for that.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class KickSceneObjects : public Component {
public:
    static GameObject* ball();
    static GameObject* door();
    static GameObject* keeper();
    // Forgets what was found; the kick scene holds one component that does so when it goes.
    static void clear();

protected:
    void onDestroy() override { clear(); }

private:
    static GameObject* findTagged(Handle<GameObject>& cache, const char* tag);

    static inline Handle<GameObject> _ball;
    static inline Handle<GameObject> _door;
    static inline Handle<GameObject> _keeper;
    static inline bool noKeepr = false;
};

}  // namespace brv
