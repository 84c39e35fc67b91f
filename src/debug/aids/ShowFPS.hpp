#pragma once
// A frame-rate and memory read-out for developers, drawn as two overlay labels in the upper left
// corner: frames a real second, then the process's resident memory in MB. It hides its object
// when created and works only while something shows that object again.

#include <string>

#include "engine/core/Component.hpp"
#include "framework/ui/diagnostics/OverlayLabels.hpp"

namespace brv {

class ShowFPS : public Component {
public:
    float f_UpdateInterval = 0.5f;  // real seconds between read-outs
    float f_LastInterval = 0.0f;    // real time of the last read-out, seconds since start-up
    int i_Frames = 0;               // frames since then
    float f_Fps = 0.0f;             // the last frame rate
    OverlayTextStyle gs;
    std::string xx = "f0";   // number format of the frame rate
    std::string xx2 = "f1";  // number format of the memory figure

    // The labels of one overlay pass: places in layout points from the top left corner.
    std::vector<OverlayLabel> labels() const;
    // A number in a fixed-point format "f<digits>" ("f1": one digit after the point).
    static std::string format(double value, const std::string& pattern);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    double realNow() const;

    OverlayLabels _labels;
};

}  // namespace brv
