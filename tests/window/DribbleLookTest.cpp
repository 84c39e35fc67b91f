// The dribbling challenge in a real window, played with the mouse: the run, its stop on the
// timing slider over the player, the fill growing under a held button into the gold zone that
// turns green, the run past the defender, and the won dribble. Each step is saved for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include "KickScreenPoints.hpp"
#include "KickWindow.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/dribble/DribblingAI.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv {
namespace {

bool gold(QColor c) {
    return c.red() > 200 && c.green() > 150 && c.green() < 215 && c.blue() < 110;
}
bool green(QColor c) { return c.green() > 170 && c.red() < 110 && c.blue() > 80 && c.blue() < 150; }

// Pixels of a colour in a band of the window's height (0 top .. 1 bottom).
int countIn(const QImage& image, bool (*is)(QColor), float top, float bottom) {
    int n = 0;
    for (int y = int(top * image.height()); y < int(bottom * image.height()); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += is(image.pixelColor(x, y));
    return n;
}

struct DribbleWindow : KickWindow {
    std::unique_ptr<UiDriver> driver;

    explicit DribbleWindow(int level) : KickWindow(QSize(360, 640)) {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(level);
        Random::seed(5);
        KickSceneBuilder::build(engine);
        driver = std::make_unique<UiDriver>(host, BRV_SCREENSHOT_DIR);
        driver->frames(30);
    }
    GameSession& session() { return *GameSession::instance; }
    DSlider* slider() { return engine.findObjectOfType<DSlider>(); }
    bool over() { return session().isWin() || session().isLose(); }
    bool framesUntilSlider() {
        for (int i = 0; i < 600 && !slider() && !over(); ++i) driver->frames(1);
        return slider() != nullptr;
    }
    QImage grab() { return host.window().view().grabWindow(); }
    // Where the slider's panel shows, as a share of the window's height from the top.
    float panelBand() {
        const glm::vec3 at = GameSession::instance->teamMates.front()->transform().position();
        const glm::vec2 p = test::onKickScreen(engine, at);
        return 1.0f - (p.y / float(engine.input().screenHeight()) + DSlider::kAbove);
    }
};

TEST(DribbleLook, TheRunStopsOnTheSliderAndATimedReleaseBeatsTheDefender) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    DribbleWindow w(15);
    w.driver->screenshot("dribble_run");
    ASSERT_TRUE(w.framesUntilSlider());
    EXPECT_TRUE(w.driver->waitFor("KickUI/DSlider/Panel/slider", 1.0f));
    w.driver->frames(8);
    w.driver->screenshot("dribble_slider");
    const float band = w.panelBand();
    ASSERT_GT(band, 0.1f);
    ASSERT_LT(band, 0.95f);
    EXPECT_GT(countIn(w.grab(), gold, band - 0.06f, band + 0.06f), 20)
        << "the gold zone shows above the player";

    DSlider* s = w.slider();
    const glm::vec2 finger{360.0f, 200.0f};
    w.driver->hold(finger, finger, 1);
    bool shotFill = false;
    for (int i = 0; i < 240 && w.slider() == s && !s->isSucess(s->barValue()); ++i) {
        if (!shotFill && s->barValue() > 0.2f) {
            w.driver->screenshot("dribble_slider_fill");
            shotFill = true;
        }
        w.driver->frames(1);
    }
    ASSERT_EQ(w.slider(), s);
    ASSERT_TRUE(s->isSucess(s->barValue())) << "the fill came into the zone";
    w.driver->screenshot("dribble_slider_zone");
    EXPECT_GT(countIn(w.grab(), green, band - 0.06f, band + 0.06f), 20)
        << "the zone turns green with the fill inside";
    w.driver->letGo(finger);
    EXPECT_FALSE(w.session().isLose()) << "a release in the zone beats him";
    w.driver->frames(24);
    w.driver->screenshot("dribble_beaten");

    // The rest of the run, each slider let go in its zone.
    for (int n = 0; n < 6 && !w.over(); ++n) {
        if (!w.framesUntilSlider()) break;
        DSlider* next = w.slider();
        w.driver->hold(finger, finger, 1);
        for (int i = 0; i < 240 && w.slider() == next && !next->isSucess(next->barValue()); ++i)
            w.driver->frames(1);
        w.driver->letGo(finger);
    }
    ASSERT_TRUE(w.session().isWin());
    EXPECT_TRUE(w.driver->waitFor("KickUI/dribbleBanner/panel/title", 2.0f));
    w.driver->frames(30);
    w.driver->screenshot("dribble_won");
}

TEST(DribbleLook, TheLessonsSliderShowsItsHint) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    DribbleWindow w(5);
    ASSERT_TRUE(w.framesUntilSlider());
    EXPECT_TRUE(w.driver->waitFor("KickUI/DSlider/Panel/tuto/text", 1.0f));
    w.driver->frames(10);
    w.driver->screenshot("dribble_lesson");
    DSlider* s = w.slider();
    const glm::vec2 finger{360.0f, 200.0f};
    w.driver->hold(finger, finger, 1);
    for (int i = 0; i < 400 && w.slider() == s && !s->isSucess(s->barValue()); ++i)
        w.driver->frames(1);
    w.driver->frames(6);
    w.driver->screenshot("dribble_lesson_release");
    w.driver->letGo(finger);
    for (int i = 0; i < 300 && !w.over(); ++i) w.driver->frames(1);
    EXPECT_TRUE(w.session().isWin());
}

}  // namespace
}  // namespace brv
