/*
 * Hides its own object at start if the offer was seen.
 */
#include "ui/shop/ShopHint.hpp"

#include "data/save/Cookie.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void ShopHint::start() { gameObject().setActive(!Cookie::seeWCPack()); }

}  // namespace brv
