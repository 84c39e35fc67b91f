#pragma once
// Something that keeps its object's placement node at hand.

namespace brv {

class Transform;

class ICachedTransform {
public:
    virtual ~ICachedTransform() = default;
    virtual Transform& CachedTransform() = 0;
};

}  // namespace brv
