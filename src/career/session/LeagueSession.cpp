/*
 * Manages the life of the one session object. instance creates it on demand and relies on awake
 * having claimed _instance by the time addComponent returns. A duplicate never claims it and
 * destroys itself in start.
 */
#include "career/session/LeagueSession.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"

namespace brv {

LeagueSession& LeagueSession::instance() {
    if (!_instance) {
        GameObject* object = GameObject::create(kObjectName);
        object->addComponent<LeagueSession>();
    }
    return *_instance;
}

template <class Fn>
void LeagueSession::forEachEvent(Fn fn) {
    // The order in which the no-op handlers are added.
    for (Signal<>* s : {&onCoinChange, &onGemChange, &onExpChange, &onEnergyChange, &onItemViewShow,
                        &onItemViewStartClose, &onItemViewHide, &onItemExpire, &onItemAdd,
                        &onReplaySlotChange, &onBuyPack})
        fn(*s);
}

void LeagueSession::awake() {
    gameObject().dontDestroyOnLoad();
    forEachEvent([](Signal<>& s) { s.connect([] {}); });
    if (!_instance) _instance = this;
}

void LeagueSession::start() {
    if (_instance != this) engine().destroy(&gameObject());
}

void LeagueSession::onDestroy() {
    // A duplicate removing itself must not take the live session's fixture and handlers along.
    if (_instance != this) return;
    // Cleared first, so a second call returns at the test above. QuitLeagueCommand calls this
    // directly and then has the engine destroy the object.
    _instance = nullptr;
    forEachEvent([](Signal<>& s) { s.clear(); });
}

void LeagueSession::setEvo(std::optional<EncounterVO> evo) {
    // Redrawn with each fixture set, so the value stays the same for as long as that fixture does.
    randomValue_ = Random::range(1, kMaxRandomValue);
    _evo = std::move(evo);
}

void LeagueSession::slidingUI() { _slideUITime = engine().clock().time; }

bool LeagueSession::isSlideUI() const {
    return engine().clock().time - _slideUITime <= kSlideSeconds;
}

}  // namespace brv
