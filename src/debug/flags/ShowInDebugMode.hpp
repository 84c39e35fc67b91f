#pragma once
// Marks an object that exists only for development: it is visible exactly in a debug run (the
// flag automatic play sets) and hidden in normal play. Decided once, when the component is
// created.

#include "engine/core/Component.hpp"

namespace brv {

class ShowInDebugMode : public Component {
public:
    void awake() override;
};

// The same rule for the button that clears the downloaded caches; what it does when pressed
// is bound where the button is built.
class clearCacheBtn : public ShowInDebugMode {};

}  // namespace brv
