#pragma once
// The build of a screen whose panel slides in from the right and whose back button comes in
// from the left (the offers list, the inbox): the template instantiated, its texts bound, both
// slides put on. The caller adds its own component to the root.

#include <string_view>

namespace brv {

class GameObject;

class SlidingScreen {
public:
    // The template's root, or null when it could not be built (logged by the loader).
    static GameObject* instantiate(std::string_view templatePath);
};

}  // namespace brv
