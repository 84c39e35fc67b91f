#include "ui/widgets/common/DestroyWhenItemViewShow.hpp"

#include "career/session/LeagueSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

// The subscription goes with the component, so a session that outlives it calls nothing.
void DestroyWhenItemViewShow::start() {
    LeagueSession::instance().onItemViewShow.connect(this,
                                                     [this] { engine().destroy(&gameObject()); });
}

}  // namespace brv
