#pragma once
// Energy: each match costs a point, a point comes back every 30 minutes of device time (15
// with fast recovery) up to 6, and the unlimited-energy item suspends the cost for a day. All
// energy state lives in the loaded career; the service only runs the refill tick, once a
// second from the first opening of the career hub until the career is left (it stops itself
// when QuitLeagueCommand runs). The point arithmetic needs no service object and is static.
//
// Device-clock gaps are caught up on the next tick in whole periods; the part of a period
// beyond them is dropped. A device clock set back before the running period began holds the
// refill until the clock passes that moment again.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class Routine;

class EnergyControler final : public Component {
public:
    static constexpr const char* kObjectName = "EnergyControler";
    static constexpr int kFastRecoverSeconds = 900;
    // The unlimited item's life on the server clock: a little longer than on the device clock.
    static constexpr double kNoLimitServerSeconds = 86700.0;
    static constexpr float kFirstTickDelay = 0.03f;  // game seconds
    static constexpr float kTickSeconds = 1.0f;      // game seconds

    // The service, or null while the career hub has not been opened.
    static EnergyControler* instance() { return instance_.get(); }
    // Creates the persistent service unless one exists.
    static void init();
    // Destroys the service if there is one.
    static void destroy();

    // The loaded career's energy, 0 without a career.
    static int currentEnergy();
    // Seconds per point: 900 with fast recovery, else 1800.
    static int energyRecoverTime();
    // Adds points up to 6; the running period is untouched. Sends no notice: callers raise
    // LeagueSession::onEnergyChange.
    static void addEnergy(int num, bool saveNow);
    // Spends a point; false with nothing changed at 0. Spending from full starts the period now.
    static bool costOneEnergy(bool saveNow);
    // Share of the running period already passed, 0..1; 0 when energy is full.
    static float getProgress();
    // Seconds to the next point, and until energy is full.
    static int getLeftTime();
    static int getTotalLeftTime();

    // One refill tick: whole periods passed become points, then the unlimited item is
    // checked. Exposed so the tick's rule is one function; the service calls it every second.
    static void tick();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static void recover();
    static void checkNoLimitItem();
    Routine recoveryTick();

    static inline Handle<EnergyControler> instance_;
    bool _duplicate = false;
};

}  // namespace brv
