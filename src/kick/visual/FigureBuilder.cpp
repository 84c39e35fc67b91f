/*
 * Assembles a figure's object tree: a root with its look, an animation branch, a branch of
 * drawable pieces and a ground shadow. The animation branch holds no geometry, just inactive frame
 * objects tagged with an animation and a frame number. FigureRig, on the other branch, reads the
 * tag of the frame on show, fetches the solved pose and moves the pieces. It finds the body and
 * the pieces by name when it awakes, so both are built before the rig is added.
 */
#include "kick/visual/FigureBuilder.hpp"

#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureMeshes.hpp"
#include "kick/visual/FigureRig.hpp"
#include "kick/visual/PoseFrame.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {
namespace {

// index and f must match PoseLibrary's numbering, because FigureRig passes them back to it to find
// the pose. With def.endFacing, the last frame alone gets a child turned as the pelvis is: with 4
// frames, that is f = 3.
void addFrames(GameObject* holder, int index, const AnimationDef& def, AniSnap& snap) {
    for (int f = 0; f < static_cast<int>(def.frames.size()); ++f) {
        GameObject* frame = GameObject::create(std::to_string(f), holder);
        auto* pose = frame->addComponent<PoseFrame>();
        pose->animation = index;
        pose->frame = f;
        const SolvedFrame& solved = PoseLibrary::frame(index, f);
        for (const auto& [name, at] : solved.points)
            GameObject::create(name, frame)->transform().setLocalPosition(at);
        if (def.endFacing && f + 1 == static_cast<int>(def.frames.size())) {
            GameObject* facing = GameObject::create("body", frame);
            facing->transform().setLocalRotation(
                glm::quat_cast(glm::mat3(solved.rig.at(Joint::Pelvis))));
        }
        frame->setActive(false);
        snap.list.emplace_back(frame);
    }
}

void addBody(GameObject* figure) {
    GameObject* body = GameObject::create("body", figure);
    auto* ani = body->addComponent<SimpleAni>();
    const auto& all = PoseLibrary::animations();
    ani->aniList.reserve(all.size());
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        GameObject* holder = GameObject::create(all[i].name, body);
        AniSnap& snap = ani->aniList.emplace_back();
        snap.name = all[i].name;
        snap.interval = all[i].interval;
        addFrames(holder, i, all[i], snap);
    }
}

void addModel(GameObject* figure) {
    GameObject* model = GameObject::create("model", figure);
    for (const auto& piece : FigureMeshes::pieces()) {
        auto* mesh = GameObject::create(piece.name, model)->addComponent<MeshRenderer>();
        mesh->setMesh(piece.mesh);
        mesh->setCastShadows(false);  // the fake shadow stands in
        // Nothing draws until the figure's rig shows a frame: undressed, unposed parts would
        // stand in a heap at the feet for the frames before the figure starts.
        mesh->setEnabled(false);
    }
    model->addComponent<ClothManager>();
    model->addComponent<FigureRig>();
}

}  // namespace

GameObject* FigureBuilder::build(const FigureTraits& traits, GameObject* parent) {
    // Registered ahead of addModel, which refers to the meshes by name; with later figures on the
    // same renderer this returns early.
    FigureMeshes::registerWith(Engine::current().render());
    GameObject* figure = GameObject::create(traits.name, parent);
    auto* look = figure->addComponent<FigureLook>();
    FigureLook::vary(*look, traits.lookSeed);
    look->isFriend = traits.isFriend;
    look->isKeeper = traits.isKeeper;
    addBody(figure);
    addModel(figure);
    auto* shadow = figure->addComponent<SimpleShadow>();
    shadow->size = 0.9f;
    return figure;
}

}  // namespace brv
