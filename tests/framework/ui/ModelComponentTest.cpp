/*
 * Checks components that hold a shared model and react when it changes. ScoreLine and its subclass
 * log their callbacks into a Journal, so one string shows which ran, how often and in what order,
 * while ScorePanel passes notices on to a ScoreView that counts them. A model arrives through
 * SetModel, and SetChanged on it sets off the callbacks; writing goals alone tells nobody. The
 * observer and use counts of a Score show whether a component has let go of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "framework/ui/component/ZGComponentWithModelView.hpp"

namespace brv::fwtest {

struct Score : Observable {
    int goals = 0;
};

// Writes what it was asked to do into a shared journal.
struct Journal {
    std::string text;
};

// Logs a binding as apply and a refresh as show, each with the goals: binding a score of 2 gives
// "apply2;show2;", and a later change to 3 adds just "show3;".
class ScoreLine : public ZGComponentWithModel<Score> {
public:
    // Must be set before a callback runs, as both write through it unchecked; add() sets it
    // straight after creating the component.
    Journal* journal = nullptr;

protected:
    void OnApplyModel(Score* model) override {
        // A null model is a real case here: it is logged as "apply-;", and no show entry follows
        // it.
        journal->text += model ? "apply" + std::to_string(model->goals) + ";" : "apply-;";
    }
    void OnModelChanged(Score& model) override {
        journal->text += "show" + std::to_string(model.goals) + ";";
    }
};

// The second base ties the game object to the model: binding null switches it off at once, and
// binding a score switches it on again.
class ShownWithScore : public ScoreLine, public ActivationWithModelAttribute {};

struct ScoreView : IObserver {
    int told = 0;
    int last = -1;
    void OnObjectChanged(Observable& o) override {
        ++told;
        // The cast holds as long as this view observes nothing but Score objects.
        last = static_cast<Score&>(o).goals;
    }
};

class ScorePanel : public ZGComponentWithModelView<Score> {
public:
    ScoreView view;

protected:
    IObserver& ObserverView() override { return view; }
};

struct ModelComponentTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still reaches the components
    Engine engine;
    template <class C>
    C* add(const char* name) {
        auto* c = engine.createObject(name)->addComponent<C>();
        // Components outside the ScoreLine family have no journal member, so this must be dropped
        // at compile time for them.
        if constexpr (std::is_base_of_v<ScoreLine, C>) c->journal = &journal;
        return c;
    }
};

TEST_F(ModelComponentTest, EnabledShowsTheObjectAndReleaseHidesIt) {
    auto* line = add<ScoreLine>("line");
    EXPECT_TRUE(line->IsReleased());
    EXPECT_TRUE(line->enabled());
    // A new component counts as released although it reads as enabled, so this call does have an
    // effect: it ends the released state.
    line->setEnabled(true);
    EXPECT_FALSE(line->IsReleased());
    line->Release();
    EXPECT_TRUE(line->IsReleased());
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_FALSE(line->enabled());
    // Reading follows the parents too.
    auto* child = engine.createObject("child")->addComponent<ScoreLine>();
    child->gameObject().setParent(&line->gameObject());
    // The child was not released itself; it reads as disabled because Release() switched its new
    // parent off.
    EXPECT_FALSE(child->enabled());
}

TEST_F(ModelComponentTest, ModelBoundBeforeTheFirstFrameIsAppliedOnceThen) {
    auto* line = add<ScoreLine>("line");
    auto score = std::make_shared<Score>();
    score->goals = 2;
    line->SetModel(score);
    EXPECT_EQ(journal.text, "");
    engine.step();
    EXPECT_EQ(journal.text, "apply2;show2;");
    score->goals = 3;
    score->SetChanged();
    EXPECT_EQ(journal.text, "apply2;show2;show3;");
    EXPECT_EQ(score->observerCount(), 1u);
}

TEST_F(ModelComponentTest, ActivationWithModelHidesAtOnceWhileTheOtherWaits) {
    auto* shown = add<ShownWithScore>("shown");
    auto* plain = add<ScoreLine>("plain");
    shown->SetModel(nullptr);
    plain->SetModel(nullptr);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_TRUE(plain->gameObject().activeSelf());
    // Neither object has seen a frame. The single entry comes from the shown one, while the plain
    // one holds its null model back until the first frame.
    EXPECT_EQ(journal.text, "apply-;");
    shown->SetModel(std::make_shared<Score>());
    EXPECT_TRUE(shown->gameObject().activeSelf());
}

TEST_F(ModelComponentTest, ReplacingTheModelMovesTheRegistration) {
    auto* line = add<ScoreLine>("line");
    engine.step();
    auto first = std::make_shared<Score>();
    auto second = std::make_shared<Score>();
    second->goals = 5;
    line->SetModel(first);
    line->SetModel(second);
    // Drops what the two bindings logged, so that the checks below see the effect of SetChanged
    // alone.
    journal.text.clear();
    first->SetChanged();
    EXPECT_EQ(journal.text, "");
    EXPECT_EQ(first->observerCount(), 0u);
    second->SetChanged();
    EXPECT_EQ(journal.text, "show5;");
}

TEST_F(ModelComponentTest, DestructionLetsGoOfTheModel) {
    auto* line = add<ShownWithScore>("line");
    auto score = std::make_shared<Score>();
    line->SetModel(score);
    engine.destroy(&line->gameObject());
    engine.step();
    EXPECT_EQ(score->observerCount(), 0u);
    // One owner left means that the test's own pointer is the last and the component kept no
    // share.
    EXPECT_EQ(score.use_count(), 1);
}

TEST_F(ModelComponentTest, ViewFollowsTheModelFromTheBinding) {
    auto* panel = engine.createObject("panel")->addComponent<ScorePanel>();
    engine.step();
    auto first = std::make_shared<Score>();
    first->goals = 1;
    panel->SetModel(first);
    EXPECT_EQ(panel->view.told, 1);  // told at once
    first->SetChanged();
    EXPECT_EQ(panel->view.told, 2);
    auto second = std::make_shared<Score>();
    second->goals = 4;
    panel->SetModel(second);
    first->SetChanged();
    // Binding the first score tells the view once, its change a second time and binding the second
    // score a third; the late change of the first adds nothing.
    EXPECT_EQ(panel->view.told, 3);
    EXPECT_EQ(panel->view.last, 4);
    EXPECT_EQ(first->observerCount(), 0u);
    engine.destroy(&panel->gameObject());
    engine.step();
    EXPECT_EQ(second->observerCount(), 0u);
}

}  // namespace brv::fwtest
