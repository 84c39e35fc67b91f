#pragma once
// A row of the local achievements screen: the picture on a disc, lit once unlocked; the name
// and what it asks for; a counted achievement's progress as a bar with its count.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class LocalAchievementRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/gameservices/LocalAchievementRender";

    void refreshView() override;

protected:
    void awake() override;
};

}  // namespace brv
