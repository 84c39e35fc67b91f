#pragma once
// The engine's clocks, read by game code through Engine::clock().

#include <cstdint>

namespace brv {

struct Clock {
    static constexpr float kFixedDelta = 0.02f;      // physics step, seconds
    static constexpr float kLogicFrameRate = 60.0f;  // logic frames per real second

    double time = 0.0;          // game seconds since start; stands still at time scale 0
    float deltaTime = 0.0f;     // game seconds of this frame (the fixed step inside fixedUpdate)
    double unscaledTime = 0.0;  // real seconds since start, ignoring the time scale
    float unscaledDeltaTime = 0.0f;
    double fixedTime = 0.0;  // game time of the last physics step
    float timeScale = 1.0f;
    int64_t frameCount = 0;  // logic frames run so far
    bool inFixedStep = false;
};

// Wall-clock date and a monotonic counter, injected so tests can pin them.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t nowUtcMillis() const = 0;
    // Offset of local time from UTC, in minutes.
    virtual int localOffsetMinutes() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    int64_t nowUtcMillis() const override;
    int localOffsetMinutes() const override;
};

// A clock that only moves when told to.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t utcMillis = 1767225600000, int offsetMinutes = 0)
        : now_(utcMillis), offset_(offsetMinutes) {}
    int64_t nowUtcMillis() const override { return now_; }
    int localOffsetMinutes() const override { return offset_; }
    void set(int64_t utcMillis) { now_ = utcMillis; }
    void advance(int64_t millis) { now_ += millis; }

private:
    int64_t now_;
    int offset_;
};

}  // namespace brv
