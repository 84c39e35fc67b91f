#pragma once
// The replays saved in the loaded career's slot, "ui/replay/ReplayView": one row per file with
// its date and teams, a count of used and available slots, and buttons to play them all, buy
// more slots and open the online gallery. Playing hands the replays to ReplayAllControler; the
// screen stays across the loads, hidden in the kick scene, and shows again with the career
// scene. Closing it returns to the career hub.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "replay/file/ReplaySimpleData.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;
class UiText;

class ReplayView : public Component {
public:
    static constexpr const char* kTemplate = "ui/replay/ReplayView";
    static constexpr float kFadeIn = 0.5f;        // s, on every scene load and for the note
    static constexpr float kRowHideStep = 0.08f;  // s of closing per row effect
    static constexpr float kMinHide = 0.6f;       // s
    static constexpr float kMaxHide = 1.0f;       // s

    static ReplayView* instance() { return instance_.get(); }
    bool autoShowAddView = false;
    int num = 0;  // the slot's replay files, as the counter shows

    // Null when no career is loaded.
    static ReplayView* create(bool autoShowAddView);

    void onClose();
    void playAll();
    void playSingle(const std::string& name);
    void addMoreSlots();
    void onCloud();
    void refreshView();
    void refreshReplayNum();
    void hide();
    // Seconds the closing takes: by the number of row effects, within 0.6 .. 1.
    float hideDuration() const;
    static float hideDurationFor(int rowEffects);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline InstanceSlot<ReplayView> instance_;
    void onSceneLoaded(const std::string& scene);
    void fadeIn(GameObject* object);
    void leaveThen(void (*next)());
    static int slot();

    SimpleVList* _list = nullptr;
    bool _leaving = false;
};

}  // namespace brv
