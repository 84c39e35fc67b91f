// The outcome's sound in each mode, the switched-off offside test and the offside notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/MemoryUi.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/referee/CheckOffsideCommand.hpp"
#include "kick/referee/OffsideHint.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/setup/BuiltKickScene.hpp"
#include "kick/shot/Shoot.hpp"
#include "support/ExpectLog.hpp"
#include "support/HeardSounds.hpp"

namespace brv {
namespace {

using test::session;

// One row per outcome. A null `clip` means that none of the four outcome clips may be heard, while
// other sounds are still allowed.
struct SoundCase {
    const char* name;
    GameMode mode;
    KickType kind;  // of the league level
    bool win;
    bool bullEye;
    const char* clip;  // null: none
    // The volume before the manager's own scale: 0.65 is compared with what was heard as 0.65
    // times `soundVolumeScale()`. It is not read when `clip` is null.
    float volume;
};

TEST(KickResultSound, EachOutcomeHasItsSoundOnce) {
    const SoundCase cases[] = {
        {"career shot won", GameMode::LEAGUE, KickType::PENALTY, true, false, "cheerSound", 1},
        {"career pass won", GameMode::LEAGUE, KickType::PASS, true, false, nullptr, 1},
        {"career shot lost", GameMode::LEAGUE, KickType::PENALTY, false, false, "disappointSound",
         1},
        {"career dribble lost", GameMode::LEAGUE, KickType::DRIBBLE, false, false,
         "academyLoseSound", 0.65f},
        {"academy goal", GameMode::ACADEMY, KickType::NORMAL, true, false, "academyGoalSound", 1},
        {"bull's-eye goal", GameMode::ACADEMY, KickType::NORMAL, true, true, nullptr, 1},
        {"challenge lost", GameMode::CHALLANGE, KickType::NORMAL, false, false, "academyLoseSound",
         0.65f},
    };
    // Only these clips are counted, so whatever else the scene plays in the same frames cannot
    // upset the count of one.
    const std::vector<std::string> outcomeClips = {"cheerSound", "disappointSound",
                                                   "academyGoalSound", "academyLoseSound"};
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The career and its level must exist before `RefereeScene` is constructed, because the
        // constructor already loads and builds the scene.
        if (c.mode == GameMode::LEAGUE) {
            test::leagueCareer();
            LevelDataCondition condition;
            condition.kickType = c.kind;
            LeagueLevelManager::generate(condition);
        }
        test::RefereeScene s(c.mode, 6);
        auto audio = std::make_unique<test::HeardSounds>();
        // Taken before the backend is moved into the engine: afterwards `audio` is empty, and this
        // is the way left to read what was played.
        auto plays = audio->plays;
        s.engine.setAudio(std::move(audio));
        GameObject* manager = s.engine.createObject("SoundManager");
        manager->dontDestroyOnLoad();
        manager->addComponent<SoundManager>()->loadClips(s.engine.audio());
        s.engine.step();
        // Set ahead of the result flag, so the bull's-eye is already known when the win is
        // handled. It is what separates the silent academy goal from the one with a clip.
        session().hitBullEye = c.bullEye;
        if (c.win)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        s.engine.runFrames(3);
        session().setIsLose(true);  // a later flag plays nothing more
        s.engine.runFrames(3);
        std::vector<test::HeardSounds::Play> heard;
        for (const auto& p : *plays)
            if (std::find(outcomeClips.begin(), outcomeClips.end(), p.clip) != outcomeClips.end())
                heard.push_back(p);
        if (!c.clip) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        // An assert and not an expect, since the next lines index the first entry. It also ends
        // the whole test, so the remaining rows are not run after a failure here.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].clip, c.clip);
        EXPECT_NEAR(heard[0].volume, c.volume * SoundManager::instance()->soundVolumeScale(),
                    1e-5f);
    }
}

// Figures standing at a depth, in a session of their own.
struct OffsideField {
    // Must stay declared before `session`: members are initialised in order of declaration, and
    // the session is created on this engine.
    Engine engine;
    GameSession* session = engine.createObject("session")->addComponent<GameSession>();
    GameObject* at(float z, std::vector<GameSession::Figure>& list) {
        GameObject* f = engine.createObject("figure");
        f->transform().setPosition({0, 0, z});
        list.push_back(f);
        return f;
    }
};

// The line lies at z 30, the defender farther up the pitch. With the 0.2 m margin a teammate
// counts from beyond 30.2, so 30.5 is marked and 30.1 is not. The holder at 35 is far past the
// line but is left out because he has the ball.
TEST(CheckOffsideCommand, TheTestThatNothingRunsMarksTeammatesBeyondTheLastDefender) {
    OffsideField f;
    f.at(28.0f, f.session->enemeys);
    f.at(30.0f, f.session->enemeys);  // the line
    GameObject* holder = f.at(35.0f, f.session->teamMates);
    GameObject* beyond = f.at(30.5f, f.session->teamMates);
    f.at(30.1f, f.session->teamMates);  // within 0.2 m of the line
    f.session->setHoldingBallTeamMate(holder);
    GameObject* ball = f.engine.createObject("ball");
    CheckOffsideCommand test;
    test.ball = ball;

    ball->transform().setPosition({0, 0, 20.0f});
    test.checkOffside(*f.session);
    ASSERT_EQ(f.session->offsidePlayers.size(), 1u);
    EXPECT_EQ(f.session->offsidePlayers[0].get(), beyond);

    // The list still holds the teammate from the first check, so an empty result also shows that
    // each check starts the list afresh. With the ball at 31, past the line at 30, nobody is
    // marked.
    ball->transform().setPosition({0, 0, 31.0f});  // the ball itself beyond the line
    test.checkOffside(*f.session);
    EXPECT_TRUE(f.session->offsidePlayers.empty());

    // Without defenders there is no line to measure from; the function reports this with the value
    // `kNoDefender`, and the check marks nobody.
    f.session->enemeys.clear();
    EXPECT_EQ(CheckOffsideCommand::getEnemeyMinZ(*f.session), CheckOffsideCommand::kNoDefender);
    test.checkOffside(*f.session);
    EXPECT_TRUE(f.session->offsidePlayers.empty());
}

TEST(CheckOffsideCommand, AShotInTheSceneLeavesNobodyOffside) {
    test::RefereeScene s(GameMode::ACADEMY, 1);
    GameObject* forward = s.engine.createObject("forward");
    forward->transform().setPosition({0, 0, 50.0f});
    session().teamMates.push_back(forward);
    test::ballInPlay(test::ballStart());
    // `ballInPlay` has set this flag already. It is taken back so that the expectation below can
    // only be met by the shot itself.
    session().shooted = false;
    test::ballObject().getComponent<Shoot>()->shoot({0, 0, 1}, 0.5f, {0, 0});
    s.engine.runFrames(2);
    EXPECT_TRUE(session().shooted);
    EXPECT_TRUE(session().offsidePlayers.empty());
}

// The notice is looked at after half its time and again after one and a half times, so the exact
// frame of its end does not matter. The inner scope ends the first engine, and its toolkit with
// it, before the bare engine is made.
TEST(OffsideHint, TheNoticeShowsAndGoesByItself) {
    {
        Engine engine;
        auto ui = std::make_unique<MemoryUiBackend>();
        ui->addTemplate(OffsideHint::kTemplate, MemoryTemplate{"OffsideHint"});
        engine.setUi(std::move(ui));
        OffsideHint* hint = OffsideHint::create();
        ASSERT_NE(hint, nullptr);
        // A handle turns false once the component is destroyed, so it can still be asked after the
        // notice has gone; the raw pointer could not.
        Handle<OffsideHint> shown = hint;
        engine.runFor(OffsideHint::kShown * 0.5f);
        EXPECT_TRUE(shown);
        engine.runFor(OffsideHint::kShown);
        EXPECT_FALSE(shown);
    }
    Engine bare;  // no toolkit: no notice, and a logged error
    test::LogCapture log;
    EXPECT_EQ(OffsideHint::create(), nullptr);
    EXPECT_TRUE(log.hasError("OffsideHint"));
}

}  // namespace
}  // namespace brv
