/*
 * Looks up the list and fills it once in awake, from the effects ShoesBuff returns at that moment.
 */
#include "debug/aids/BuffInKickScene.hpp"

#include "data/config/GameConfig.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

bool BuffInKickScene::wanted() {
    // Either sign of a replay is enough to keep the list out, even in a debug run.
    const bool replay = GameSession::isReplay || GameSession::mode == GameMode::REPLAY;
    return (isEditorRun() || GameConfig::IS_DEBUG) && !replay;
}

void BuffInKickScene::awake() {
    if (!wanted()) {
        engine().destroy(&gameObject());
        return;
    }
    // A panel without a SimpleVList stays empty.
    if (auto* list = gameObject().getComponentInChildren<SimpleVList>(true))
        list->setDataProvider(DataProviderUtil::getDataProvier(ShoesBuff::getBuffs()));
}

}  // namespace brv
