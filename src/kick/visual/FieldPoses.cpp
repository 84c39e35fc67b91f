// Poses of the field players: standing, moving, ball control, shots, challenges, reactions.
// Kicks use the right foot; a state mirrors the animation for the left.
#include "kick/visual/PoseKit.hpp"

namespace brv {
namespace {

using namespace posekit;

// The poses are built first and shared between clips, so a change can reach further than it seems:
// hipsHands feeds both stand1 and freekick_stand, and sitUp both getup2 and laydown.
std::vector<AnimationDef> standingAndMoving() {
    // Loose: elbows soft, arms a little off the body, the weight on both feet.
    Pose easy = with(standing(), [](Pose& p) {
        p.armL = p.armR = {4, 11, 20};
        p.legL.spread = p.legR.spread = 5;
        p.nod = 4;
    });
    Pose hipsHands = with(standing(), [](Pose& p) { p.armL = p.armR = kHandOnHip; });
    Pose weightOnLeft = with(standing(), [](Pose& p) {
        // The hips move over the left leg, which frees the right one to rest out to the side with
        // its knee bent.
        p.offset.x = -0.05f;
        p.tilt = -4;
        p.legR = {6, 16, 12, -6};
        p.look = 12;
    });
    Pose armsFolded = with(standing(), [](Pose& p) {
        p.armL = kFoldedLeft;
        p.armR = kFoldedRight;
        p.nod = -4;
    });
    Pose bounce = with(ready(0.5f), [](Pose& p) { p.offset.y = 0.03f; });
    Pose jumpUp = with(standing(), [](Pose& p) {
        // A pose that leaves the ground brings its own height: wherever these clips clear
        // grounded, they set offset.y as well.
        p.grounded = false;
        p.offset.y = 0.45f;
        p.legL = {35, 6, 70, 20};
        p.legR = {15, 6, 50, 25};
        p.armL = {150, 20, 25};
        p.armR = {155, 20, 25};
    });
    // The arms are thrown out for balance, and the land clip then goes through a shallower ready
    // pose before standing.
    Pose landed = with(ready(1.3f), [](Pose& p) { p.armL = p.armR = {40, 40, 30}; });
    Pose faceDown = lying(false), onBack = lying(true);
    Pose onHands = with(kneeling(), [](Pose& p) {
        p.lean = 40;
        p.armL = p.armR = {70, 12, 5};
    });
    // Halfway between lying and rising. getup2 passes through it on the way up and laydown on the
    // way down, so it has to read well in both directions.
    Pose sitUp = with(onBack, [](Pose& p) {
        p.lean = -40;
        p.bend = 20;
        p.armL = p.armR = {-40, 20, 5};
        p.legL = {70, 8, 110, 0};
        p.legR = {40, 8, 30, 0};
    });
    Pose relaxA = with(standing(), [](Pose& p) {
        p.side = 3;
        p.armL = {-10, 30, 110};
        p.legR.spread = 8;
    });
    // Starting from relaxA keeps the bent arm and the wide right leg still while the body sways
    // from 3 to -3.
    Pose relaxB = with(relaxA, [](Pose& p) {
        p.side = -3;
        p.look = -15;
    });
    Pose freekick = with(hipsHands, [](Pose& p) {
        p.bend = 6;
        p.nod = -6;
        // Only the lifts are set, so spread, knee and ankle stay as hipsHands has them; assigning
        // a whole leg here would replace those too.
        p.legL.lift = -8;
        p.legR.lift = 10;
    });
    Pose alertA = ready(0.8f);
    Pose alertB = with(alertA, [](Pose& p) { p.offset.y = 0.025f; });
    auto goalRun = [](float a) {
        Pose p = stride(a, 40, 85, 0, 6, 0.06f);
        // The arms sway together: where the sine is 1 the left spread is -36 and the right -20,
        // and where it is -1 they change places. Assigned after stride, they replace the arms it
        // made.
        p.armL = {160, -28 - 8 * std::sin(a), 20};
        p.armR = {160, -28 + 8 * std::sin(a), 20};
        p.nod = -15;
        return p;
    };
    // The clip still holds one standing frame, so it has a length like the others; hidden is what
    // tells it apart.
    AnimationDef invisible = anim("invisible", 0.2f, {standing()});
    invisible.hidden = true;
    return {
        anim("stand", 0.5f,
             {easy, with(easy,
                         [](Pose& p) {
                             p.bend = 3;
                             p.offset.x = 0.015f;
                             p.armL.elbow = p.armR.elbow = 24;
                         })}),
        anim("stand1", 0.5f, {hipsHands, with(hipsHands, [](Pose& p) { p.look = 15; })}),
        anim("stand2", 0.5f, {weightOnLeft, with(weightOnLeft, [](Pose& p) { p.look = -5; })}),
        anim("stand3", 0.5f, {armsFolded, with(armsFolded, [](Pose& p) { p.nod = 4; })}),
        anim("stand4", 0.25f, {ready(0.5f), bounce}),
        anim("stand_relaxy", 0.6f, {relaxA, relaxB}),
        anim("freekick_stand", 0.6f, {freekick, with(freekick, [](Pose& p) { p.nod = 0; })}),
        anim("alert", 0.3f, {alertA, alertB}),
        anim("run", 0.1f, cycle(6, [](float a) { return stride(a, 42, 95, 38, 12, 0.06f); })),
        anim("slow_run", 0.12f, cycle(6, [](float a) { return stride(a, 30, 70, 26, 7, 0.04f); })),
        anim("walk", 0.15f, cycle(6, [](float a) { return stride(a, 25, 42, 24, 3, 0.015f); })),
        anim("goal", 0.1f, cycle(6, goalRun)),
        anim("jump", 0.15f, {ready(1.2f), jumpUp}),
        anim("land", 0.12f, {landed, ready(0.8f), standing()}),
        anim("getup", 0.2f, {faceDown, onHands, ready(1.5f), standing()}),
        anim("getup2", 0.2f, {onBack, sitUp, onHands, ready(1.5f), standing()}),
        anim("laydown", 0.25f, {sitUp, onBack}),
        invisible,
    };
}

std::vector<AnimationDef> ballControl() {
    // Builds the four stopBall clips alike. The touch pose fills two frames of 0.15 s, so it shows
    // from 0.15 to 0.45 s, between a deeper and a shallower ready pose.
    auto control = [](std::string name, Pose touch, NamedPoint hold) {
        AnimationDef a = anim(std::move(name), 0.15f, {ready(0.6f), touch, touch, ready(0.5f)});
        // The point is tied to a joint and carries the same name, holdPoint, in each of the four
        // clips; the joint and the offset are what differ.
        a.points.push_back(std::move(hold));
        return a;
    };
    Pose head = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.25f;
        p.lean = -8;
        // A negative nod lifts the face, here towards a ball coming from above; the controls lower
        // down use 20 to 30 to look down at it.
        p.nod = -25;
        p.armL = p.armR = {60, 45, 50};
        p.legL = {25, 6, 50, 20};
    });
    Pose chest = with(standing(), [](Pose& p) {
        p.bend = -22;
        p.nod = 20;
        p.armL = p.armR = {40, 55, 40};
        p.legL = p.legR = {15, 8, 30, 0};
        // flat takes the pose as it stands, so it comes last; angles set after it would not have
        // gone through it.
        p = flat(p);
    });
    Pose thigh = with(standing(), [](Pose& p) {
        p.legR = {75, 4, 85, 10};
        p.armL = p.armR = {30, 40, 30};
        p.nod = 25;
    });
    Pose foot = with(standing(), [](Pose& p) {
        p.legR = {30, -6, 25, -15};
        p.legL = {10, 4, 25, 0};
        p.bend = 12;
        p.nod = 30;
        p.armL = p.armR = {20, 30, 30};
    });
    auto dribble = [](float a) {
        Pose p = stride(a, 26, 60, 18, 16, 0.03f);
        // Only the spread is replaced, so the arms keep the lift and elbow that stride gave them
        // for this phase.
        p.armL.spread = p.armR.spread = 28;
        p.nod = 20;
        return p;
    };
    auto dribbleRun = [](float a) {
        Pose p = stride(a, 36, 85, 30, 14, 0.05f);
        p.nod = 14;
        return p;
    };
    // Used for two frames of 0.14 s, so dribbleJump is in the air from 0.14 to 0.42 s.
    Pose hop = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.55f;
        p.bend = 15;
        p.legL = {60, 10, 110, 20};
        p.legR = {10, 10, 95, 20};
        p.armL = {60, 60, 30};
        p.armR = {80, 55, 30};
    });
    Pose waveUp = with(standing(), [](Pose& p) {
        p.armR = {170, 15, 10};
        p.look = 10;
    });
    // Only the right arm's spread changes, from 15 to 40, so alternating the two poses swings the
    // raised arm from side to side.
    Pose waveSide = with(waveUp, [](Pose& p) { p.armR.spread = 40; });
    Pose dodge = with(standing(), [](Pose& p) {
        p.grounded = false;
        // Assigns the whole offset at once: 0.15 sideways and 0.2 up, with no step forwards or
        // back.
        p.offset = {-0.15f, 0.2f, 0};
        p.tilt = -14;
        p.twist = -40;
        p.legR = {40, 20, 70, 0};
        p.armL = {30, 70, 20};
        p.armR = {50, 60, 40};
        p.nod = 10;
    });
    return {
        control("stopBall_top", head, {"holdPoint", Joint::Head, {0, 0.16f, 0.2f}}),
        // The thigh and the foot hold the ball in front of the middle of the body, where the
        // kick of either foot can reach it.
        control("stopBall_middle", thigh, {"holdPoint", Joint::KneeR, {-0.145f, 0.14f, 0.1f}}),
        control("stopBall_tall", chest, {"holdPoint", Joint::Chest, {0, 0.08f, 0.24f}}),
        control("stopBall_low", foot, {"holdPoint", Joint::FootR, {-0.22f, 0.18f, 0.37f}}),
        anim("dribble", 0.11f, cycle(6, dribble)),
        anim("dribble_run", 0.09f, cycle(6, dribbleRun)),
        anim("dribbleJump", 0.14f, {ready(1.0f), hop, hop, ready(0.8f)}),
        anim("askBall", 0.25f, {waveUp, waveSide, waveUp, waveSide}),
        anim("avoidBall", 0.12f, {ready(0.8f), dodge, dodge, ready(0.7f)}),
    };
}

