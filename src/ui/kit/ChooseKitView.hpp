#pragma once
// The kit chooser "ui/ChooseKitView": the own side and the opponent, each in its kit, above a
// grid of kit pictures. A tap on a side picks which one is dressed; a tap on a kit dresses it.
// Confirming refuses two sides in the same kit; for the custom team only the own side is
// dressed and confirming writes its kit into the career.
// TODO: the sides are kit pictures for now; the two lit 3D figures come with the kick scene's
// figures.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class SimpleVList;

enum class ChooseKitViewType : int {
    NEXT_MATCH_LEAGUE = 0,
    NEXT_MATCH_CUP = 1,
    CUSTOME_LEAGUE = 2
};

class ChooseKitView : public Component {
public:
    static constexpr const char* kTemplate = "ui/ChooseKitView";
    static constexpr float kLeaveDelay = 1.05f;  // s from leaving to destruction
    static constexpr float kChosenAlpha = 1.0f;
    static constexpr float kOtherAlpha = 0.45f;
    static constexpr const char* kFriendPath = "Panel/players/friend";
    static constexpr const char* kEnemyPath = "Panel/players/enemey";

    std::function<void()> onClose;  // runs when the screen is destroyed

    static ChooseKitView* create(ChooseKitViewType type);
    // The kit ids the list offers: national kits 101..120 in a cup, club kits 1..32 otherwise.
    static std::vector<int> kitIds(ChooseKitViewType type);

    ChooseKitViewType type() const { return _type; }
    bool choosingFriend() const { return _chooseFriend; }
    int myKit() const { return _myKit; }

    void onFriend();
    void onEnemy();
    void onSelectKit(int id);
    void close();
    void onBack();
    void refreshView();
    void refreshAvatar();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void markSide(const std::string& side, bool chosen);
    void dressSide(const std::string& side, int kit);

    ChooseKitViewType _type = ChooseKitViewType::NEXT_MATCH_LEAGUE;
    Handle<SimpleVList> _list;
    bool _chooseFriend = true;
    int _myKit = 0;
    bool _leaving = false;
};

}  // namespace brv
