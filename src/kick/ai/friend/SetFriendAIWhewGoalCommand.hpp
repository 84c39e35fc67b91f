#pragma once
// Chooses the reaction of a figure of the user's side in the frame its state sees a goal. In a
// career kick the scorer (the ball's holder) celebrates with his run, or with the jumping turn
// when the career owns it, and the others run to join him; elsewhere everyone cheers on the
// spot. A figure still in the air is left alone: the caller asks again in a later frame.

namespace brv {

class BaseAI;
class BasePlayer;
class Transform;

class SetFriendAIWhewGoalCommand {
public:
    void excute(BaseAI& ai, BasePlayer& player, Transform& ballTrans);
};

}  // namespace brv
