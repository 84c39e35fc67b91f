#pragma once
// The group board of the competition screen for a cup: one table per group of its group
// stage, best first, the player's side highlighted. It leaves with its rows sliding out.

#include "engine/core/Lifetime.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class SimpleVList;

class CupGroupStageView : public ALeagueLeaderBoard {
public:
    static constexpr const char* kTemplate = "ui/cup/CupGroupStageView";
    static constexpr const char* kTitle = "Panel/title";
    static constexpr const char* kList = "Panel/mask/list";
    // Group tables built a frame: about as many as the first screen shows; the rest follow
    // while the tables slide in one after another.
    static constexpr size_t kGroupsPerFrame = 2;

    // Null when the template cannot be built.
    static CupGroupStageView* create(int cupID);

    int cupID = 0;

    void close() override;

    SimpleVList* list() const { return _list.get(); }

protected:
    void awake() override;
    void start() override;

private:
    Handle<SimpleVList> _list;
    bool _closing = false;
};

}  // namespace brv
