// The figure watch of the automatic kick player: a figure held in a passing state past its
// budget of play, or with its feet kept in the ground, is a fault; the same time with the kick
// not in play, a passing dip of a landing, or a state that lasts as long as play asks are not.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "debug/autoplay/KickFigureWatch.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/FigureScene.hpp"
#include "kick/figure/KickFigure.hpp"

namespace brv::test {
namespace {

// Stand-ins under a passing state's name and a lasting one's: the watch knows states by
// their class names only.
class SlideTacleAI : public BaseAI {};
class EnemeyPlayerAI : public BaseAI {};

struct WatchCase {
    const char* name;
    bool passing;    // the figure's state is a passing one
    bool inPlay;     // the shot is in play
    float seconds;   // how long he stays so
    float depth;     // metres his feet are held below the ground
    int sunkFrames;  // for this many frames
    bool fault;
};

class KickFigureWatchTest : public FigureScene, public testing::WithParamInterface<WatchCase> {};

TEST_P(KickFigureWatchTest, FaultsOnlyWhatStaysWrong) {
    const WatchCase& c = GetParam();
    GameObject* figure = KickFigure::player({"defender", false, false, 1});
    if (c.passing)
        figure->addComponent<SlideTacleAI>();
    else
        figure->addComponent<EnemeyPlayerAI>();
    if (auto* body = figure->getComponent<Rigidbody>()) body->setIsKinematic(true);
    session->shooted = c.inPlay;

    KickFigureWatch watch;
    watch.begin();
    const int frames = static_cast<int>(c.seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
        const float y = i >= 10 && i < 10 + c.sunkFrames ? -c.depth : 0.0f;
        figure->transform().setPosition({0.0f, y, 20.0f});
        engine.step();
        watch.observe(engine);
    }
    EXPECT_EQ(watch.fault().has_value(), c.fault) << c.name << ": " << watch.fault().value_or("");
    EXPECT_TRUE(watch.finite());
    EXPECT_TRUE(watch.entered().count(c.passing ? "SlideTacleAI" : "EnemeyPlayerAI"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KickFigureWatchTest,
    testing::Values(WatchCase{"slide past its budget", true, true, 6.0f, 0.0f, 0, true},
                    WatchCase{"slide within its budget", true, true, 4.0f, 0.0f, 0, false},
                    WatchCase{"slide frozen by a pause", true, false, 8.0f, 0.0f, 0, false},
                    WatchCase{"main state at length", false, true, 8.0f, 0.0f, 0, false},
                    WatchCase{"feet kept in the ground", false, true, 1.0f, 0.1f, 20, true},
                    WatchCase{"a landing's dip", false, true, 1.0f, 0.1f, 2, false},
                    WatchCase{"a scrape of the turf", false, true, 1.0f, 0.03f, 40, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace brv::test
