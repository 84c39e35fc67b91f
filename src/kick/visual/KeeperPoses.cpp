// Poses of the goalkeeper. In a dive and a backward leap his body itself flies and rolls
// over (to 88 degrees or more, lying along the ground), so those poses are drawn relative to
// the body: upright, the arms stretched past the head toward where the roll takes him and the
// legs trailing; the states mirror them for a dive to the other side.
#include "kick/visual/PoseKit.hpp"

namespace brv {
namespace {

using namespace posekit;

// Stance shared by dives, catches and moods: a change here moves the clips that open with it, and
// also push, scoop, lateReach and the halfway step of save_low.
Pose crouch() {
    return with(ready(1.1f), [](Pose& p) {
        p.armL = p.armR = {45, 30, 40};
        p.bend = 20;
    });
}

// Airborne and stretched along the body: reach spreads the arms past the head.
Pose dive(float reach) {
    Pose p;
    p.grounded = false;
    // reach shifts the arms by amounts of opposite sign: dive(20) gives -6 for the left and 4 for
    // the right, dive(5) gives -1.5 and 1. It is not clamped.
    p.armL = {165, -reach * 0.3f, 8};
    p.armR = {170, reach * 0.2f, 5};
    p.legL = {10, 18, 25, 20};
    p.legR = {-5, 4, 12, 20};
    p.side = -6;
    p.look = 0;
    p.nod = -10;
    return p;
}

// Keeps the arms and right leg of dive(10), so a dive runs into it smoothly; the left leg bends
// further and grounded goes back on.
Pose landed() {
    Pose p = dive(10);
    p.grounded = true;
    p.legL = {35, 10, 60, 10};
    return p;
}

// Opens fly2, fly3 and fly4, ahead of their airborne frames.
Pose push() {
    return with(crouch(), [](Pose& p) {
        p.legL = {20, 25, 30, 10};
        p.legR = {40, 15, 80, 0};
        p.armL = p.armR = {110, 40, 30};
    });
}

// Reaches the hold on the second frame and repeats it on the third. The "holdPoint" goes with
// Joint::Count and not with a named joint such as a hand; FigureBuilder makes a child object of
// each solved point.
AnimationDef holding(std::string name, Pose pose, glm::vec3 holdOffset) {
    AnimationDef a = anim(std::move(name), 0.12f, {crouch(), pose, pose});
    a.points.push_back({"holdPoint", Joint::Count, holdOffset});
    return a;
}

// A repeated pose holds still for one more step. fly4 and fly4_end read on from each other: the
// reach goes 30, 30, 25, 20, then 10 before landing.
std::vector<AnimationDef> dives() {
    Pose catchAir = with(Pose{}, [](Pose& p) {
        p.grounded = false;
        // This pose lifts itself by 0.35, whereas dive() sets no offset and leaves the height to
        // the body's own flight.
        p.offset.y = 0.35f;
        p.legL = {60, 8, 100, 20};
        p.legR = {20, 8, 60, 20};
        p.armL = p.armR = {70, -12, 95};
        p.bend = 15;
        p.nod = 15;
    });
    Pose scoop = with(crouch(), [](Pose& p) {
        p.armL = {120, -5, 10};
        p.armR = {130, 10, 10};
    });
    Pose upright = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.armL = p.armR = {175, 12, 5};
        p.legL = {5, 4, 35, 25};
        p.legR = {5, 4, 35, 25};
        p.nod = -25;
    });
    // Built on upright, so a change there carries into this pose, reachBack and onBack; the arms
    // and right leg here are still upright's.
    Pose backLeap = with(upright, [](Pose& p) {
        p.lean = -15;
        p.legL = {30, 6, 60, 20};
    });
    // Taken from upright and not from backLeap, so it does not inherit the lean of -15;
    // jumpBack_end bridges the two with a halfway mix.
    Pose onBack = with(upright, [](Pose& p) {
        p.armL = p.armR = {170, 20, 10};
        p.legL = p.legR = {10, 6, 15, 10};
    });
    Pose reachBack = with(backLeap, [](Pose& p) {
        p.armR = {190, 25, 5};
        p.armL = {120, 40, 20};
    });
    // Down on his left side across the ball's path, arms past the head along the ground: a
    // low ball beside him meets his body or his hands (mirrored for his right).
    Pose smother = with(Pose{}, [](Pose& p) {
        // Here the roll is part of the pose, unlike in dive(), so save_low passes through a
        // halfway mix of crouch and smother instead of tipping over in one step.
        p.tilt = -84;
        p.armL = {175, 4, 5};
        p.armR = {160, -4, 30};
        p.legL = {10, -4, 20, 10};
        p.legR = {35, 0, 60, 10};
        p.nod = -5;
    });
    AnimationDef fly2End = anim("fly2_end", 0.15f, {landed(), landed(), landed()});
    return {
        anim("fly1", 0.12f, {catchAir, catchAir}),
        anim("fly2", 0.08f, {push(), dive(20), dive(20), dive(20)}),
        fly2End,
        anim("fly3", 0.08f, {push(), dive(10), dive(5), landed()}),
        anim("fly4", 0.08f, {push(), dive(30), dive(30), dive(25), dive(20)}),
        anim("fly4_end", 0.15f, {dive(10), landed(), landed()}),
        anim("fly5", 0.09f, {crouch(), scoop, landed(), landed()}),
        anim("jumpUp", 0.12f, {crouch(), upright, upright, crouch()}),
        anim("jumpBack", 0.1f, {crouch(), upright, backLeap, backLeap}),
        anim("jumpBack_end", 0.15f, {mix(backLeap, onBack, 0.5f), onBack, onBack}),
        anim("saveBack", 0.1f, {crouch(), upright, reachBack, reachBack}),
        anim("save_low", 0.1f, {crouch(), mix(crouch(), smother, 0.5f), smother, smother}),
    };
}

