#include "framework/ui/UISceneController.hpp"

#include "framework/ui/UIManager.hpp"

namespace brv {

void UISceneController::start() {
    ZGScheduledBehaviour::start();
    UIManager::RegisterController(*this);
}

}  // namespace brv
