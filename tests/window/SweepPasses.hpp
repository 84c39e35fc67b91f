#pragma once
// The languages and window shapes a sweep of screens goes through, and the shooting of one shown
// screen: saved as <prefix>_<lang>_<shape>_<name>.png and looked at by ScreenFindings, every
// fault a failure naming it, the elided texts and the screens still moving listed in
// <prefix>_<lang>_<shape>_notes.txt for a person to judge.
//
// BRV_SWEEP chooses the passes: "all" for every language on every shape, or a list such as
// "it:34,pt:916,en" (a language alone means every shape); each sweep has a short default.
// BRV_SWEEP_SHEETS=1 also puts each pass's pictures on contact sheets of twelve,
// <prefix>_<lang>_<shape>_sheet<n>.png, to look at many screens at once.

#include <QQuickItem>
#include <QSize>
#include <fstream>
#include <string>
#include <vector>

#include "WindowShapes.hpp"

namespace brv::test {

// Wide (3:4), a phone (9:16) and tall (9:21), all 960 points high.
inline constexpr WindowShape kSweepShapes[] = {
    {"34", {720, 960}}, {"916", {540, 960}}, {"921", {411, 960}}};

struct Pass {
    int lang;
    WindowShape shape;
    std::string name() const;  // "es_34"
};

// The passes BRV_SWEEP asks for, else those of `fallback` (in the same form); an unknown
// language or shape fails the test.
std::vector<Pass> sweepPasses(const std::string& fallback);

// Steps until the screens under `layer` hold still for a few frames, or maxFrames or a few
// seconds pass (false then): show effects run on real time.
bool settleScreen(UiDriver& driver, const QQuickItem& layer, int maxFrames);

// Shoots the shown screens of one pass.
class PassShots {
public:
    PassShots(std::string prefix, const Pass& pass, GameHost& host, UiDriver& driver);
    // Writes the contact sheets when BRV_SWEEP_SHEETS asks for them.
    ~PassShots();
    PassShots(const PassShots&) = delete;
    PassShots& operator=(const PassShots&) = delete;

    // Switches to the pass's language and shape.
    void begin();
    // Saves and inspects what the window shows now as `name`; true when nothing was found.
    bool shoot(const std::string& name);
    void note(const std::string& name, const std::string& what);

private:
    std::string prefix_;
    Pass pass_;
    GameHost& host_;
    UiDriver& driver_;
    std::ofstream notes_;
    std::vector<std::string> shots_;
};

}  // namespace brv::test
