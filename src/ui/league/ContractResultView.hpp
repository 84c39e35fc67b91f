#pragma once
// The season's contract result "ui/league/ContractResultView", opened by the career scene once
// the league season and every cup of the year are over. It reveals the contract's targets one
// after another, each marked met or missed; every missed target takes 15 % of the final award
// off (never below 0). Continue pays what is left, records whether every target was met, and
// the career hub follows. The award is paid once a season: with it taken, the screen does not
// open.

#include <array>
#include <memory>
#include <string>

#include "career/contract/ContractTargets.hpp"
#include "data/career/ContractVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class ContractResultView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ContractResultView";
    static constexpr float kMissCut = 0.15f;       // share of the final award a missed target costs
    static constexpr float kMarkPopTime = 0.35f;   // s for a mark to pop in
    static constexpr float kCoinCountTime = 0.5f;  // s for the award to count down
    static constexpr float kMissVolume = 0.8f;
    static constexpr float kHubDelay = 1.0f;  // s from continue to the hub
    // Row of each target under "Panel/expection" and when its mark pops in (s), in the order
    // of ContractTargets.
    static constexpr std::array<const char*, ContractTargets::kCount> kRows = {
        "teamOrder", "goalNum", "assistNum", "goalRatio", "passRatio", "cupOrder"};
    static constexpr std::array<float, ContractTargets::kCount> kDelays = {0.8f, 1.5f, 2.3f,
                                                                           3.0f, 3.7f, 4.4f};
    // Continue takes taps once the last mark stands.
    static constexpr float kReadyAfter = 4.4f + kMarkPopTime;

    // Background of the summary line: every target met, or some missed.
    std::string doneSprite = "contract/allDone";
    std::string undoneSprite = "contract/notAllDone";
    std::shared_ptr<ContractVO> contract;

    static ContractResultView* instance();
    // The screen for cvo (the career's running contract when null); null, with a warning,
    // when the season's award is taken already, and null while one is open.
    static ContractResultView* create(std::shared_ptr<ContractVO> cvo);

    // The award after a cut for one missed target.
    static int afterMiss(int coins, int finalAward);
    void onContinue();

    const ContractTargets::Judgement& judgement() const { return _judgement; }
    bool isAllDone() const { return _isAllDone; }
    int coins() const { return _coins; }
    bool ready() const { return _ready; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void drawTargets();
    void checkIsDone();
    void show(GameObject& mark, float delay);
    void onMarkShown(GameObject& mark);
    void refreshCoin();
    void drawStatus();
    void setLine(std::string_view path, const std::string& text);
    void setShown(std::string_view path, bool on);

    ContractTargets::Judgement _judgement;
    bool _isAllDone = true;
    bool _hiding = false;
    bool _ready = false;
    int _coins = 0;
};

}  // namespace brv
