#pragma once
// One named animation of a body: its frame objects in order and how long each shows.

#include <string>
#include <vector>

#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;

struct AniSnap {
    std::vector<Handle<GameObject>> list;
    std::string name;
    float interval = 0.2f;  // seconds
    bool preView = false;   // editor preview flags, unused in play
    bool defaultPreviewAni = false;
};

}  // namespace brv
