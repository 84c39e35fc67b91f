#pragma once
// The full-screen loading overlay "ui/StageLoading", opened just before a scene load; it goes
// with the old scene, or its owner keeps it and updates its text.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiText;

class StageLoading : public Component {
public:
    static constexpr const char* kTemplate = "ui/StageLoading";
    static constexpr double kTopZ = 950.0;

    // Shows msg, or the template's own text when msg is empty.
    static StageLoading* create(const std::string& msg);
    static StageLoading* instance();

    void updateMsg(const std::string& text);

    std::string msg;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Handle<UiText> txt;
};

}  // namespace brv
