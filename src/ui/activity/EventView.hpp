#pragma once
// The events screen "ui/league/EventView": one row per downloaded event that has not closed,
// each with both teams, the reward, a countdown and a button to play for either side at the
// event's gem price. Choosing a side makes the event the session's match and opens the
// pre-match screen, which takes the gems; with too few gems the shop opens on the gems tab over
// this screen instead. While no events file has been read the screen offers a retry of the
// download; an empty list says that no event is open. Needs the server clock: while it is not
// synchronised the no-internet gate opens in its place. One at a time.

#include "career/league/EncounterVO.hpp"
#include "career/league/EventVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;

class EventView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/EventView";
    static constexpr const char* kRetryButton = "Panel/retryObj/retryBtn";
    static constexpr float kHideDuration = 1.0f;  // s from closing to the next screen
    static constexpr float kFade = 0.5f;          // s of the notices' fades and the return
    static constexpr float kRefreshDelay = 0.5f;  // s after a row's event has closed
    static constexpr float kToMatchDelay = 1.0f;  // s from a choice to the pre-match screen
    // Event cards built a frame: about as many as a phone shows at once. Each card fades in
    // after its own random wait, so the later ones are not seen arriving.
    static constexpr size_t kRowsPerFrame = 2;

    static EventView* instance() { return instance_.get(); }
    // The screen, or null: while one is open, when the template is missing, and while the
    // server clock is not synchronised (then the gate opens, and closing it opens the screen
    // if the clock has been synchronised by then, else the career hub).
    static EventView* create();
    // The same for callers that only need to know whether anything opened: the screen or the
    // gate.
    static bool open();

    void refreshView();
    void onClose();
    void onRetry();
    // A row's event has just closed: the list is rebuilt shortly.
    void onEventOutOfDate();
    void startEventMatch(const EncounterVO& evo, const EventVO& e);
    void hide();
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The no-internet gate (unless one is up), which opens the screen once it has gone if the
    // clock has been synchronised by then, else the career hub; false when it could not open.
    static bool openGate();
    void leave(std::function<void()> next);
    void onShopShow();
    void onShopHide();
    void showCanvas(bool on);
    void setRetryEnabled(bool on);
    void setLoadingText(const char* key);

    static inline InstanceSlot<EventView> instance_;
    Handle<SimpleVList> _list;
    Tween _pendingRefresh;
    bool _duplicate = false;
    bool _hiding = false;
    bool _destroyed = false;
};

}  // namespace brv
