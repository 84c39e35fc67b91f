/*
 * Makes the pieces follow whichever animation frame is on show. On waking, the rig collects
 * handles to the pieces and the animation. Each late update then asks for the shown frame's solved
 * pose, hides the pieces if there is none, and otherwise copies joint transforms onto them when
 * the frame has changed. Dressing is separate from posing: it runs at start, and also at the end
 * of the first frame if nothing has been posed by then.
 */
#include "kick/visual/FigureRig.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureLook.hpp"
#include "kick/visual/FigureMeshes.hpp"
#include "kick/visual/PoseFrame.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void FigureRig::awake() {
    const auto& all = FigureMeshes::pieces();
    for (size_t i = 0; i < all.size(); ++i)
        if (GameObject* o = gameObject().childByName(all[i].name))
            pieces_[i] = o->getComponent<MeshRenderer>();
    if (GameObject* figure = gameObject().parent())
        if (GameObject* body = figure->childByName("body")) ani_ = body->getComponent<SimpleAni>();
    startRoutine(firstPicture());
}

Routine FigureRig::firstPicture() {
    co_await endOfFrame();
    if (posed_) co_return;
    // Clothes come first because dressAccessories edits the head's material as it finds it,
    // whereas hair, hands and boots get new ones.
    if (auto* clothes = gameObject().getComponent<ClothManager>()) clothes->refreshView();
    dressAccessories();
    lateUpdate();
}

void FigureRig::dressAccessories() {
    const FigureLook* look = gameObject().getComponentInParent<FigureLook>();
    if (!look) return;
    auto paint = [&](const char* name, glm::vec4 color, float roughness = 0.85f) {
        GameObject* o = gameObject().childByName(name);
        auto* mesh = o ? o->getComponent<MeshRenderer>() : nullptr;
        if (!mesh) return;
        Material m;
        m.color = color;
        m.roughness = roughness;
        m.vertexColors = true;
        mesh->setMaterial(m);
    };
    if (GameObject* hair = gameObject().childByName("hair")) {
        bool bald = look->hairStyle >= FigureMeshes::kHairStyles - 1;
        // Baldness switches off the object, not the renderer: show() enables the renderers of the
        // pieces, hair included, and would bring it back.
        hair->setActive(!bald);
        if (auto* mesh = hair->getComponent<MeshRenderer>(); mesh && !bald)
            mesh->setMesh(FigureMeshes::hairMesh(look->hairStyle));
        paint("hair", look->hair);
    }
    for (const char* hand : {"handLeft", "handRight"}) {
        if (look->isKeeper)
            if (GameObject* o = gameObject().childByName(hand))
                if (auto* mesh = o->getComponent<MeshRenderer>())
                    mesh->setMesh(FigureMeshes::kGlove);
        paint(hand, look->isKeeper ? look->gloves : look->skin);
    }
    paint("bootLeft", look->boots, 0.4f);
    paint("bootRight", look->boots, 0.4f);
    // The head carries dark eyes in its vertex colours, so it draws with them.
    if (GameObject* head = gameObject().childByName("head"))
        if (auto* mesh = head->getComponent<MeshRenderer>()) {
            Material m = mesh->material();
            m.vertexColors = true;
            mesh->setMaterial(m);
        }
}

// Returns null, with *mirrored left untouched, when there is no current frame or pose tag, the
// frame is inactive in the hierarchy, or its animation is marked hidden. An animation index
// outside the library throws from at().
const SolvedFrame* FigureRig::shownFrame(bool* mirrored) const {
    SimpleAni* ani = ani_.get();
    GameObject* frame = ani ? ani->getCurrentAniObj() : nullptr;
    auto* pose = frame ? frame->getComponent<PoseFrame>() : nullptr;
    if (!pose || !frame->activeInHierarchy()) return nullptr;
    const auto& def = PoseLibrary::animations().at(static_cast<size_t>(pose->animation));
    if (def.hidden) return nullptr;
    bool mirror = frame->transform().lossyScale().x < 0;
    if (mirrored) *mirrored = mirror;
    return &PoseLibrary::frame(pose->animation, pose->frame, mirror);
}

void FigureRig::show(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    for (auto& p : pieces_)
        if (MeshRenderer* m = p.get()) m->setEnabled(visible);
}

// Frames are compared by address, which relies on PoseLibrary returning the same object for the
// same frame and another for its mirror image. posed_ is kept while hidden, so a frame that comes
// back finds the parts already in place.
void FigureRig::lateUpdate() {
    const SolvedFrame* f = shownFrame();
    show(f != nullptr);
    // A frame shows for several logic frames; the parts move only when it changes.
    if (!f || f == posed_) return;
    posed_ = f;
    const auto& all = FigureMeshes::pieces();
    for (size_t i = 0; i < all.size(); ++i) {
        MeshRenderer* m = pieces_[i].get();
        if (!m) continue;
        // Column 3 holds the joint's position and the upper 3x3 its rotation; the quaternion is
        // right only if that part has no scale or reflection.
        const glm::mat4& j = f->rig.at(all[i].joint);
        Transform& t = m->transform();
        t.setLocalPosition(glm::vec3(j[3]));
        t.setLocalRotation(glm::quat_cast(glm::mat3(j)));
    }
}

}  // namespace brv
