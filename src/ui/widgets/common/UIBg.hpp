#pragma once
// The game's background behind every screen, kept for the whole run. It is hidden in the kick
// scene, which draws its own world, and shown in every other scene.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class RenderCamera;

class UIBg : public Component {
public:
    static constexpr const char* kTemplate = "ui/UIBg";
    static constexpr const char* kKickScene = "KickScene";

    // Opens the background unless one exists; returns the live one.
    static UIBg* create();
    static UIBg* instance();

    // A camera of its own, when the platform draws the background through one (may stay empty).
    std::unique_ptr<RenderCamera> cam;
    // The full-screen image; the child "bg" when left empty.
    Handle<GameObject> bg;

    void show() { setShown(true); }
    void hide() { setShown(false); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void setShown(bool on);
    void onSceneLoaded(const std::string& scene);
    bool _duplicate = false;
};

}  // namespace brv
