#pragma once
// Draws a figure: its pieces (the ten dressed parts plus hair, hands and boots) follow the
// frame its SimpleAni shows, mirrored when that frame's holder is (x scale below 0). Sits on
// the figure's child "model", next to "body".

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/visual/PoseLibrary.hpp"

namespace brv {

class SimpleAni;
class MeshRenderer;

class FigureRig : public Component {
public:
    // Hair, hands and boots from the figure's look.
    void dressAccessories();
    // The frame on show (none while nothing shows) and whether it is mirrored.
    const SolvedFrame* shownFrame(bool* mirrored = nullptr) const;

    void awake() override;
    void start() override { dressAccessories(); }
    void lateUpdate() override;

private:
    void show(bool visible);
    // A figure made during a frame starts in the next one; it is dressed and posed at the end
    // of its first frame so that it is not missing from the first picture.
    Routine firstPicture();

    Handle<SimpleAni> ani_;
    std::array<Handle<MeshRenderer>, 15> pieces_{};
    bool visible_ = false;                // the builder makes the parts hidden
    const SolvedFrame* posed_ = nullptr;  // the frame the parts stand in now
};

}  // namespace brv
