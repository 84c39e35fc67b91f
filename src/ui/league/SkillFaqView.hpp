#pragma once
// The help page about skills "ui/league/SkillFaqView", over the screen that opened it: what
// each skill does, where points come from and how shoes add to a skill.

#include "engine/core/Component.hpp"

namespace brv {

class SkillFaqView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/SkillFaqView";

    static SkillFaqView* create();
    void close();

protected:
    void awake() override;
    void start() override;

private:
    bool _closing = false;
};

}  // namespace brv
