// Every screen of the career road (bench/screens/ScreenCatalog.cpp) opened in the game's own
// window, in a language on a window of a shape (SweepPasses.hpp), on a career whose player has a
// long name. Each is saved as sweep_<lang>_<shape>_<screen>.png and looked at by ScreenFindings:
// every fault is a failure naming the screen, language, shape and item. Elided texts, and screens
// still moving when shot, are listed in sweep_<lang>_<shape>_notes.txt for a person to judge.
//
// A run sweeps Spanish at 3:4 and Chinese at 9:21, the longest words on the shortest screen and
// the other script on the tallest; BRV_SWEEP chooses others.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CareerWindowFixture.hpp"
#include "SweepPasses.hpp"
#include "WindowShapes.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "platform/ui/QtUiBackend.hpp"
#include "screens/ScreenCatalog.hpp"

namespace brv {
namespace {

// A name that has to shrink or elide wherever it shows.
constexpr const char* kPlayer = "Maximiliano de la Cruz Fernández";

constexpr const char* kDefaultSweep = "es:34,cn:921";

// The offers that run out and close after a second and a half of game time get fewer frames to
// settle, however fast the machine steps them.
const std::set<std::string> kRunningOut = {"RewindView", "RewindByAdsView"};
constexpr int kRunningOutFrames = 60;

constexpr int kCloseRounds = 2;
constexpr int kCloseFrames = 30;

// Screens that do not open on the sweep's career, with where they are looked at instead.
const std::set<std::string> kClosedHere = {
    "ConnectGPlayView",  // only while the game services are signed out: OverlaySweepTest
};

// The file names of the catalog's screens: a template's name, numbered when it comes again.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    std::map<std::string, int> seen;
    for (const bench::ScreenEntry& screen : bench::screenCatalog()) {
        std::string name = screen.templatePath.substr(screen.templatePath.rfind('/') + 1);
        const int count = ++seen[name];
        names.push_back(count == 1 ? name : name + "_" + std::to_string(count));
    }
    return names;
}

class ScreenSweepTest : public test::CareerWindowFixture {
protected:
    bool anyScreenOpen() const {
        for (const auto& root : engine->roots())
            if (!base_.count(root.get())) return true;
        return false;
    }

    // Destroys every screen the sweep opened, and those that a screen leads on to a moment
    // later (the hub, after an offer that has nothing to offer).
    void closeScreens() {
        for (int round = 0; round < kCloseRounds; ++round) {
            for (const auto& root : engine->roots())
                if (!base_.count(root.get())) engine->destroy(root.get());
            driver->frames(kCloseFrames);
        }
    }

    void sweep(test::PassShots& shots) {
        shots.begin();
        const std::vector<std::string> names = screenNames();
        const auto& catalog = bench::screenCatalog();
        for (size_t i = 0; i < catalog.size(); ++i) {
            SCOPED_TRACE(names[i]);
            if (!catalog[i].open()) {
                if (!kClosedHere.count(names[i])) ADD_FAILURE() << names[i] << " did not open";
                closeScreens();
                continue;
            }
            const int maxFrames =
                kRunningOut.count(names[i]) ? kRunningOutFrames : std::numeric_limits<int>::max();
            if (!test::settleScreen(*driver, *host->ui().uiLayer(), maxFrames))
                shots.note(names[i], "still moving when shot");
            if (!anyScreenOpen()) {
                ADD_FAILURE() << names[i] << " closed itself before it could be seen";
                continue;
            }
            shots.shoot(names[i]);
            closeScreens();
        }
    }

    std::set<const GameObject*> base_;  // the roots that stand before any screen opens
};

TEST_F(ScreenSweepTest, EveryScreenShowsWholeInItsLanguageOnWideAndTallWindows) {
    const std::vector<test::Pass> passes = test::sweepPasses(kDefaultSweep);
    ASSERT_NO_FATAL_FAILURE(openCareer(kPlayer));
    openWindow(test::kPhoneShape, "brv-sweep-window-settings.json", LM::kDefaultLang, false);
    for (const auto& root : engine->roots()) base_.insert(root.get());
    for (const test::Pass& pass : passes) {
        SCOPED_TRACE(pass.name());
        test::PassShots shots("sweep", pass, *host, *driver);
        sweep(shots);
    }
}

}  // namespace
}  // namespace brv
