/*
 * Binds a strategy to its controller through a handle, without owning it.
 */
#include "framework/ui/manager/UIControllerStrategy.hpp"

#include "framework/ui/manager/UIController.hpp"

namespace brv {

void UIControllerStrategy::SetController(UIController& controller) { _controller = &controller; }

}  // namespace brv
