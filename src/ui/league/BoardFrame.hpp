#pragma once
// What the boards of the competition screen share around their templates. A board opens on a
// new copy of its template, its header (if any) sliding in. It leaves with the screen's input
// off, the header sliding out to the left, every row sliding out one after another, the list
// back at its top, and the board destroyed kDuration later; the screen around it stays.

#include <string_view>

#include "engine/core/GameObject.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"

namespace brv {

class Component;

class BoardFrame {
public:
    static constexpr float kDuration = 1.0f;  // s from the close to the board being gone

    // The board T on a new copy of its template, or null when the template cannot be built.
    // title is the child path of a header that slides; empty for none.
    template <class T>
    static T* open(std::string_view title = {}) {
        GameObject* root = ScreenTemplate::instantiate(T::kTemplate);
        if (!root) return nullptr;
        if (!title.empty())
            if (GameObject* header = UiPath::find(*root, title))
                header->addComponent<UISlideEffect>();
        return root->addComponent<T>();
    }

    // title and scroll are child paths of the board; an empty path is left out.
    static void leave(Component& board, std::string_view title, std::string_view scroll);
    // Every row effect below the board slides out.
    static void hideRows(Component& board);
};

}  // namespace brv
