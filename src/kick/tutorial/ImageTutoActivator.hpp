#pragma once
// Picture lesson 0 once more, on challenge level 21, the first time this device plays it: a
// stored flag remembers it across careers and restarts. Replays never show it.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class ImageTutoActivator : public Component {
public:
    static constexpr int kLevel = 21;
    static constexpr int kPicture = 0;
    std::string tuto0 = "imageTuto0";

protected:
    void start() override;
};

}  // namespace brv
