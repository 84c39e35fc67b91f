/*
 * Builds the low-poly meshes of a figure and lists which joint carries each piece. A mesh is
 * modelled around its joint's origin, so FigureRig can place a piece by copying the joint's
 * position and rotation. The list and the meshes meet by name alone, so a mesh named in the list
 * must also be registered. Left and right pieces share one mesh, and the renderer is given the set
 * on first use.
 */
#include "kick/visual/FigureMeshes.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "kick/visual/MeshBuilder.hpp"

namespace brv {
namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kFeature{0.16f, 0.1f, 0.08f, 1.0f};  // eyes and brows: dark whatever the skin

MeshData head() {
    MeshBuilder b(kWhite);
    b.cylinder({0, -0.02f, 0}, {0, 0.07f, 0}, 0.05f, 6);
    b.sphere({0, 0.12f, 0.005f}, {0.092f, 0.112f, 0.102f}, 8, 5);
    b.box({0, 0.105f, 0.1f}, {0.014f, 0.022f, 0.014f});     // nose
    b.box({-0.095f, 0.115f, 0}, {0.012f, 0.025f, 0.018f});  // ears
    b.box({0.095f, 0.115f, 0}, {0.012f, 0.025f, 0.018f});
    // The colour applies to what is added after it, so the eyes come last and the nose and ears
    // stay white like the skull.
    b.color(kFeature);
    b.box({-0.035f, 0.13f, 0.094f}, {0.013f, 0.01f, 0.008f});
    b.box({0.035f, 0.13f, 0.094f}, {0.013f, 0.01f, 0.008f});
    return b.data();
}

MeshData hair(int style) {
    MeshBuilder b(kWhite);
    switch (style) {
        case 0:  // short crop
            b.sphere({0, 0.16f, -0.01f}, {0.1f, 0.085f, 0.108f}, 8, 4);
            break;
        case 1:  // high fade with a flat top
            b.box({0, 0.2f, -0.005f}, {0.085f, 0.045f, 0.095f});
            break;
        case 2:  // big round curls
            b.sphere({0, 0.17f, -0.02f}, {0.13f, 0.12f, 0.13f}, 8, 5);
            break;
        case 3:  // long, tied back
            b.sphere({0, 0.16f, -0.015f}, {0.1f, 0.085f, 0.11f}, 8, 4);
            b.box({0, 0.09f, -0.12f}, {0.04f, 0.09f, 0.025f});
            break;
        default:
            break;
    }
    return b.data();
}

// Sides of a limb: enough for it to read as round under flat shading.
constexpr int kLimbSides = 7;

MeshData limb(float y0, glm::vec2 h0, float y1, glm::vec2 h1) {
    MeshBuilder b(kWhite);
    b.prism(y0, h0 * 1.12f, y1, h1 * 1.12f, kLimbSides);  // radii that match the boxes' bulk
    return b.data();
}

// Waist to chest, then chest to shoulders: one shirt picture runs from hem to collar over both.
MeshData torso() {
    constexpr float kHem = -0.17f, kChest = 0.2f, kCollar = 0.43f;
    // Share of the picture above the chest: 0.23 / 0.6, about 0.383. The lower box takes rows 1 to
    // 0.383 and the upper one 0.383 to 0; both use the same chest size, so neither picture nor
    // surface breaks at the join.
    constexpr float kChestRow = (kCollar - kChest) / (kCollar - kHem);
    MeshBuilder b(kWhite);
    b.rows(1.0f, kChestRow).taperedBox(kHem, {0.15f, 0.1f}, kChest, {0.185f, 0.115f});
    b.rows(kChestRow, 0.0f).taperedBox(kChest, {0.185f, 0.115f}, kCollar, {0.2f, 0.1f});
    return b.data();
}

MeshData hand(glm::vec3 half) {
    MeshBuilder b(kWhite);
    // Centred half its height down, which puts the wrist joint at the top face: the glove, with
    // half.y 0.066, hangs from 0 to -0.132.
    b.box({0, -half.y, 0.005f}, half);
    return b.data();
}

MeshData boot() {
    MeshBuilder b(kWhite);
    b.taperedBox(-rig::kAnkleHeight, {0.045f, 0.12f}, 0.0f, {0.042f, 0.08f}, {0, 0, 0.05f});
    b.color({0.92f, 0.92f, 0.92f, 1.0f});
    b.box({0, -rig::kAnkleHeight + 0.006f, 0.05f}, {0.047f, 0.007f, 0.122f});  // sole
    return b.data();
}

// A disc fading to nothing at its rim: the fake shadow under figures and the ball.
MeshData shadowDisc() {
    MeshData m;
    const int n = 16;
    m.positions.push_back({0, 0, 0});
    m.colors.push_back({0.02f, 0.05f, 0.02f, 1});
    // Runs to n inclusive: the 17th rim point repeats the first position, so the last triangle can
    // use i + 1 without wrapping.
    for (int i = 0; i <= n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * i / n;
        m.positions.push_back({0.5f * std::cos(a), 0, 0.5f * std::sin(a)});
        m.colors.push_back({0.3f, 0.45f, 0.3f, 1});
    }
    for (auto& p : m.positions) {
        m.normals.push_back({0, 1, 0});
        m.uvs.push_back({p.x + 0.5f, p.z + 0.5f});
    }
    // Vertex 0 is the centre. The order centre, i + 1, i is counter-clockwise seen from above, in
    // line with the upward normals.
    for (uint32_t i = 1; i <= n; ++i) m.indices.insert(m.indices.end(), {0, i + 1, i});
    return m;
}

}  // namespace

