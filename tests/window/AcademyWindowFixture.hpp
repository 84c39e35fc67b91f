#pragma once
// The game's window over a career, for tests that play academy attempts in the real kick scene:
// stepping until something holds, whether an attempt is under way, and screenshots that fail
// on a missing text ("UD-").

#include <gtest/gtest.h>

#include <QThread>
#include <functional>
#include <string>

#include "CareerWindowFixture.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {

class AcademyWindowFixture : public CareerWindowFixture {
protected:
    static constexpr int kSceneFrames = 60 * 10;

    explicit AcademyWindowFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    // Steps a frame at a time, letting the window draw, until done holds or the frames pass.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            driver->frames(1);
            QThread::msleep(2);
        }
        return done();
    }
    void shot(const std::string& name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        EXPECT_TRUE(driver->screenshot(prefix_ + name));
    }
    bool inAttempt() {
        return kickSceneReady(*engine) && !GameSession::instance->isEnd &&
               GameSession::instance->started();
    }

private:
    std::string prefix_;
};

}  // namespace brv::test
