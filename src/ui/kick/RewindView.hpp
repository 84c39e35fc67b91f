#pragma once
// The offer "ui/league/RewindView" to play a lost attempt again for gems: the price (or "free"),
// the gems left and a countdown bar. In a league kick the same situation is played again from
// its start; in an academy run the lives fill up and the run goes on at its level. The price
// rises with each rewind (RewindPrice). Short of gems the shop opens over the offer, whose
// countdown waits for the shop to close and then runs again in full. When the rewinds are used
// up or out of reach the offer stays invisible and gives up by itself. A double tap pays once.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/kick/RewindScreen.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class UiText;
class UiButton;

class RewindView : public RewindScreen {
public:
    static constexpr const char* kTemplate = "ui/league/RewindView";
    static constexpr float kHiddenGiveUp = 0.6f;  // share of duration before an unmade offer ends
    static constexpr float kLeagueLoadDelay = 0.08f;  // s behind the loading overlay

    // callBack hears true on a rewind and false on giving up; it may be null.
    static RewindView* create(std::function<void(bool)> callBack = {});
    static RewindView* instance() { return instance_.get(); }

    std::function<void(bool)> callBack;
    UiButton* useButton = nullptr;
    UiText* costTxt = nullptr;
    UiText* leftTxt = nullptr;
    GameObject* freeObj = nullptr;
    GameObject* costObj = nullptr;

    // The price of this rewind in gems.
    int needUseNum() const;
    // The career's gems less what the running match has spent already, never below 0.
    int leftGems() const;
    bool tooManyRetry() const;

    void onRewind();
    void onCancel() override;

    void onItemViewShow();
    void onItemViewHide();
    void onItemViewStartClose();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void refresh();
    void openShop();
    void rewindLeague(int price);
    void rewindAcademy(int price);
    void setCamera(bool on);
    // Closes the offer for good; false when it has been answered already.
    bool settle();

    static inline InstanceSlot<RewindView> instance_;
    bool _answered = false;
};

}  // namespace brv
