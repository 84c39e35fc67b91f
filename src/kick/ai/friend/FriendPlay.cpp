#include "kick/ai/friend/FriendPlay.hpp"

#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"

namespace brv::friendplay {

FriendPlayerAI* toMainState(BaseAI& state) {
    if (isPassLevel()) {
        state.setAI<GetPassBallAI>();
        return nullptr;
    }
    return state.setAI<FriendPlayerAI>();
}

}  // namespace brv::friendplay
