/*
 * Copies the debug flag into the object's active state when the component awakes.
 */
#include "debug/flags/ShowInDebugMode.hpp"

#include "data/config/GameConfig.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void ShowInDebugMode::awake() { gameObject().setActive(GameConfig::IS_DEBUG); }

}  // namespace brv
