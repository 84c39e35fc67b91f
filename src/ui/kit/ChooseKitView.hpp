#pragma once
// The kit chooser "ui/ChooseKitView": the own player and the opponent as two lit figures, each
// in its kit, above a grid of kit pictures. A tap on a side picks which one is dressed (that
// side stands in the light); a tap on a kit dresses it. Confirming refuses two sides in the same
// kit; for the custom team only the own side stands there and confirming writes its kit into
// the career. The figures walk in from the sides when the screen opens and out when it leaves.
// The figures stand in the 3D layer, under every screen: while the chooser is open the screens
// and bars below it are made transparent, so that only its own backdrop shows around them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/common/ScreensBelow.hpp"

namespace brv {

class SimpleVList;
class KitStage;
class Routine;

enum class ChooseKitViewType : int {
    NEXT_MATCH_LEAGUE = 0,
    NEXT_MATCH_CUP = 1,
    CUSTOME_LEAGUE = 2
};

class ChooseKitView : public Component {
public:
    static constexpr const char* kTemplate = "ui/ChooseKitView";
    static constexpr float kLeaveDelay = 1.05f;  // s from leaving to destruction
    static constexpr float kWalkIn = 0.8f;       // s
    static constexpr float kWalkOut = 0.95f;     // s
    static constexpr float kWalkOutDelay = 0.15f;
    static constexpr float kTabFade = 0.8f;    // s
    static constexpr float kTabDelay = 0.25f;  // s
    static constexpr float kDimLabel = 0.5f;   // grey level of the side not being dressed
    static constexpr const char* kFriendPath = "Panel/players/friend";
    static constexpr const char* kEnemyPath = "Panel/players/enemey";

    std::function<void()> onClose;  // runs when the screen is destroyed

    static ChooseKitView* create(ChooseKitViewType type);
    // The kit ids the list offers: national kits 101..120 in a cup, club kits 1..32 otherwise.
    static std::vector<int> kitIds(ChooseKitViewType type);

    ChooseKitViewType type() const { return _type; }
    bool choosingFriend() const { return _chooseFriend; }
    int myKit() const { return _myKit; }
    // The kit of the side being dressed now, which its tile in the grid marks.
    int dressedKit() const;
    // The two figures; null until the screen has started.
    KitStage* stage() const { return _stage.get(); }

    void onFriend();
    void onEnemy();
    void onSelectKit(int id);
    void close();
    void onBack();
    void refreshView();
    void refreshAvatar();
    // The buttons slide away and the kit grid fades out.
    void hideBtn();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine appear();
    void markSide(const std::string& side, bool chosen);
    void showKit(const std::string& side, int kit);
    void markKits();
    // Scrolls the grid, when the tile of the kit being worn lies below its lower edge.
    void showDressedKit();

    ChooseKitViewType _type = ChooseKitViewType::NEXT_MATCH_LEAGUE;
    Handle<SimpleVList> _list;
    Handle<KitStage> _stage;
    bool _chooseFriend = true;
    int _myKit = 0;
    bool _leaving = false;
    ScreensBelow _below;
};

}  // namespace brv
