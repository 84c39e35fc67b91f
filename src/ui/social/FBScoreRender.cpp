/*
 * Fills a list row from its score entry and starts two delayed jobs, the picture download and the
 * medal. Rows are reused, so refreshView first ends what the previous entry left running: the icon
 * routine, its web request and the pending medal call. The download runs as a coroutine that
 * changes the picture after a successful and usable answer.
 */
#include "ui/social/FBScoreRender.hpp"

#include "base/image/ImageSize.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Web.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

std::string medalPath(int order) { return "Panel/medal" + std::to_string(order); }

}  // namespace

void FBScoreRender::awake() {
    ARender::awake();
    canClick = false;
    hideMedals();
}

void FBScoreRender::hideMedals() {
    for (int m = 1; m <= kMedals; ++m)
        if (GameObject* medal = UiPath::find(gameObject(), medalPath(m))) medal->setActive(false);
}

// Cancels a download still under way when the row goes away.
void FBScoreRender::onDestroy() {
    if (_request) _request->cancel();
}

void FBScoreRender::refreshView() {
    ARender::refreshView();
    const FBScoreVO* vo = scoreData();
    if (!vo) return;
    setText("Panel/nameTxt", vo->name);
    setText("Panel/dateTxt", vo->date);
    setText("Panel/scoreInfo/scoreTxt", std::to_string(vo->score));
    setText("Panel/orderTxt", std::to_string(vo->order));
    // The old routine and request both end here, so a slow picture of the previous entry cannot
    // land on the new one.
    if (_iconRoutine) stopRoutine(_iconRoutine);
    if (_request) _request->cancel();
    _iconRoutine = startRoutine(loadIcon(vo->icon(engine().settings()), vo->isFBAccount));
    // New data on a reused row: its medal starts again, and nobody else's shows.
    _medalCall.kill();
    hideMedals();
    if (vo->order >= 1 && vo->order <= kMedals) {
        const int order = vo->order;
        // First place waits 0.12 + 0.85 = 0.97 s, third place 0.36 + 0.85 = 1.21 s. Places outside
        // 1 to 3 schedule nothing.
        _medalCall = delayedCall(this, static_cast<float>(order) * kMedalStep + kMedalDelay,
                                 [this, order] { showMedal(order); });
    }
}

void FBScoreRender::showMedal(int order) {
    GameObject* medal = UiPath::find(gameObject(), medalPath(order));
    auto* image = medal ? medal->getComponent<UiImage>() : nullptr;
    if (!image) return;
    medal->setActive(true);
    // The handle is tested on each tween step, because the image may be gone before the fade ends.
    Handle<UiImage> target(image);
    tweenFromTo<float>(this, 0.0f, 1.0f, kMedalFade, [target](float t) {
        if (target) target->setColor({t, t, t, t});  // from clear black to opaque white
    });
}

bool FBScoreRender::usable(const std::string& bytes) {
    auto size = ImageSize::of(bytes);
    // Both limits are inclusive: 11 x 10 passes, 10 x 10 does not. Bytes whose size cannot be read
    // are refused too.
    return size && size->width >= kMinWidth && size->height >= kMinHeight;
}

Routine FBScoreRender::loadIcon(std::string url, bool account) {
    const char* failure = account ? "load fb icon error :" : "load iimg icon error :";
    if (url.empty()) {
        log::warn("{}no picture address is set", failure);
        co_return;
    }
    _request = engine().web().get(url);
    // A reference of the coroutine's own keeps the request, and the response read from it below,
    // alive even if _request is replaced.
    std::shared_ptr<WebRequest> request = _request;
    auto answered = [request] { return request->done(); };
    co_await until(answered);
    const WebResponse& answer = request->response();
    if (!answer.ok()) {
        log::warn("{}{}", failure,
                  answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error);
        co_return;
    }
    if (!usable(answer.body)) co_return;  // a placeholder: the template's picture stays
    if (auto* icon = UiPath::get<UiElement>(gameObject(), "Panel/icon"))
        icon->set(kRemoteSource, ImageSize::dataUrl(answer.body));
}

void FBScoreRender::setText(const char* path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

}  // namespace brv
