#pragma once
// A teammate of the user's side with the ball at his feet, figures placed around him, and the
// frames of his dribble noted one by one: his place, the real ball's, the published progress
// and the state he is in.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "../StateTrail.hpp"
#include "../friend/TeammateField.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/level/LevelManager.hpp"

namespace brv::test {

struct DribbleFrame {
    float t = 0.0f;  // game seconds since the dribble began
    glm::vec3 me{0.0f}, ball{0.0f};
    float progress = 0.0f;
    int runs = 0;
    bool dribbling = false;  // the dribble state is on
};

struct DribbleField : TeammateField, StateTrail {
    static constexpr float kSunk = -0.1f;  // metres: no foot and no ball goes lower

    GameObject* me = nullptr;
    std::vector<DribbleFrame> frames;
    double begun = 0.0;

    explicit DribbleField(glm::vec3 at, glm::vec3 facing = {0, 0, 1}) {
        me = mate(at);
        status->teamMates.emplace_back(me);
        me->transform().setRotation(Transform::lookRotation(facing));
        place(at + facing * 0.6f + glm::vec3(0, KickPhysics::kBallRadius, 0));
        engine.runFrames(2);
    }
    // A defender standing there, in the session's and the coordinator's lists.
    GameObject* defender(glm::vec3 at, glm::vec3 facing = {0, 0, -1}) {
        GameObject* d =
            KickFigure::player({"defender", false, false, unsigned(session->enemeys.size())});
        d->transform().setPosition(at);
        d->transform().setRotation(Transform::lookRotation(facing));
        session->enemeys.emplace_back(d);
        status->enemeys.emplace_back(d);
        return d;
    }
    // He takes the ball and starts dribbling, as a receiver or from the approach.
    DribbleAI* dribble(bool fromApproach = false) {
        session->setHoldingBallTeamMate(me);
        session->lastHitBallPlayer = me;
        auto* s = me->addComponent<DribbleAI>();
        s->fromRunToShootAI = fromApproach;
        begun = engine.clock().time;
        return s;
    }
    DribbleAI* live() const { return TeammateField::live<DribbleAI>(me); }
    BaseAI* state() const { return TeammateField::live<BaseAI>(me); }

    // Runs frames, noting each, until the condition holds or the seconds pass.
    bool follow(const std::function<bool()>& done, float seconds) {
        return runUntil(
            [&] {
                noteState(state());
                DribbleFrame f{float(engine.clock().time - begun), me->transform().position(),
                               pos()};
                if (const DribbleAI* d = live()) {
                    f.progress = d->dribbleProgress;
                    f.runs = d->dribbleNum;
                    f.dribbling = true;
                }
                frames.push_back(f);
                return done();
            },
            seconds);
    }
    // Every noted place is a number and nothing sank into the pitch.
    void expectSound() const {
        for (const DribbleFrame& f : frames) {
            ASSERT_TRUE(finite(f.me) && finite(f.ball)) << "at " << f.t;
            ASSERT_GT(f.me.y, kSunk) << "at " << f.t;
            ASSERT_GT(f.ball.y, KickPhysics::kBallRadius + kSunk) << "at " << f.t;
        }
    }
};

// Level 6 of a challenge table of one row: a ball at rest without keeper or wall, of the kind
// given (0 open play, 3 free kick), with the extra fields (teammates, say) in it.
inline constexpr int kDribbleTestLevel = 6;
inline void dribbleTestLevel(int kickType, const std::string& extra = "") {
    LevelManager::instance().setSource(
        "<LevelData><LevelDataNode><level>6</level><haveKeeper>0</haveKeeper>"
        "<ballUnmove>1</ballUnmove><ballPos>0|0|0.6</ballPos><ballComeTime>0</ballComeTime>"
        "<camType>0</camType><forwardCamType>1</forwardCamType><wind>0</wind>"
        "<playerWallNum>0</playerWallNum><keeperDis>2.5</keeperDis><kickType>" +
        std::to_string(kickType) + "</kickType><tuto>0</tuto>" + extra +
        "</LevelDataNode></LevelData>");
}

inline float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec3(a.x - b.x, 0.0f, a.z - b.z));
}

}  // namespace brv::test
