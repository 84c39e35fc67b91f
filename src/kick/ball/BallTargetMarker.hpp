#pragma once
// A floating arrow over a figure, pointing down at him: the teammate who should take the shot,
// or who should receive the pass. It grows in over 1 s, keeps above the figure facing the
// camera, and once its hide condition holds shrinks away in 0.5 s and goes; it goes at once
// when the figure does. The kinds differ in height, facing and when they hide.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BallTargetMarker : public Component {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    Handle<GameObject> targetTrans;  // the figure followed

    bool hiding() const { return _end; }
    void start() override;
    void update() override;

protected:
    // Metres above the figure.
    virtual float height() const = 0;
    // The horizontal direction the arrow's face turns to, from the camera.
    virtual glm::vec3 facing(glm::vec3 cameraPos, glm::vec3 cameraForward) const = 0;
    // By default: once the attempt is decided.
    virtual bool shouldHide() const;

    // A marker of kind T over the figure.
    template <class T>
    static T* attach(GameObject& figure) {
        GameObject* marker = build(figure.name() + "Target");
        T* t = marker->addComponent<T>();
        t->targetTrans = &figure;
        return t;
    }

private:
    bool _end = false;

    static GameObject* build(const std::string& name);
    void place();
};

}  // namespace brv
