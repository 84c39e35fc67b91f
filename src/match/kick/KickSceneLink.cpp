#include "match/kick/KickSceneLink.hpp"

#include "base/log/Log.hpp"
#include "data/match/PlayerControlResultVO.hpp"
#include "engine/core/GlobalState.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
class UnwiredKickScene final : public KickSceneLink {
public:
    void initSession() override {}
    void startAttempt(const LevelDataCondition& /*condition*/) override {
        log::error("no kick scene is wired in: the attempt counts as lost");
        if (MatchSimulator* sim = MatchSimulator::instance())
            sim->onPlayerOprateDone(PlayerControlResultVO());
    }
};

std::unique_ptr<KickSceneLink> g_link;

const bool registered = GlobalState::add("KickSceneLink", [] { g_link.reset(); });
}  // namespace

KickSceneLink& KickSceneLink::current() {
    // Made on demand, so an empty link after a reset is filled again here. A reference from an
    // earlier call dies when the link is replaced.
    if (!g_link) g_link = std::make_unique<UnwiredKickScene>();
    return *g_link;
}

void KickSceneLink::install(std::unique_ptr<KickSceneLink> link) { g_link = std::move(link); }

}  // namespace brv
