#pragma once
// The time the player cannot move by changing the phone's clock, as the rules read it: daily
// awards, events and the unlimited-energy cross-check. The synchronised clock (GMTTimer)
// installs itself here; a test installs a clock of its own. Seconds count from 1970-01-01 in
// Greenwich wall-clock digits and are never compared with device-clock seconds.

namespace brv {

class ServerClock {
public:
    virtual ~ServerClock() = default;
    // A synchronisation has succeeded since launch.
    virtual bool isReady() const = 0;
    // Server seconds now; the device's local seconds while not ready.
    virtual double nowServerSeconds() const = 0;

    // The installed clock, or null when none is (then nothing is synchronised).
    static const ServerClock* current() { return current_; }
    static void install(const ServerClock* clock) { current_ = clock; }
    // Removes the clock only if it is the installed one.
    static void uninstall(const ServerClock* clock) {
        if (current_ == clock) current_ = nullptr;
    }

private:
    static inline const ServerClock* current_ = nullptr;
};

}  // namespace brv
