#pragma once
// Fetches the events file into the events table: once when the game starts, and again when
// the events screen asks. The file's address is the setting "eventsUrl"; while it is not set,
// the copy shipped with the game ("conf/events/events") is read instead, its closing days moved
// on to their next turn (ShippedEvents), so the events can be played with no network. Starting
// a download drops the one still running, so at most one is in flight. A failed download (no
// network, an error status, a time-out, an answer that is too long or cut off, a file that does
// not read) leaves the table as it was; either way the waiting callback runs once the attempt
// has ended. Events are never stored on the device.
//
// One persistent object; a second one destroys itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class Routine;
class WebRequest;

class EventLoader : public Component {
public:
    static constexpr const char* kObjectName = "EventLoader";
    static constexpr const char* kUrlSetting = "eventsUrl";
    static constexpr const char* kLocalResource = "conf/events/events";
    static constexpr size_t kMaxBodyBytes =
        size_t{256} * 1024;  // the file holds a few dozen events

    // The loader, or null before it was created.
    static EventLoader* instance() { return instance_.get(); }
    // Creates the persistent loader unless one exists; it downloads before its first frame.
    static EventLoader& create();
    // The address set in the settings; empty when the shipped copy serves.
    static std::string URL();

    // Read the shipped copy instead of downloading; on while no address is set.
    bool loadLocalData = false;
    float timeOutSeconds = 10.0f;  // whole request, connection included

    // Stores the callback (it may be empty) and starts a new download.
    void retry(std::function<void()> callBack);
    void startLoad();
    // A download is in flight.
    bool loading() const { return _request != nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine download(std::shared_ptr<WebRequest> request);
    void stopDownload();
    void finish();
    // Server seconds now, for the shipped copy's closing days.
    static double nowSeconds();

    static inline Handle<EventLoader> instance_;
    std::function<void()> callBack;
    std::shared_ptr<WebRequest> _request;
    int _routine = 0;
    bool _duplicate = false;
};

}  // namespace brv
