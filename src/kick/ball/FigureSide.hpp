#pragma once
// What the ball asks of a figure it bumps into: which side he plays for. The figures' body
// component implements it; the ball finds it on the collider's object or one of its parents,
// and treats a body without it as no one's.

namespace brv {

class GameObject;

class FigureSide {
public:
    virtual ~FigureSide() = default;
    // True for the user's side.
    virtual bool isFriend() const = 0;

    // The nearest implementation on the object or its parents, or null.
    static FigureSide* of(const GameObject& object);
};

}  // namespace brv
