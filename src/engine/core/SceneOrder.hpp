#pragma once
// The order in which a walk of the scene meets components: roots in order, each object's
// components before its children, children depth first. Lookups that keep their own lists (to
// avoid walking the scene) use it to answer in the same order as a walk would.

namespace brv {

class Component;

// Whether a walk of the scene meets a before b; both belong to objects of the same engine.
bool comesFirstInScene(const Component& a, const Component& b);

}  // namespace brv