std::vector<AnimationDef> catches() {
    Pose low = with(standing(), [](Pose& p) {
        p.bend = 70;
        p.legL = p.legR = {20, 8, 30, 0};
        p.armL = p.armR = {70, -6, 10};
        p.nod = 10;
        // flat comes last because it works on the pose handed to it; bend, arms and legs must be
        // set by then.
        p = flat(p);
    });
    Pose middle = with(standing(), [](Pose& p) {
        p.bend = 20;
        p.armL = p.armR = {55, -22, 105};
        p.nod = 20;
    });
    Pose high = with(standing(), [](Pose& p) {
        p.armL = p.armR = {115, -8, 40};
        p.nod = -10;
    });
    // Overrides one leg, so the right one stays as in standing; the lift of 0.35 equals that of
    // catchAir.
    Pose top = with(high, [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.35f;
        p.armL = p.armR = {170, -4, 20};
        p.legL = {40, 6, 80, 20};
        p.nod = -30;
    });
    return {
        holding("pick_low", low, {0, 0.02f, 0.06f}),
        holding("pick_middle", middle, {0, 0.0f, 0.04f}),
        holding("pick_high", high, {0, 0.04f, 0.08f}),
        holding("pick_top", top, {0, 0.08f, 0.04f}),
    };
}

// Clips can chain through shared poses: late finishes in crouch, where end begins before rising to
// standing. disappoint1 to disappoint4 hold their last pose on a repeated frame, while disappoint5
// alternates with kneeling, as happy2 does with standing.
std::vector<AnimationDef> moods() {
    Pose lateReach = with(crouch(), [](Pose& p) {
        p.turn = 30;
        p.armR = {150, 50, 10};
        p.look = 25;
    });
    Pose punch = with(standing(), [](Pose& p) {
        p.armR = {175, 10, 60};
        p.armL = {30, 30, 90};
        p.nod = -20;
    });
    Pose strikeBack = with(standing(), [](Pose& p) {
        p.armR = {100, 70, 100};
        p.side = 10;
    });
    // beatPost alternates this with strikeBack, so the right arm swings between {100, 70, 100} and
    // {80, 95, 20} while the left stays put.
    Pose strikePost = with(strikeBack, [](Pose& p) {
        p.armR = {80, 95, 20};
        p.side = 18;
        p.look = 40;
    });
    Pose kneelHead = with(kneeling(), [](Pose& p) {
        p.armL = p.armR = {150, 45, 135};
        p.nod = 25;
    });
    Pose faceDown = with(lying(false), [](Pose& p) { p.armL = p.armR = {150, 40, 30}; });
    Pose sitting = with(lying(true), [](Pose& p) {
        p.lean = -30;
        p.legL = p.legR = {80, 10, 80, 0};
        p.armL = p.armR = {-40, 20, 5};
        p.nod = 30;
    });
    Pose handsKnees = with(ready(1.0f), [](Pose& p) {
        p.bend = 45;
        p.armL = p.armR = {45, 5, 10};
        p.nod = 15;
    });
    Pose pound = with(kneeling(), [](Pose& p) {
        p.lean = 40;
        p.armR = {80, 10, 10};
        p.armL = {40, 20, 30};
    });
    return {
        anim("late", 0.15f, {lateReach, lateReach, crouch()}),
        anim("end", 0.2f, {crouch(), standing()}),
        anim("happy2", 0.2f, {standing(), punch, standing(), punch}),
        anim("beatPost", 0.15f, {strikeBack, strikePost, strikeBack, strikePost}),
        anim("disappoint1", 0.3f, {kneeling(), kneelHead, kneelHead}),
        anim("disappoint2", 0.3f, {kneeling(), faceDown, faceDown}),
        anim("disappoint3", 0.3f, {crouch(), sitting, sitting}),
        anim("disappoint4", 0.3f, {crouch(), handsKnees, handsKnees}),
        anim("disappoint5", 0.3f, {kneeling(), pound, kneeling(), pound}),
    };
}

}  // namespace

// Joins the groups in the order dives, catches, moods: 12 + 4 + 9 = 25 clips. The later groups
// come as temporary vectors, so their clips can be moved out instead of copied.
std::vector<AnimationDef> authoredKeeperAnimations() {
    std::vector<AnimationDef> all = dives();
    for (auto* more : {&catches, &moods})
        for (auto& a : (*more)()) all.push_back(std::move(a));
    return all;
}

}  // namespace brv