const std::array<FigurePiece, 15>& FigureMeshes::pieces() {
    // Order matters: the first kDressedParts entries are the dressed parts, and FigureRig keeps
    // its handles by the same index. The hair and hand meshes are starting values that
    // dressAccessories may replace.
    static const std::array<FigurePiece, 15> all = {{
        {"head", "fig/head", Joint::Head},
        {"body", "fig/torso", Joint::Spine},
        {"upArmLeft", "fig/upArm", Joint::ShoulderL},
        {"downArmLeft", "fig/downArm", Joint::ElbowL},
        {"upArmRight", "fig/upArm", Joint::ShoulderR},
        {"downArmRight", "fig/downArm", Joint::ElbowR},
        {"upLegLeft", "fig/upLeg", Joint::HipL},
        {"downLegLeft", "fig/downLeg", Joint::KneeL},
        {"upLegRight", "fig/upLeg", Joint::HipR},
        {"downLegRight", "fig/downLeg", Joint::KneeR},
        {"hair", "fig/hair0", Joint::Head},
        {"handLeft", "fig/hand", Joint::HandL},
        {"handRight", "fig/hand", Joint::HandR},
        {"bootLeft", "fig/boot", Joint::FootL},
        {"bootRight", "fig/boot", Joint::FootR},
    }};
    return all;
}

std::string FigureMeshes::hairMesh(int style) { return "fig/hair" + std::to_string(style); }

void FigureMeshes::registerWith(RenderBackend& render) {
    if (!render.firstUse("figures")) return;
    render.registerMesh("fig/head", head());
    // Four hair meshes serve five styles, so "fig/hair4" is not registered; a caller must check
    // for the shaved style before using a name from hairMesh.
    for (int s = 0; s < kHairStyles - 1; ++s) render.registerMesh(hairMesh(s), hair(s));
    render.registerMesh("fig/torso", torso());
    render.registerMesh("fig/upArm", limb(0.05f, {0.058f, 0.058f}, -0.2f, {0.05f, 0.048f}));
    render.registerMesh("fig/downArm",
                        limb(0.06f, {0.042f, 0.042f}, -rig::kForearm, {0.031f, 0.031f}));
    render.registerMesh("fig/hand", hand({0.026f, 0.05f, 0.036f}));
    render.registerMesh(kGlove, hand({0.038f, 0.066f, 0.052f}));
    render.registerMesh("fig/upLeg", limb(0.1f, {0.1f, 0.095f}, -0.24f, {0.08f, 0.08f}));
    render.registerMesh("fig/downLeg", limb(0.2f, {0.06f, 0.062f}, -rig::kShin, {0.04f, 0.043f}));
    render.registerMesh("fig/boot", boot());
    render.registerMesh(kShadowDisc, shadowDisc());
}

}  // namespace brv
