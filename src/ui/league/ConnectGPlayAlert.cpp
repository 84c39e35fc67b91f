/*
 * Builds the sign-in prompt on top of Alert, looking the service up when OK is tapped.
 */
#include "ui/league/ConnectGPlayAlert.hpp"

#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "ui/league/ConnectGPlayPrompt.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

ConnectGPlayAlert* ConnectGPlayAlert::create() {
    auto signIn = [] {
        UiSound::click();
        if (GPlayService* service = GPlayService::instance()) service->Authenticate();
    };
    return open<ConnectGPlayAlert>(
        kTemplate, "Panel/Text", LM::getText("connectGP"), signIn, [] { UiSound::click(); }, true);
}

void ConnectGPlayAlert::start() {
    ConnectGPlayPrompt::showPlatform(gameObject());
    GPlayService* service = GPlayService::instance();
    if (service && service->isReady()) {
        // Returning here skips Alert::start(), so the base class does not go on setting up a
        // prompt that is already closing.
        onCancel();
        return;
    }
    Alert::start();
}

}  // namespace brv
