// The manual-spin hint drawn in a real window: while the push acts, its ring and arrow show in
// the aids' cyan around the flying ball; once the push stops they are gone.
#include <gtest/gtest.h>

#include <QImage>

#include "KickWindow.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/shot/BallManuSpinControler.hpp"

namespace brv {
namespace {

// The hint's colour, brighter and greener-blue than the evening sky behind the stands.
bool hintCyan(QColor c) { return c.blue() > 200 && c.green() > 170 && c.red() < 110; }

int cyanPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += hintCyan(image.pixelColor(x, y));
    return n;
}

TEST(ManuSpinLook, TheHintShowsAroundTheBallOnlyWhileThePushActs) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickWindow window;
    GameObject* ball = window.pitchWithBall({0, 2.5f, 30});
    auto* spin = ball->addComponent<BallManuSpinControler>();
    window.look({0, 4.5f, 23}, {0, 2.0f, 30});
    window.frames(2);
    GameSession::instance->shooted = true;
    ball->getComponent<Rigidbody>()->setVelocity({0, 3, 2});

    for (int i = 0; i < 30 && !spin->isWorking(); ++i) window.frames(1);
    ASSERT_TRUE(spin->isWorking());
    window.frames(3);
    const int withHint = cyanPixels(window.stepAndSave(
        "manual_spin_hint", [] { return true; }, 1));

    ball->getComponent<Ball>()->grounded = true;
    const QImage gone = window.stepAndSave(
        "manual_spin_hint_gone", [&] { return !spin->hint()->activeSelf(); }, 10);
    EXPECT_GT(withHint, cyanPixels(gone) + 40) << "the ring and the arrow around the ball";
}

}  // namespace
}  // namespace brv
