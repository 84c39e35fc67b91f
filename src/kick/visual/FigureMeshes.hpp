#pragma once
// The low-poly pieces of a figure, each modelled in the frame of the joint that carries it,
// registered with the renderer once. The ten dressed parts carry the kit; hair, hands and
// boots are the wearer's own.

#include <array>
#include <string>

#include "engine/render/RenderBackend.hpp"
#include "kick/visual/Rig.hpp"

namespace brv {

struct FigurePiece {
    const char* name;  // child object name; the first ten are the dressed parts
    const char* mesh;
    Joint joint;
};

class FigureMeshes {
public:
    static constexpr int kHairStyles = 5;  // the last one is a shaved head: no hair mesh
    static constexpr int kDressedParts = 10;
    static const std::array<FigurePiece, 15>& pieces();
    static std::string hairMesh(int style);
    static constexpr const char* kGlove = "fig/glove";
    static constexpr const char* kShadowDisc = "fig/shadow";

    // Registers every piece with the renderer; again only when the renderer changes.
    static void registerWith(RenderBackend& render);
};

}  // namespace brv
