#pragma once
// The slide of a history page: like any row it comes in from the right, but only once the
// history screen's loading mask has had time to go (kShowDelay after it starts), and a page
// folded before then never slides in at all.

#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {

class HistroyRenderEffect : public FBSocreRenderEffect {
public:
    static constexpr float kShowDelay = 1.15f;  // s

    void hide() override;
    bool hided() const { return _hide; }
    bool shown() const { return _shown; }

protected:
    void start() override;
    void onShown() override;

private:
    bool _hide = false;
    bool _shown = false;
    int _pendingShow = -1;
};

}  // namespace brv
