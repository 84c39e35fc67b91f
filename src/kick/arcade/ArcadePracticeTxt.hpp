#pragma once
// The practice label over the kick scene ("Practice" in the current language), kept only in a
// practice run of the coin kick.

#include "engine/core/Component.hpp"

namespace brv {

class ArcadePracticeTxt : public Component {
protected:
    void start() override;
};

}  // namespace brv
