// A corner played by the automatic kick player in a real window: the cross to the teammate who
// counts, his jump to it and the header the user plays from it. Pictures of the moments are
// saved for the eye, every few frames from the cross until the attempt is decided.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <string>

#include "KickWindow.hpp"
#include "debug/autoplay/KickPlayCase.hpp"
#include "debug/autoplay/KickTestPlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {
namespace {

constexpr int kEveryFrames = 6;  // between saved pictures, at 60 frames a second
constexpr int kMaxPictures = 48;

TEST(CornerHeaderLook, TheCrossTheJumpAndTheHeader) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const KickPlayCase corner =
        KickPlayCase::atDifficulty(KickType::CORNOR, KickAimPolicy::Aimed, KickDifficulty::Low);
    // The first seeds whose cross a teammate heads; the pictures are of the first one.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        KickWindow w(QSize(360, 640));
        KickTestPlayer player({corner});
        bool headed = false;
        int frame = 0, saved = 0;
        player.afterStep = [&](Engine&) {
            QCoreApplication::processEvents();
            const GameSession* s = GameSession::instance;
            if (!s) return;
            headed = headed || s->usingHead;
            // From the cross on: the ball is in play once it has been struck.
            if (!s->shooted || saved >= kMaxPictures || ++frame % kEveryFrames != 0) return;
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
            const QImage image = w.host.window().view().grabWindow();
            image.save(QString(BRV_SCREENSHOT_DIR) +
                       QString("/corner_header_%1.png").arg(saved++, 2, 10, QChar('0')));
        };
        const KickAttemptOutcome out = player.play(0, seed, w.engine);
        EXPECT_TRUE(out.ended) << "seed " << seed;
        EXPECT_TRUE(out.finite) << "seed " << seed;
        EXPECT_EQ(out.fault, "") << "seed " << seed;
        if (headed) {
            std::printf("corner header: seed %llu, %s, %d pictures\n",
                        static_cast<unsigned long long>(seed), out.reason.c_str(), saved);
            return;
        }
    }
    ADD_FAILURE() << "no cross was headed in twelve corners";
}

}  // namespace
}  // namespace brv
