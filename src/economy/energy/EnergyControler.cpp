/*
 * Refills the loaded career's energy from elapsed device time and ends the unlimited item when its
 * time is up. The static methods work straight on the career record held by CookieForLeague, so
 * they answer without a service object. The object itself exists to run one routine, which waits
 * out any running save and then calls tick(). tick() checks that a career is loaded before
 * recover() and checkNoLimitItem(), which both dereference it unchecked.
 */
#include "economy/energy/EnergyControler.hpp"

#include <algorithm>
#include <cmath>

#include "career/session/LeagueSession.hpp"
#include "career/session/QuitLeagueCommand.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

namespace {
LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// Negative when the device clock was set back behind the period's start; getProgress() and
// recover() both handle that case.
double elapsedInPeriod(const LeagueStatusVO& c) {
    return GMTTimer::nowLocalSeconds() - c.energyBeginTime;
}

void notifyEnergy() {
    if (LeagueSession::hasInstance()) LeagueSession::instance().onEnergyChange.emit();
}
}  // namespace

void EnergyControler::init() {
    if (instance()) return;
    GameObject::create(kObjectName)->addComponent<EnergyControler>();
}

void EnergyControler::destroy() {
    EnergyControler* service = instance();
    // With the handle cleared first, init() can build a new service right away. onDestroy() of the
    // old one then finds another instance and leaves that handle alone.
    if (!service) return;
    // Gone at once for the callers, even before the engine removes the object.
    instance_.reset();
    service->engine().destroy(&service->gameObject());
}

void EnergyControler::awake() {
    if (instance_) {
        // A second object only marks itself here and removes itself in start(), so it neither
        // connects to the signal nor runs a second tick.
        _duplicate = true;
        return;
    }
    instance_ = this;
    gameObject().dontDestroyOnLoad();
    QuitLeagueCommand::stopEnergyService.connect(this, [] { EnergyControler::destroy(); });
}

void EnergyControler::start() {
    if (_duplicate) {
        engine().destroy(&gameObject());
        return;
    }
    startRoutine(recoveryTick());
}

void EnergyControler::onDestroy() {
    if (instance_ == this) instance_.reset();
}

int EnergyControler::currentEnergy() {
    const LeagueStatusVO* c = career();
    return c ? c->energy : 0;
}

int EnergyControler::energyRecoverTime() {
    const LeagueStatusVO* c = career();
    return c && c->energyRecoverFast ? kFastRecoverSeconds : GameConfig::ENERGY_RECOVER_SECONDS;
}

void EnergyControler::addEnergy(int num, bool saveNow) {
    LeagueStatusVO* c = career();
    if (!c) return;
    // The clamp works both ways: a negative num stops at 0, and a large catch-up stops at the full
    // bar.
    c->energy = std::clamp(c->energy + num, 0, GameConfig::TOTAL_ENERGY);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

bool EnergyControler::costOneEnergy(bool saveNow) {
    LeagueStatusVO* c = career();
    if (!c || c->energy <= 0) return false;
    // Tested before the decrement, because only the step down from full starts a period. Going
    // from 5 to 4 keeps the running period, so progress towards the next point is not lost.
    if (c->energy >= GameConfig::TOTAL_ENERGY) c->energyBeginTime = GMTTimer::nowLocalSeconds();
    --c->energy;
    if (saveNow) CookieForLeague::saveCurrentLeague();
    return true;
}

float EnergyControler::getProgress() {
    const LeagueStatusVO* c = career();
    if (!c || c->energy >= GameConfig::TOTAL_ENERGY) return 0.0f;
    double period = energyRecoverTime();
    double elapsed = elapsedInPeriod(*c);
    // Keeps only the part beyond whole periods: 4000 s at 1800 s a point is 2 periods and 400 s,
    // so about 0.22.
    double p = (elapsed - std::trunc(elapsed / period) * period) / period;
    return p < 0 ? 0.0f : static_cast<float>(std::min(p, 1.0));
}

int EnergyControler::getLeftTime() {
    int period = energyRecoverTime();
    // A progress of 0.25 in an 1800 s period leaves 1800 - 450 = 1350 s.
    return period - static_cast<int>(std::trunc(getProgress() * static_cast<float>(period)));
}

int EnergyControler::getTotalLeftTime() {
    int energy = currentEnergy();
    constexpr int kLastPoint = GameConfig::TOTAL_ENERGY - 1;
    if (energy >= kLastPoint) return getLeftTime();
    // The running period brings one point itself, so it is left out of the whole periods. At
    // energy 3 that is the time left plus 2 full periods.
    return getLeftTime() + energyRecoverTime() * (kLastPoint - energy);
}

void EnergyControler::tick() {
    if (!career()) return;
    recover();
    checkNoLimitItem();
}

void EnergyControler::recover() {
    LeagueStatusVO& c = *career();
    double elapsed = elapsedInPeriod(c);
    int period = energyRecoverTime();
    if (elapsed <= 0 || c.energy >= GameConfig::TOTAL_ENERGY || elapsed < period) return;
    // elapsed was read before this new stamp, so the points below still count the old period.
    c.energyBeginTime = GMTTimer::nowLocalSeconds();
    // Whole periods only; a gap of years must not overflow the count.
    double points = std::min(std::trunc(elapsed / period), double{GameConfig::TOTAL_ENERGY});
    addEnergy(static_cast<int>(points), false);
    notifyEnergy();
}

void EnergyControler::checkNoLimitItem() {
    LeagueStatusVO& c = *career();
    if (!c.haveNoLimitEnergyItem) return;
    const ServerClock* server = ServerClock::current();
    bool ended;
    // Server time is used only when the clock is synchronised and the item has a server start
    // stamp; otherwise both ends of the difference come from the device clock.
    if (server && server->isReady() && c.noLimitEnergyStartServerTime > 0 &&
        server->nowServerSeconds() - c.noLimitEnergyStartServerTime >= kNoLimitServerSeconds)
        ended = true;
    else
        ended = GMTTimer::nowLocalSeconds() - c.noLimitEnergyStartTime >=
                GameConfig::NO_ENERGY_LIMIT_TIME;
    if (!ended) return;
    // Cleared before the signal, so listeners already see the item gone and the next tick does not
    // report it again.
    c.haveNoLimitEnergyItem = false;
    c.noLimitEnergyStartServerTime = 0;
    if (LeagueSession::hasInstance()) LeagueSession::instance().onItemExpire.emit();
}

Routine EnergyControler::recoveryTick() {
    co_await seconds(kFirstTickDelay);
    while (true) {
        // The record is not touched while the save worker writes it.
        while (SaveLeagueThread::instance()) co_await nextFrame();
        // Checked after the waits, since the career may have been unloaded while the routine was
        // suspended.
        if (!career()) co_return;
        tick();
        co_await seconds(kTickSeconds);
    }
}

}  // namespace brv
