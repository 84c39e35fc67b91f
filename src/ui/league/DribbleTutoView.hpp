#pragma once
// The dribble lesson, "ui/league/DribbleTutoView", over the first timing slider of the
// introductory dribble: how to hold and let go. Closing it lets the slider go on (its callBack
// runs as the view is destroyed). retryTime counts its closings since the challenge was
// entered: from the third showing the button reads "retry" and a skip button ends the
// introduction without playing the level.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class DribbleTutoView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/DribbleTutoView";
    static constexpr int kSkipFrom = 2;  // closings before the skip button shows
    // Closings since the challenge was last entered; lives as long as the app.
    static inline int retryTime = 0;

    std::function<void()> callBack;  // hands control back to the slider

    static DribbleTutoView* create(std::function<void()> callBack);

    void close();
    void skip();

protected:
    void start() override;
    void onDestroy() override;

private:
    bool _done = false;
};

}  // namespace brv
