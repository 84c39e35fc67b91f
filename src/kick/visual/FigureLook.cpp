/*
 * Turns a seed into a repeatable skin tone, hair style, hair colour and boot colour by hashing it
 * once and taking each choice from different bits of the result. Side, keeper flag and gloves are
 * left as they were.
 */
#include "kick/visual/FigureLook.hpp"

#include <array>

#include "kick/visual/FigureMeshes.hpp"

namespace brv {

void FigureLook::vary(FigureLook& look, unsigned seed) {
    static const std::array<glm::vec4, 6> skins = {{{0.96f, 0.8f, 0.68f, 1},
                                                    {0.9f, 0.7f, 0.55f, 1},
                                                    {0.78f, 0.57f, 0.42f, 1},
                                                    {0.6f, 0.42f, 0.3f, 1},
                                                    {0.45f, 0.3f, 0.2f, 1},
                                                    {0.32f, 0.21f, 0.14f, 1}}};
    static const std::array<glm::vec4, 5> hairs = {{{0.08f, 0.06f, 0.05f, 1},
                                                    {0.25f, 0.15f, 0.08f, 1},
                                                    {0.5f, 0.32f, 0.16f, 1},
                                                    {0.85f, 0.7f, 0.4f, 1},
                                                    {0.6f, 0.25f, 0.1f, 1}}};
    static const std::array<glm::vec4, 5> boots = {{{0.08f, 0.08f, 0.09f, 1},
                                                    {0.95f, 0.95f, 0.95f, 1},
                                                    {1.0f, 0.45f, 0.1f, 1},
                                                    {0.15f, 0.75f, 0.95f, 1},
                                                    {0.9f, 0.9f, 0.2f, 1}}};
    // The unsigned product wraps on overflow, which is well defined. Seed 1 gives h = 2654435761:
    // h >> 3 leaves 0 modulo 6, so skins[0]; the other shifts give style 4, hairs[1] and boots[1].
    unsigned h = seed * 2654435761u;
    look.skin = skins[(h >> 3) % skins.size()];
    look.hairStyle = static_cast<int>((h >> 7) % FigureMeshes::kHairStyles);
    look.hair = hairs[(h >> 11) % hairs.size()];
    // For style 2, the one colour with red above 0.7, hairs[3], gives way to the darkest; hairs[4]
    // at 0.6 passes.
    if (look.hairStyle == 2 && look.hair.r > 0.7f) look.hair = hairs[0];
    look.boots = boots[(h >> 15) % boots.size()];
}

}  // namespace brv
