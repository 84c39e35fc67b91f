#pragma once
// Child lookups by slash path for screens and overlays. A missing child is a logged error that
// names the template, so a template that lost an element is found by the first test that opens it.

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"

namespace brv {

class UiPath {
public:
    static GameObject* find(const GameObject& root, std::string_view path);
    // The component T on the child; null (with the logged error) when either is missing.
    template <class T>
    static T* get(const GameObject& root, std::string_view path) {
        GameObject* child = find(root, path);
        if (!child) return nullptr;
        T* part = child->getComponent<T>();
        if (!part) reportWrongKind(root, path);
        return part;
    }
    // Shows or hides the child; a missing one is logged as by find.
    static void show(const GameObject& root, std::string_view path, bool on);
    // Sets the text of the child's text part; a missing one is logged as by get.
    static void setText(const GameObject& root, std::string_view path, const std::string& text);

private:
    static void reportWrongKind(const GameObject& root, std::string_view path);
};

}  // namespace brv