// The shape every drive shares: plant, back-swing, strike, follow-through. Frame `contact`
// shows the foot on the ball; states release the ball at contact x interval.
struct Strike {
    // shots() fills these by position, so a field added or moved here shifts the numbers of each
    // drive there. The order is two for the back-swing, four for the hit, two for the
    // follow-through, then lean and twist.
    float backLift = -55, backKnee = 105;
    float hitLift = 20, hitKnee = 22, hitSpread = 0, hitAnkle = 35;
    float followLift = 75, followSpread = 0;
    float lean = -6, twist = 18;
};

// Each pose is made from the one before, so an angle a step does not set carries on: the bend of
// 10 from plant lasts through back, hit and follow. windUp says how many frames lead up to the
// strike.
std::vector<Pose> strikeFrames(const Strike& s, int windUp) {
    Pose plant = with(standing(), [&](Pose& p) {
        p.legL = {20, 5, 25, 0};
        p.legR = {-20, 6, 45, 20};
        p.armL = {20, 35, 30};
        p.armR = {-10, 25, 30};
        p.bend = 10;
        p.nod = 20;
    });
    Pose back = with(plant, [&](Pose& p) {
        p.legL = {12, 3, 18, 0};
        p.legR = {s.backLift, 8, s.backKnee, 40};
        p.armL = {60, 60, 20};
        p.armR = {-30, 40, 30};
        // The trunk winds up against the kick and unwinds through it. With a twist of 26 it goes
        // from -26 here to 0 at the hit and 26 in the follow-through.
        p.twist = -s.twist;
        // The lean grows over the kick: -12 gives -6 here, -12 at the hit and -19.2 in the
        // follow-through.
        p.lean = s.lean * 0.5f;
        p.side = -6;
    });
    Pose hit = with(back, [&](Pose& p) {
        // A leg takes lift, spread, knee, ankle, while Strike lists the knee before the spread;
        // keep the two orders apart when editing.
        p.legR = {s.hitLift, s.hitSpread, s.hitKnee, s.hitAnkle};
        p.armL = {40, 70, 20};
        p.armR = {10, 45, 30};
        p.twist = 0;
        p.lean = s.lean;
        p.nod = 28;
    });
    Pose follow = with(hit, [&](Pose& p) {
        p.legR = {s.followLift, s.followSpread, 8, 30};
        p.legL = {-5, 3, 10, -10};
        p.armL = {25, 55, 25};
        p.armR = {45, 30, 40};
        p.twist = s.twist;
        p.lean = s.lean * 1.6f;
        p.nod = 10;
    });
    // Made from standing, not from follow, so the twist, lean and arms of the kick are dropped
    // here.
    Pose settle = with(standing(), [&](Pose& p) {
        p.legR = {25, 5, 30, 10};
        p.bend = 6;
        p.look = 0;
    });
    // The hit lands on frame windUp + 1 for windUp 1 to 3. One gives plant, back, hit, so frame 2,
    // or 0.1 s at 0.05 s a frame; two adds a blend before back, so frame 3, or 0.15 s at 0.05 and
    // 0.18 s at 0.06.
    std::vector<Pose> frames =
        windUp > 1 ? std::vector<Pose>{plant, mix(plant, back, 0.6f)} : std::vector<Pose>{plant};
    frames.push_back(back);
    // A third wind-up step goes after the back-swing, on the way down to the ball, and pushes the
    // hit to frame 4.
    if (windUp > 2) frames.push_back(mix(back, hit, 0.5f));
    // Four frames follow the wind-up whatever its length, so windUp 1 makes six frames in all and
    // windUp 2 seven.
    frames.insert(frames.end(), {hit, follow, mix(follow, settle, 0.5f), settle});
    return frames;
}

