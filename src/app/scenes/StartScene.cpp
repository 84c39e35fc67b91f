/*
 * Brings up sound, analytics, notifications and language, then opens the title page or, when no
 * usable language is stored, the language screen with the title page as its follow-up.
 */
#include "app/scenes/StartScene.hpp"

#include "data/text/LM.hpp"
#include "debug/flags/ShowInDebugMode.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/notify/LocalNotificationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "framework/sound/SoundManager.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

namespace {

// The title page; its button that empties the settings store is for developers only.
void openStartPage() {
    StartPageView* page = StartPageView::create();
    if (!page) return;
    if (GameObject* button = UiPath::find(page->gameObject(), StartScene::kClearCacheButton))
        button->addComponent<clearCacheBtn>();
}

}  // namespace

bool StartScene::languageChosenBefore(Engine& engine) {
    Settings& settings = engine.settings();
    if (!settings.hasKey(LM::kLangIdSetting)) return false;
    int id = settings.getInt(LM::kLangIdSetting);
    // A stored id outside the offered range counts as no choice, so the player is asked again.
    return id >= LM::kFirstOffered && id <= LM::kLastOffered;
}

void StartScene::build(Engine& engine) {
    addSoundManager(engine);
    AM::create();
    LocalNotificationService::Instance();
    // Asked before initLanguage(), so the answer rests on what was stored earlier and not on
    // anything the initialisation may store.
    bool chosen = languageChosenBefore(engine);
    LM::initLanguage();
    if (chosen) {
        openStartPage();
    } else {
        // The function itself is passed, not called, so the title page waits for the language
        // screen.
        ChooseLangView::create(openStartPage);
    }
}

}  // namespace brv
