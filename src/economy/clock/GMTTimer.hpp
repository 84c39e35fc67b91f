#pragma once
// The server clock. At launch it asks each time source (web sites whose answers carry a Date
// header) at once, takes the first valid Date as the current Greenwich time and from then on
// adds the real time that has passed on the engine's real-time counter, so moving the phone's
// clock does not move it. Until a round has succeeded it answers with the device's local time
// and isReady() is false; the screens that must not run on the device clock test it and offer
// a retry (getTime). No network means a failed round, never a pause: requests run in the
// background and a round ends at the latest after 5 game seconds.
//
// One persistent object; a second one destroys itself. Date-times are wall-clock digits
// without a zone, kept as milliseconds from 1970-01-01; nullopt stands for "no date".

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/clock/ServerClock.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class Routine;
class WebRequest;

class GMTTimer final : public Component, public ServerClock {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    // Receives the server time, or nullopt when the round failed.
    using Callback = std::function<void(std::optional<DateTime>)>;

    static constexpr const char* kObjectName = "GMTTimer";
    static constexpr float kTimeOutSeconds = 5.0f;  // game seconds a round may take
    // Settings key of the time sources: addresses separated by spaces, in asking order.
    static constexpr const char* kUrlsSetting = "timeSourceUrls";
    static const std::vector<std::string>& defaultUrls();
    static constexpr DateTime initDate{};  // 1970-01-01 00:00:00, the origin of all seconds

    // The clock, or null before it was created.
    static GMTTimer* instance() { return instance_.get(); }
    // Creates the persistent clock object unless one exists; it synchronises on its first frame.
    static GMTTimer& create();

    // The time sources; read from the settings (or the defaults) when the clock wakes.
    std::vector<std::string> urls;

    // Starts a synchronisation round, dropping any round still running; cb may be empty.
    void getTime(Callback cb);
    bool isReady() const override { return _startServerTime.has_value(); }
    // The synchronised time plus the whole real seconds since, never behind it; the device's
    // local time while not synchronised.
    DateTime nowServerTime() const;
    double nowServerSeconds() const override;
    // The device's local wall-clock time, from the engine's wall clock.
    static DateTime nowLocalTime();
    static double nowLocalSeconds();
    // Minutes 0..59 of the start times (0 when there is none); they feed random seeds.
    int localStartTimeMinutes() const;
    int serverStartTimeMinutes() const;

    // An HTTP date: "Fri, 18 Dec 2026 01:42:34 GMT", or the same instant with a numeric offset
    // ("Fri, 18 Dec 2026 03:42:34 +0200"), both turned into Greenwich time. nullopt for "",
    // "null", a day name that does not fit the date, or anything else that does not parse.
    static std::optional<DateTime> GMT2Local(std::string_view text);
    static double toSeconds(DateTime t);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine request(std::shared_ptr<WebRequest> req);
    Routine timeOut();
    void onDone(DateTime d);
    void onFail();
    void stopRound();
    void cancelTimeOut();

    static inline Handle<GMTTimer> instance_;

    Callback callBack;
    bool _roundPending = false;  // a round waits for its answer (its callback may be empty)
    int _failNum = 0;
    std::optional<DateTime> _startLocalTime;
    std::optional<DateTime> _startServerTime;
    double _startClientTime = 0.0;  // real-time counter at synchronisation, seconds
    bool _duplicate = false;
    std::vector<int> _requestRoutines;
    std::vector<std::shared_ptr<WebRequest>> _requests;
    int _timeOutRoutine = 0;
};

}  // namespace brv
