/*
 * Answers the caller first, then puts up a notice from start() on an object created for it.
 */
#include "ui/share/StoragePermission.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "ui/widgets/overlay/Alert2.hpp"

namespace brv {

StoragePermission* StoragePermission::create(std::function<void(bool)> callBack) {
    // Has to run before the move below empties the parameter; an empty function is skipped.
    if (callBack) callBack(true);
    GameObject* object = Engine::current().createObject("StoragePermission");
    auto* notice = object->addComponent<StoragePermission>();
    notice->callBack = std::move(callBack);
    return notice;
}

void StoragePermission::start() {
    Alert2* alert = Alert2::create(LM::getText("askForStoragePermission"), nullptr, nullptr, false);
    if (!alert) return;
    alert->setBtnStr(LM::getText("ok"), "");
    _alert = alert;
}

void StoragePermission::onDestroy() {
    // Releases whatever the callback captured, without calling it again.
    callBack = nullptr;
    _alert.reset();
}

}  // namespace brv
