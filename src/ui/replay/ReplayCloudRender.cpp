/*
 * Fills a reusable list row from a gallery record and brings its picture in later by a routine.
 * refreshView writes the texts, drops what the earlier record left running and starts loadIcon,
 * which waits, checks the address, sends the request and hands a usable body to showIcon.
 * _iconRoutine and _request hold that work between calls, so a refresh can end both. A failure on
 * the way leaves the default picture, with no message to the player.
 */
#include "ui/replay/ReplayCloudRender.hpp"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <cmath>

#include "base/image/ImageSize.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Web.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

namespace {
constexpr glm::vec4 kSelected{150.0f / 255.0f, 1.0f, 171.0f / 255.0f, 1.0f};
constexpr const char* kIcon = "Panel/icon";
// Dates beyond this are not upload times; they would not fit the calendar's year either.
constexpr double kLatestTime = 253402300799.0;  // 9999-12-31 23:59:59

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

std::string ReplayCloudRender::dateOf(double time) {
    // NaN fails both range comparisons, so it needs the isfinite test; the upper bound also keeps
    // the cast to long long in range.
    if (time == 0.0 || !std::isfinite(time) || time < 0.0 || time > kLatestTime) return "";
    using namespace std::chrono;
    const sys_seconds at{std::chrono::seconds(static_cast<long long>(time))};
    // Whole days in UTC: 1700000000 gives 11/14/2023 whatever the player's time zone.
    const year_month_day ymd(floor<days>(at));
    return fmt::format("{:02}/{:02}/{:04}", unsigned(ymd.month()), unsigned(ymd.day()),
                       int(ymd.year()));
}

std::string ReplayCloudRender::date() const {
    const ReplayItem* record = item();
    return record ? dateOf(record->time) : std::string();
}

bool ReplayCloudRender::fetchable(const std::string& url) {
    return startsWithNoCase(url, "https://") && url.size() > 8;
}

void ReplayCloudRender::refreshView() {
    ARender::refreshView();
    const ReplayItem* record = item();
    if (!record) return;
    const GameObject& row = gameObject();
    UiPath::setText(row, "Panel/nameTxt", record->owner);
    UiPath::setText(row, "Panel/timeTxt", date());
    UiPath::setText(row, "Panel/descTxt", record->title);
    UiPath::setText(row, "Panel/like/likeTxt", std::to_string(record->like));
    // A reused row drops the picture and the request of its earlier record.
    if (_iconRoutine) stopRoutine(_iconRoutine);
    _iconRoutine = 0;
    // The request lives apart from the routine, so it is cancelled on its own.
    if (_request) _request->cancel();
    _request.reset();
    if (auto* icon = UiPath::get<UiElement>(row, kIcon)) {
        icon->set(kRemoteSource, std::string());
        icon->setAlpha(1.0f);
    }
    if (!record->ownerIcon.empty()) _iconRoutine = startRoutine(loadIcon(record->ownerIcon));
}

void ReplayCloudRender::onClickRender() {
    ARender::onClickRender();
    log::info("Render Click");
    const ReplayItem* record = item();
    if (record && ReplayCloudView::instance()) ReplayCloudView::instance()->playReplay(record->url);
}

void ReplayCloudRender::onSelect() {
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel")) bg->setColor(kSelected);
}

void ReplayCloudRender::onDisSelect() {
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel")) bg->setColor(glm::vec4(1.0f));
}

void ReplayCloudRender::onDestroy() {
    if (_request) _request->cancel();
}

Routine ReplayCloudRender::loadIcon(std::string url) {
    // At renderOrder 4 the wait is 1.0 + 4 * 0.25 = 2 s. The routine owns url by value, so the
    // text outlasts the record it came from.
    co_await seconds(kIconDelay + kIconStep * static_cast<float>(renderOrder));
    if (!fetchable(url)) {
        log::warn("gallery picture: only https addresses are fetched");
        co_return;
    }
    WebOptions options;
    options.timeoutSeconds = kIconTimeout;
    options.maxBodyBytes = kMaxIconBytes;
    _request = engine().web().send(url, options);
    // A reference of its own keeps the request, and the answer read below, alive even when
    // _request is reset.
    std::shared_ptr<WebRequest> request = _request;
    auto answered = [request] { return request->done(); };
    co_await until(answered);
    const WebResponse& answer = request->response();
    // Looks at the bytes themselves: an answer that is ok but holds no picture, such as a web
    // page, ends here.
    if (!answer.ok() || !ImageSize::of(answer.body)) co_return;
    showIcon(answer.body);
}

void ReplayCloudRender::showIcon(const std::string& bytes) {
    auto* icon = UiPath::get<UiElement>(gameObject(), kIcon);
    if (!icon) return;
    icon->set(kRemoteSource, ImageSize::dataUrl(bytes));
    icon->setAlpha(0.0f);
    tweenFromTo<float>(icon, 0.0f, 1.0f, kIconFade, [icon](float a) { icon->setAlpha(a); });
}

}  // namespace brv