std::vector<AnimationDef> shots() {
    // A thigh-high drive: the knee comes up so the instep meets the ball at the thigh.
    Strike thigh{-55, 105, 90, 104, -3, 35, 75, 0, -4, 18};
    // The curler differs most after contact: the ankle is nearly straight at 5, and the
    // follow-through crosses the body with a spread of -35.
    Strike curl{-50, 100, 20, 24, -6, 5, 70, -35, -4, 26};
    Strike light{-30, 70, 37, 12, -17, 25, 40, 0, -3, 8};
    Strike low{-60, 110, 42, 24, -25, 55, 55, 0, 2, 14};
    // The hardest swing of the five: the leg goes back to -65 and follows through to 100, with the
    // trunk leaning back furthest.
    Strike clear{-65, 110, 30, 15, 0, 40, 100, 0, -12, 20};
    // Contact falls 0.1 s in (0.15 s for the curler, 0.18 s for the low drive).
    AnimationDef middle = anim("shoot_middle", 0.05f, strikeFrames(thigh, 1));
    // Index 2 is the hit only because this drive has a windUp of 1; with 2 the same index would be
    // the back-swing, and the tilt would land on the wrong frame.
    middle.frames[2].tilt = -11;  // leaning off the standing leg to reach up
    middle.endFacing = true;
    AnimationDef free = anim("shoot_free", 0.05f, strikeFrames(curl, 2));
    free.endFacing = true;
    Pose heelSet = with(standing(), [](Pose& p) {
        p.legR = {35, 0, 35, 10};
        p.nod = 25;
        p.bend = 10;
    });
    // The heel meets the ball where the control left it: up at the thigh, or down by the foot.
    Pose heelHigh = with(heelSet, [](Pose& p) {
        p.lean = -7;
        p.tilt = 3;
        p.legR = {66, -27, 118, 10};
        p.look = 50;
        p.armL = {30, 40, 30};
    });
    // Only lean, tilt and the right leg change, so the turned head and the arms stay as in
    // heelHigh. The clip shows heelHigh from 0.1 s and heelLow from 0.15 s, so the heel passes the
    // upper ball first and the lower one a frame later.
    Pose heelLow = with(heelHigh, [](Pose& p) {
        p.lean = -20;
        p.tilt = -2;
        p.legR = {41, 4, 82, 10};
    });
    Pose header = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.35f;
        p.lean = -14;
        p.nod = -30;
        p.legL = p.legR = {-15, 6, 60, 20};
        p.armL = p.armR = {45, 55, 60};
    });
    // The strike is the snap between two neighbouring frames: the lean goes from -14 to 22 and the
    // nod from -30 to 31. The pose is held for two frames, from 0.1 to 0.2 s.
    Pose nodDown = with(header, [](Pose& p) {
        p.offset = {0.09f, 0.3f, 0.01f};
        p.lean = 22;
        p.tilt = 3;
        p.bend = 4;
        p.nod = 31;
        p.legL = p.legR = {20, 6, 50, 20};
    });
    // The right leg is already out to the side with the knee folded at 100; volleyHit opens the
    // knee to 18, and that is the kick.
    Pose volleyBack = with(standing(), [](Pose& p) {
        p.tilt = -25;
        p.legR = {-15, 60, 100, 20};
        p.armL = {20, 80, 20};
        p.armR = {30, 70, 40};
        p.twist = -25;
    });
    // Falling away to the side so the foot comes up to the chest-high ball.
    Pose volleyHit = with(volleyBack, [](Pose& p) {
        p.offset = {-0.34f, -0.05f, -0.19f};
        p.lean = -19;
        p.tilt = -59;
        p.legR = {72, 87, 18, 30};
        p.twist = 20;
        p.nod = -5;
    });
    // The left leg goes up first and the right stays folded; in bikeHit they change over, the left
    // lift falling from 90 to 20 while the right rises from 10 to 152.
    Pose bikeUp = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.55f;
        p.lean = -70;
        p.legL = {90, 5, 40, 20};
        p.legR = {10, 5, 80, 20};
        p.armL = p.armR = {-50, 60, 10};
    });
    // Upside down, the kicking foot over where his head was, on the ball held above it.
    Pose bikeHit = with(bikeUp, [](Pose& p) {
        p.offset = {0.24f, 0.64f, 0.44f};
        p.lean = -137;
        p.tilt = -7;
        p.legL = {20, 5, 60, 20};
        p.legR = {152, 23, 6, 30};
        p.nod = 30;
    });
    // Ends flat on his back with the arms spread, and the clip blends from bikeHit into it, so the
    // half-way frame is already falling.
    Pose bikeDown = with(lying(true), [](Pose& p) { p.armL = p.armR = {-30, 60, 20}; });
    Pose turn = with(standing(), [](Pose& p) {
        p.turn = -70;
        p.legR = {-20, 6, 60, 10};
        p.armL = {40, 50, 30};
        p.nod = 15;
    });
    Pose turnHit = with(turn, [](Pose& p) {
        p.turn = -150;
        // With the body turned by 150 of 180 degrees, a lift of -45, backwards from the hip, sends
        // the foot towards the side he faced at first.
        p.legR = {-45, 10, 30, 20};
        p.look = 60;
        p.armR = {30, 60, 30};
    });
    // The turn is set outright to -35, half of the -70 in turn, so he is still unwinding as he
    // drops towards lying(false).
    Pose turnFall = with(mix(turn, lying(false), 0.5f), [](Pose& p) { p.turn = -35; });
    return {
        free,
        anim("shoot_light", 0.05f, strikeFrames(light, 1)),
        anim("shoot_heel", 0.05f,
             {heelSet, mix(heelSet, heelHigh, 0.5f), heelHigh, heelLow,
              mix(heelLow, standing(), 0.6f), standing()}),
        middle,
        anim("shoot_top", 0.05f,
             {ready(1.3f), header, nodDown, nodDown, mix(nodDown, ready(1), 0.6f), ready(0.8f)}),
        anim("shoot_tall", 0.05f,
             {ready(0.8f), volleyBack, volleyHit, volleyHit, mix(volleyHit, standing(), 0.5f),
              standing()}),
        anim("shoot_low", 0.05f, strikeFrames(low, 2)),
        anim("shoot_daogua", 0.05f,
             {ready(1.4f), bikeUp, bikeHit, bikeHit, mix(bikeHit, bikeDown, 0.5f), bikeDown}),
        // The turning kick throws him down face first, the way his get-up begins.
        anim(
            "turnBackKick", 0.07f,
            {standing(), turn, turnHit, turnHit, mix(turnHit, turn, 0.5f), turnFall, lying(false)}),
        anim("kickout", 0.06f, strikeFrames(clear, 2)),
    };
}

