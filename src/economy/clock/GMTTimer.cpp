/*
 * Keeps server time by asking several web sites for their Date header and counting on from the
 * first valid answer. getTime opens a round with one request routine per source and a timeout
 * beside them; onDone or onFail ends it, whichever comes first. _roundPending decides which one
 * counts: the winner clears it, and later calls return without effect. nowServerTime then adds the
 * engine's real-time counter to the stored answer. Only the object registered in awake serves as
 * the clock.
 */
#include "economy/clock/GMTTimer.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <sstream>

#include "base/log/Log.hpp"
#include "economy/clock/HttpDate.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"

namespace brv {

namespace {
namespace ch = std::chrono;

// Runs when global state is reset, so that no clock stays installed from before.
const bool registered = GlobalState::add("GMTTimer", [] { ServerClock::install(nullptr); });

std::string upper(std::string text) {
    // The character goes through unsigned char because toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void eraseAll(std::string& text, std::string_view part) {
    // Each search starts from the front again, so a match formed by joining the text around an
    // erased part goes too. part must not be empty, or the loop would never end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

int minuteOf(const std::optional<GMTTimer::DateTime>& t) {
    if (!t) return 0;
    // Subtracting the start of the day leaves the time of day, from which the minutes are taken:
    // 13:47:20 gives 47.
    ch::hh_mm_ss clock{*t - ch::floor<ch::days>(*t)};
    return static_cast<int>(clock.minutes().count());
}
}  // namespace

const std::vector<std::string>& GMTTimer::defaultUrls() {
    static const std::vector<std::string> urls = {
        "https://www.wikipedia.org/", "https://www.debian.org/", "https://www.kernel.org/"};
    return urls;
}

GMTTimer& GMTTimer::create() {
    if (GMTTimer* clock = instance()) return *clock;
    return *GameObject::create(kObjectName)->addComponent<GMTTimer>();
}

void GMTTimer::awake() {
    if (instance_) {
        _duplicate = true;
        return;
    }
    instance_ = this;
    ServerClock::install(this);
    gameObject().dontDestroyOnLoad();
    urls = defaultUrls();
    Settings& settings = engine().settings();
    // A setting that is present but blank leaves the list empty, and each round then fails at
    // once; the defaults serve only when the key is absent.
    if (!settings.hasKey(kUrlsSetting)) return;
    urls.clear();
    std::istringstream list(settings.getString(kUrlsSetting));
    for (std::string url; list >> url;) urls.push_back(url);
}

void GMTTimer::start() {
    if (_duplicate) {
        engine().destroy(&gameObject());
        return;
    }
    _startLocalTime = nowLocalTime();
    // The launch round only stores the time; nobody waits for it.
    getTime([](std::optional<DateTime>) {});
}

void GMTTimer::onDestroy() {
    // A duplicate leaves the registered clock and its round untouched.
    if (instance_ != this) return;
    stopRound();
    instance_.reset();
    ServerClock::uninstall(this);
}

void GMTTimer::getTime(Callback cb) {
    callBack = std::move(cb);
    // Set before any source is tried, since onDone and onFail ignore a round that is not pending.
    // A round dropped by this call never runs its callback, which has just been replaced.
    _roundPending = true;
    _failNum = 0;
    stopRound();
    if (urls.empty()) {
        log::warn("the server clock has no time source");
        onFail();
        return;
    }
    for (const std::string& url : urls) {
        auto req = engine().web().get(url, nullptr, kTimeOutSeconds);
        _requests.push_back(req);
        _requestRoutines.push_back(startRoutine(request(req)));
    }
    // A source that failed at once may already have ended the round.
    if (_roundPending) _timeOutRoutine = startRoutine(timeOut());
}

void GMTTimer::stopRound() {
    // The routines stop before their requests are cancelled, so none of them can resume on a
    // cancelled request and add to the next round's failures.
    for (int id : _requestRoutines) stopRoutine(id);
    for (auto& req : _requests) req->cancel();
    _requestRoutines.clear();
    _requests.clear();
    cancelTimeOut();
}

void GMTTimer::cancelTimeOut() {
    if (_timeOutRoutine) stopRoutine(_timeOutRoutine);
    _timeOutRoutine = 0;
}

// The request is taken by value: the copy lives in the coroutine and keeps it alive across the
// wait, even once _requests has been cleared.
Routine GMTTimer::request(std::shared_ptr<WebRequest> req) {
    auto finished = [req] { return req->done(); };
    co_await until(finished);
    // Any status will do: the Date header is all that is read.
    const auto& headers = req->response().headers;
    auto date = headers.find("date");
    std::optional<DateTime> value;
    if (date != headers.end()) value = GMT2Local(date->second);
    if (value) {
        onDone(*value);
        co_return;
    }
    // The round fails only when the last source has failed: with three sources, two without a
    // valid date still leave it open for the third.
    if (++_failNum >= static_cast<int>(urls.size())) onFail();
}

Routine GMTTimer::timeOut() {
    co_await seconds(kTimeOutSeconds);
    // Cleared first, so that the cancelTimeOut inside onFail does not try to stop the routine that
    // is running it.
    _timeOutRoutine = 0;
    onFail();
}

void GMTTimer::onDone(DateTime d) {
    cancelTimeOut();
    // A later source, or one answering after the round failed: ignored.
    if (!_roundPending) return;
    // The counter and the date are stored as a pair; nowServerTime is right only while both belong
    // to the same moment.
    _startClientTime = engine().clock().unscaledTime;
    _startServerTime = d;
    log::info("server clock synchronised");
    _roundPending = false;
    // The slot is emptied and the round closed before the call, so the callback may start a new
    // round with getTime without its new callback being lost.
    Callback cb = std::exchange(callBack, nullptr);
    if (cb) cb(d);
}

void GMTTimer::onFail() {
    cancelTimeOut();
    if (!_roundPending) return;
    log::info("server clock not synchronised: no time source answered with a date");
    // _startServerTime is not touched, so a failed retry leaves an earlier synchronisation in
    // force and isReady() true.
    _roundPending = false;
    Callback cb = std::exchange(callBack, nullptr);
    if (cb) cb(std::nullopt);
}

GMTTimer::DateTime GMTTimer::nowServerTime() const {
    if (!_startServerTime) return nowLocalTime();
    double elapsed = std::trunc(engine().clock().unscaledTime - _startClientTime);
    // Whole seconds, never behind the synchronised time.
    int64_t whole = std::isfinite(elapsed) ? static_cast<int64_t>(elapsed) : INT64_MIN;
    return *_startServerTime + ch::seconds{std::max<int64_t>(whole, 0)};
}

double GMTTimer::nowServerSeconds() const { return toSeconds(nowServerTime()); }

GMTTimer::DateTime GMTTimer::nowLocalTime() {
    const WallClock& clock = Engine::current().wallClock();
    // The offset is added into the value itself: 10:00 UTC with an offset of 120 minutes is kept
    // as 12:00.
    return DateTime{ch::milliseconds{clock.nowUtcMillis()} +
                    ch::minutes{clock.localOffsetMinutes()}};
}

double GMTTimer::nowLocalSeconds() { return toSeconds(nowLocalTime()); }

double GMTTimer::toSeconds(DateTime t) {
    constexpr double kMillisPerSecond = 1000.0;
    return static_cast<double>((t - initDate).count()) / kMillisPerSecond;
}

int GMTTimer::localStartTimeMinutes() const { return minuteOf(_startLocalTime); }
int GMTTimer::serverStartTimeMinutes() const { return minuteOf(_startServerTime); }

std::optional<GMTTimer::DateTime> GMTTimer::GMT2Local(std::string_view text) {
    if (text.empty() || text == "null") return std::nullopt;
    std::string date(text);
    std::optional<HttpDateZone> zone;
    // Handles a date that names both forms: "03:42:34 GMT+0200" loses its "GMT" and is read with
    // the offset +0200.
    if (date.find("+0") != std::string::npos) {
        eraseAll(date, "GMT");
        zone = HttpDateZone::Offset;
    }
    if (upper(date).find("GMT") != std::string::npos) zone = HttpDateZone::Gmt;
    // Neither form named: a numeric offset of either sign is still read.
    return parseHttpDate(date, zone.value_or(HttpDateZone::Offset));
}

}  // namespace brv
