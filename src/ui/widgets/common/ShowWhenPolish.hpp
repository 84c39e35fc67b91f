#pragma once
// Content for one market. Without the flag its object shows only on devices not set to Polish;
// with it, only on Polish devices or while the debug flag is set.

#include "engine/core/Component.hpp"

namespace brv {

class ShowWhenPolish : public Component {
public:
    static constexpr const char* kPolish = "Polish";
    bool needShowWHenPolish = false;

protected:
    void start() override;
};

}  // namespace brv