std::vector<AnimationDef> challenges() {
    // The same lunge ends taclePlayer and tacleBall and goes into tacle_player_reset and
    // tacleBallResume, so a change here keeps each recovery joined to its tackle.
    Pose lunge = with(ready(1.0f), [](Pose& p) {
        p.legR = {70, 8, 12, 40};
        p.legL = {-10, 6, 70, 10};
        p.bend = 30;
        p.armL = {60, 50, 40};
        p.armR = {-10, 45, 30};
        p.nod = 20;
    });
    // The shoulder challenge: the body leans into the other man by 18 while the trunk twists.
    // taclePlayer2 ends on it and tacle_player_reset2 eases out of it.
    Pose shove = with(ready(0.8f), [](Pose& p) {
        p.side = -18;
        p.twist = 25;
        p.armL = {40, 30, 90};
        p.armR = {20, 60, 40};
        p.legL = {-15, 10, 25, 0};
    });
    Pose block = with(standing(), [](Pose& p) {
        p.legR = {95, 15, 10, 25};
        p.lean = -18;
        p.armL = p.armR = {50, 70, 30};
    });
    // A lower version of block: the leg lifts 60 instead of 95 and the trunk leans back 8 instead
    // of 18, with the arms left as they were.
    Pose blockMid = with(block, [](Pose& p) {
        p.legR = {60, 15, 15, 20};
        p.lean = -8;
    });
    // Leaning back, a leg's lift adds to the lean: 90 in all lays it along the ground.
    Pose slide = with(standing(), [](Pose& p) {
        // Worked through, the leading leg has 58 of lean plus 30 of lift, which makes 88, almost
        // flat on the turf. Change one of the two numbers and the other has to follow.
        p.lean = -58;
        p.legR = {30, 4, 5, 10};    // the leading leg along the turf, at the ball
        p.legL = {50, 35, 100, 0};  // the other bent out to the side, so the hip is down
        p.armL = {-50, 35, 10};     // a hand behind, taking the weight
        p.armR = {-5, 55, 25};
        p.nod = 28;
    });
    Pose sitting = with(slide, [](Pose& p) {
        // The trunk comes up by 20, so the leading leg's lift goes from 30 to 48 to make up for
        // it: 38 + 48 = 86 keeps that leg near the ground.
        p.lean = -38;
        p.legR = {48, 4, 30, 10};
        p.legL = {40, 10, 110, 20};
        p.armL = p.armR = {-35, 25, 10};
    });
    Pose fly = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.2f;
        // Leaning 75 forwards brings the body close to level, so the head needs a nod of -40 to
        // keep looking ahead.
        p.lean = 75;
        p.legR = {-10, 8, 30, 20};
        p.legL = {20, 8, 50, 20};
        p.armL = p.armR = {150, 30, 20};
        p.nod = -40;
    });
    // The arms stay at a lift of 150 as in fly, so they hold their reach while the body drops to
    // the ground.
    Pose flat1 = with(lying(false), [](Pose& p) {
        p.armL = p.armR = {150, 35, 20};
        p.nod = -20;
    });
    // The whole body turns by 60 as one; twist, which moves the trunk against the hips, is left
    // alone.
    Pose spin = with(ready(0.7f), [](Pose& p) {
        p.turn = 60;
        p.legL = {30, 20, 50, 0};
        p.armL = {30, 70, 30};
        p.armR = {40, 70, 30};
    });
    // The stagger clip shows this pose twice with a part recovery between, so he catches himself
    // and stumbles again before reaching ready.
    Pose stumble = with(standing(), [](Pose& p) {
        p.lean = 22;
        p.legR = {45, 10, 70, 0};
        p.legL = {-25, 6, 30, 0};
        p.armL = {90, 60, 30};
        p.armR = {120, 40, 20};
        p.nod = -20;
    });
    Pose hurt = with(lying(true), [](Pose& p) {
        p.tilt = 30;
        p.legR = {95, 10, 120, 0};
        p.armL = p.armR = {80, -10, 60};
        p.nod = -30;
    });
    // Differs from hurt only in the tilt, 15 against 30, and the right leg's lift, 80 against 95,
    // so alternating them rocks him gently on his back.
    Pose hurtB = with(hurt, [](Pose& p) {
        p.tilt = 15;
        p.legR.lift = 80;
    });
    Pose wall = with(standing(), [](Pose& p) {
        // Hands crossed low in front, shoulders braced.
        p.armL = {16, 8, 58, 72};
        // The two arms are not quite mirrored, 20 and 52 against 16 and 58, so the crossed hands
        // do not lie in exactly the same place.
        p.armR = {20, 8, 52, 72};
        p.legL.spread = p.legR.spread = 2;
        p.nod = -5;
    });
    // Built on wall, so the legs stay close together with a spread of 2 and both kinds of wall
    // have the same stance.
    Pose wallGuard = with(wall, [](Pose& p) {
        // Forearms up before the face, elbows tucked in: the other way a wall braces.
        p.armL = {70, 6, 130, 75};
        p.armR = {74, 6, 126, 75};
        p.nod = -8;
    });
    return {
        anim("taclePlayer", 0.1f, {ready(0.8f), mix(ready(0.8f), lunge, 0.5f), lunge, lunge}),
        anim("taclePlayer2", 0.1f, {ready(0.7f), shove, shove}),
        anim("tacle_player_reset", 0.12f, ease(lunge, ready(0.6f), 3)),
        anim("tacle_player_reset2", 0.12f, ease(shove, ready(0.6f), 3)),
        anim("tacleBall", 0.1f, {ready(1.0f), mix(ready(1.0f), lunge, 0.6f), lunge, lunge, lunge}),
        anim("tacleBallTall", 0.1f,
             {ready(0.7f), mix(ready(0.7f), block, 0.5f), block, block, block, block}),
        anim("tacleBallMiddle", 0.1f, {ready(0.7f), blockMid, blockMid, blockMid}),
        anim("tacleBallResume", 0.12f, ease(lunge, standing(), 3)),
        anim("slideTacle", 0.1f, {ready(1.2f), mix(ready(1.2f), slide, 0.5f), slide, slide}),
        anim("slideTacle_end", 0.15f,
             {slide, sitting, mix(sitting, kneeling(), 0.5f), ready(1.4f), standing()}),
        anim("flyTacle", 0.1f, {ready(1.3f), mix(ready(1.3f), fly, 0.5f), fly, fly}),
        anim("flyTacleDrop", 0.15f, {mix(fly, flat1, 0.5f), flat1, flat1}),
        anim("suddenRotate", 0.08f, ease(ready(0.7f), spin, 4)),
        anim("stagger", 0.12f, {stumble, mix(stumble, ready(1.0f), 0.4f), stumble, ready(0.9f)}),
        anim("pain", 0.3f, {hurt, hurtB, hurt, hurtB}),
        anim("wall1", 0.3f, {wall, with(wall, [](Pose& p) { p.nod = 5; })}),
        anim("wall2", 0.3f, {wallGuard, with(wallGuard, [](Pose& p) { p.nod = 0; })}),
    };
}

