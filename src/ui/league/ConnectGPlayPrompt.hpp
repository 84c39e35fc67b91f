#pragma once
// What both sign-in prompts show: the picture of this device's game services under
// "Panel/platform" (one of googlePlayIcon and gameCenterIcon).

namespace brv {

class GameObject;

class ConnectGPlayPrompt {
public:
    static void showPlatform(const GameObject& prompt);
};

}  // namespace brv
