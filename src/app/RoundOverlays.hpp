#pragma once
// The round rules' screens as the game shows them: the blocking loading overlay while a
// round-end worker runs, and the full-screen progress panel while weeks without a match of the
// player are skipped.

#include <string>

#include "career/round/RoundScreens.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class StageLoading;

class RoundOverlays final : public RoundScreens {
public:
    void openLoading() override;
    void closeLoading() override;
    void showProgress(const std::string& text) override;
    void hideProgress() override;

private:
    Handle<StageLoading> progress_;  // the panel this opened; a scene load may take it first
};

}  // namespace brv
