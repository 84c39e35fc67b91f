#pragma once
// The overlay "ui/ADLoadingView" shown while a rewarded video opens: a dimmed screen that takes
// every tap, with a spinning ring. At most one is on screen. It goes when the reward arrives, or
// by itself after kLifetime seconds of game time, so a video closed early or failing never
// leaves it behind.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class ADLoadingView : public Component {
public:
    static constexpr const char* kTemplate = "ui/ADLoadingView";
    static constexpr float kLifetime = 5.0f;  // s of game time
    static constexpr double kZ = 940.0;       // over screens and dialogs, under an advert

    // Null, building nothing, while one is on screen.
    static ADLoadingView* create();
    static ADLoadingView* instance() { return instance_.get(); }

    // Removes the overlay; nothing once it is going.
    void destroy();
    // Makes this the overlay that rewarded videos open (ShowAwardADCommand's loading hooks).
    static void attachToAdverts();

    bool _destroyed = false;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline InstanceSlot<ADLoadingView> instance_;
};

}  // namespace brv
