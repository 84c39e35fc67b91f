#pragma once
// The word that rates a rewarded bull's-eye shot, and the award kick's "perfect", burst over the
// kick scene: a flash and a widening ring, sparks thrown out, and the word in heavy capitals
// that springs in, holds and fades. The three tiers grow in flourish: the middle one adds
// turning rays of light, the top one gold glints and a shine across the word.
//
// The effect is an object named after the rating ("GreatEffect") at the world origin; it runs
// on game time, so a paused kick holds it, and it goes after kLifeSeconds. Without a UI toolkit
// (headless runs) the object is made all the same and shows nothing.

#include <array>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class RateEffect : public Component {
public:
    static constexpr const char* kTemplate = "ui/kick/RateEffect";
    static constexpr float kLifeSeconds = 2.5f;  // game seconds from creation to destruction

    struct Look {
        std::string_view name;  // the effect's object name
        const char* textKey;    // the word, from the language table
        int tier;               // 0 plain, 1 with rays, 2 with rays, glints and shine
        glm::vec4 color;
    };
    // The seven ratings from the lowest, then the award kick's.
    static constexpr std::array<Look, 8> kLooks{{
        {"GreatEffect", "rateGreat", 0, {0.180f, 0.835f, 0.451f, 1.0f}},
        {"GeniusEffect", "rateGenius", 0, {0.208f, 0.784f, 1.0f, 1.0f}},
        {"AmazingEffect", "rateAmazing", 0, {0.710f, 0.482f, 1.0f, 1.0f}},
        {"CrazyEffect", "rateCrazy", 1, {1.0f, 0.353f, 0.373f, 1.0f}},
        {"FantasticEffect", "rateFantastic", 1, {1.0f, 0.541f, 0.239f, 1.0f}},
        {"EpicEffect", "rateEpic", 2, {1.0f, 0.773f, 0.192f, 1.0f}},
        {"WorldballEffect", "rateWorldball", 2, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"PerfectEffect", "ratePerfect", 2, {1.0f, 0.773f, 0.192f, 1.0f}},
    }};

    // The look of an effect name; null for a name that is none of them.
    static const Look* lookOf(std::string_view name);
    // The effect of that name; null, with a logged error, for an unknown name.
    static GameObject* show(std::string_view name);

    const Look& look() const { return *_look; }
    // Game seconds since the effect was made.
    float age() const;

protected:
    void update() override;

private:
    void build();

    const Look* _look = &kLooks[0];
    double _bornAt = 0.0;
    Handle<GameObject> _ui;
};

}  // namespace brv
