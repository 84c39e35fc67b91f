#pragma once
// The icon of a shoe effect that has just acted, shown over a figure of the scene.
// TODO: the icon and its rise and fade; for now the effect acts without it.

namespace brv {

class Transform;

class BuffEffectHint {
public:
    static void create(Transform& /*over*/, int /*buffType*/) {}
};

}  // namespace brv
