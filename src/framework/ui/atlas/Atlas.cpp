/*
 * Searches the sprites linearly by name; the returned pointer can dangle once SpriteList changes.
 */
#include "framework/ui/atlas/Atlas.hpp"

#include <algorithm>

namespace brv {

const Sprite* Atlas::GetSpriteByName(std::string_view name) const {
    auto it = std::ranges::find(SpriteList, name, &Sprite::name);
    return it == SpriteList.end() ? nullptr : &*it;
}

}  // namespace brv
