#pragma once
// Adds the kick input and its aids to the kick scene: the drag object "DragBallDirection" with
// its power line, arrow head, super-power glow and aiming line, and the scene's controls
// "ui/kick/KickUI" (edge warnings, the cancel hint and lesson, the distance label, the four
// result banners, the goal confetti, the cheering crowd, the wind, and in challenge mode the page's
// progress and lives) under a KickSceneUI root. Without a UI toolkit (a headless run) the controls
// are left out and the input works all the same.

namespace brv {

class GameObject;

class KickSceneAids {
public:
    static constexpr const char* kUiTemplate = "ui/kick/KickUI";

    // The drag object; ball and door are the scene's.
    static GameObject* build(GameObject* root, GameObject* ball, GameObject* door);

private:
    static GameObject* buildUi();
};

}  // namespace brv
