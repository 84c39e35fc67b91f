#pragma once
// The banner "ui/NewRecordView" over the kick scene when a goal of the academy run beats the
// career's best run: it sounds the record fanfare and goes by itself after kShowSeconds. It
// takes no taps, so the run goes on beneath it.

#include "engine/core/Component.hpp"

namespace brv {

class NewRecordView : public Component {
public:
    static constexpr const char* kTemplate = "ui/NewRecordView";
    static constexpr float kShowSeconds = 3.5f;  // game seconds

    // Null (with a logged error) when the template is missing.
    static NewRecordView* create();

protected:
    void start() override;
};

}  // namespace brv
