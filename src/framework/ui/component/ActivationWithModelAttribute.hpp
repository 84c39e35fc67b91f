#pragma once
// Marks a model component class (and its subclasses) whose object is shown only while it holds
// a model. Derive from it to mark.

namespace brv {

struct ActivationWithModelAttribute {};

}  // namespace brv
