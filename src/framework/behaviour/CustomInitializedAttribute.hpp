#pragma once
// Marker for a singleton class (and its subclasses) that Instance must never create on demand:
// the class calls Initialize itself when it wants its instance known. Derive from it to mark.

namespace brv {

struct CustomInitializedAttribute {};

}  // namespace brv
