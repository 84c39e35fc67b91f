#pragma once
// Lookups of a screen's elements by object path ("Screen/Panel/okBtn") for the screen tests:
// a label's text, and whether an element is switched on (inactive ones are found too, below
// their screen's root). A missing element fails the test.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv::test {

inline std::string textAt(const Engine& engine, std::string_view path) {
    GameObject* object = engine.find(path);
    EXPECT_NE(object, nullptr) << path;
    auto* label = object ? object->getComponent<UiText>() : nullptr;
    return label ? label->text() : std::string();
}

inline bool shownAt(const Engine& engine, std::string_view path) {
    size_t slash = path.find('/');
    GameObject* root = engine.find(path.substr(0, slash));
    GameObject* object =
        root && slash != std::string_view::npos ? root->find(path.substr(slash + 1)) : root;
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeSelf();
}

}  // namespace brv::test