std::vector<AnimationDef> reactions() {
    Pose cheer = with(standing(), [](Pose& p) {
        p.grounded = false;
        p.offset.y = 0.3f;
        // Past straight up, spreading swings an arm in: negative spread opens a V.
        p.armL = {160, -32, 10};
        p.armR = {160, -32, 10};
        p.legL = {25, 6, 60, 20};
        p.nod = -20;
    });
    Pose clapOpen = with(standing(), [](Pose& p) { p.armL = p.armR = {55, 18, 70, 35}; });
    // Only the spread, 18 to 8, and the last angle, 35 to 62, change from clapOpen; lift and elbow
    // stay, so the hands meet without the arms moving up or down.
    Pose clapShut = with(standing(), [](Pose& p) { p.armL = p.armR = {55, 8, 70, 62}; });
    auto plane = [](float a) {
        Pose p = stride(a, 34, 80, 0, 8, 0.05f);
        p.armL = p.armR = {10, 88, 0};
        // The half angle makes the tilt swing at half the pace of the steps. While a runs from 0
        // to a full turn the sine stays at or above zero, so he banks to one side only, by 14 at
        // the half turn.
        p.tilt = 14 * std::sin(a * 0.5f);
        p.nod = -10;
        return p;
    };
    // One moment of a backward somersault, with turn in degrees and the knees tucked.
    auto flipAt = [](float turn) {
        Pose p = with(standing(), [&](Pose& q) {
            q.grounded = false;
            // The height peaks at 0.9 when he is upside down at 180 and falls off evenly on both
            // sides: 60 gives about 0.57, 200 about 0.84 and 330 about 0.48.
            q.offset.y = 0.9f - 0.5f * std::abs(turn - 180.0f) / 180.0f;
            q.lean = -turn;
            q.legL = q.legR = {90, 6, 110, 20};
            q.armL = q.armR = {80, 20, 90};
        });
        return p;
    };
    // The knee slide leans back with the arms wide; its second frame changes only the lean, from
    // -22 to -30, so the slide looks alive without the arms moving.
    Pose kneelWide = with(kneeling(), [](Pose& p) {
        p.lean = -22;
        p.armL = p.armR = {35, 80, 10};
        p.nod = -30;
    });
    // sad and disapoint4 both start from this pose and only turn the head, by 10 in one and by 20
    // to each side in the other.
    Pose headDown = with(standing(), [](Pose& p) {
        p.nod = 35;
        p.armL = p.armR = kHandOnHip;
    });
    Pose handsOnHead = with(standing(), [](Pose& p) {
        p.armL = p.armR = {150, 45, 135};
        p.nod = -15;
    });
    Pose wave = with(standing(), [](Pose& p) {
        p.armL = {80, 10, 15};
        p.armR = {80, 10, 15};
        p.look = 15;
    });
    // With the arms lifted to about shoulder height a negative spread crosses them in front of the
    // body, unlike in cheer, where they are past straight up and the same sign opens them.
    // Alternating with wave gives the crossing signal of nogoal.
    Pose waveCross = with(wave, [](Pose& p) {
        p.armL = {85, -35, 10};
        p.armR = {85, -35, 10};
        p.look = -15;
    });
    // Shared by selfgoal and disapoint2, which come down into it from different poses: hands on
    // head in one, a ready stance in the other.
    Pose crouchHead = with(ready(1.8f), [](Pose& p) {
        p.bend = 40;
        p.armL = p.armR = {110, 20, 140};
        p.nod = 30;
    });
    // disapoint3 alternates this with plain kneeling, so the trunk and arms beat down twice in its
    // four frames.
    Pose kneelPound = with(kneeling(), [](Pose& p) {
        p.lean = 35;
        p.armL = p.armR = {80, 15, 10};
        p.nod = 30;
    });
    // The bend of 45 brings the shoulders forward over the knees, so the arms need a lift of only
    // 45 and almost straight elbows to reach them.
    Pose handsKnees = with(ready(1.0f), [](Pose& p) {
        p.bend = 45;
        p.armL = p.armR = {45, 5, 10};
        p.nod = 10;
    });
    Pose shirtFace = with(standing(), [](Pose& p) {
        // Elbows folded to 150 and a spread of -10 bring both hands in to the lowered face.
        p.armL = p.armR = {110, -10, 150};
        p.nod = 25;
        p.bend = 10;
    });
    return {
        anim("happy", 0.15f, {ready(1.0f), cheer, cheer, ready(0.8f)}),
        anim("applause", 0.15f, {clapOpen, clapShut}),
        anim("celebrate", 0.1f, cycle(6, plane)),
        anim("cele1", 0.07f,
             {ready(1.4f), flipAt(60), flipAt(130), flipAt(200), flipAt(270), flipAt(330)}),
        anim("cele1_drop", 0.12f, {ready(1.4f), ready(1.0f), cheer, standing()}),
        anim("kneeSlide", 0.2f, {kneelWide, with(kneelWide, [](Pose& p) { p.lean = -30; })}),
        anim("sad", 0.4f, {headDown, with(headDown, [](Pose& p) { p.look = 10; })}),
        anim("selfgoal", 0.3f, {handsOnHead, crouchHead, crouchHead}),
        anim("nogoal", 0.2f, {wave, waveCross, wave, waveCross}),
        anim("disapoint1", 0.3f, {standing(), handsOnHead, handsOnHead}),
        anim("disapoint2", 0.3f, {ready(1.0f), crouchHead, crouchHead}),
        anim("disapoint3", 0.3f, {kneeling(), kneelPound, kneeling(), kneelPound}),
        anim("disapoint4", 0.3f,
             {headDown, with(headDown, [](Pose& p) { p.look = -20; }),
              with(headDown, [](Pose& p) { p.look = 20; })}),
        anim("disapoint5", 0.3f, {ready(0.8f), handsKnees, handsKnees}),
        anim("disapoint6", 0.3f, {standing(), shirtFace, shirtFace}),
    };
}

// The list comes by value, a temporary at each call below, so its animations can be moved out
// instead of copied with their frames.
void append(std::vector<AnimationDef>& to, std::vector<AnimationDef> more) {
    for (auto& a : more) to.push_back(std::move(a));
}

}  // namespace

// Builds the whole set afresh on each call and hands it to the caller. Names are not compared as
// the groups are joined, so a new clip needs a name that no group uses yet.
std::vector<AnimationDef> authoredFieldAnimations() {
    std::vector<AnimationDef> all = standingAndMoving();
    append(all, ballControl());
    append(all, shots());
    append(all, challenges());
    append(all, reactions());
    return all;
}

}  // namespace brv
