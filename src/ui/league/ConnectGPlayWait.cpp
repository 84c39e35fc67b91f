/*
 * Opens the prompt, then listens for the next success on behalf of the given screen; a failed
 * sign-in brings no toast from here.
 */
#include "ui/league/ConnectGPlayWait.hpp"

#include <glm/vec4.hpp>

#include "data/text/LM.hpp"
#include "ui/league/ConnectGPlayAlert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

void ConnectGPlayWait::ask(GPlayService& service, const Lifetime& screen) {
    ConnectGPlayAlert::create();
    _success.once(service, GPlaySubscription::Notice::success, screen, [] {
        GameHint::create(LM::getText("connectGPSuccess"), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    });
}

}  // namespace brv
