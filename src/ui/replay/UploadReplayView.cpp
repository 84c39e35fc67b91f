/*
 * Collects a name and a title, then sends the bytes of the replay being played through AWSManager.
 * awake() binds the template, start() sets the opening look, and each text change decides whether
 * the upload button is on. upload() runs its checks in order and only then locks the form;
 * onUploaded() answers later, unlocking it on failure and closing it on success. closeHandler runs
 * from onDestroy(), so the opener hears of the end however it comes.
 */
#include "ui/replay/UploadReplayView.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/replay/ReplayCloudSession.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {
constexpr const char* kLoading = "Panel/loading";

void message(const char* key) { Alert::create(LM::getText(key), {}, {}, false); }

bool signedIn() {
    const GPlayService* services = GPlayService::instance();
    return services && services->isReady();
}

bool clockReady() {
    const ServerClock* clock = ServerClock::current();
    return clock && clock->isReady();
}
}  // namespace

UploadReplayView* UploadReplayView::create(std::function<void()> closeHandler) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* form = root->addComponent<UploadReplayView>();
    form->closeHandler = std::move(closeHandler);
    return form;
}

void UploadReplayView::awake() {
    const GameObject& root = gameObject();
    _nameTxt = UiPath::get<UiInputField>(root, "Panel/nameTxt");
    _descTxt = UiPath::get<UiInputField>(root, "Panel/descTxt");
    _uploadBtn = bindButton(*this, "Panel/uploadBtn", [this] { upload(); });
    // Off until start() judges the texts through onTextFiledChange().
    if (_uploadBtn) _uploadBtn->setInteractable(false);
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    for (UiInputField* field : {_nameTxt, _descTxt})
        if (field)
            field->onValueChanged.connect(this,
                                          [this](const std::string&) { onTextFiledChange(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void UploadReplayView::start() {
    if (_nameTxt) {
        // Keeps the template's own colour so that upload() can undo the red mark; a background
        // that is not a colour leaves kFieldColor in place.
        const UiValue background = _nameTxt->element().get(kBackground);
        if (const auto* colour = std::get_if<glm::vec4>(&background)) enableColor = *colour;
    }
    // Without a ready game service the name starts empty, so the user must type one before the
    // button turns on.
    if (_nameTxt && !signedIn()) _nameTxt->setText("");
    if (GameObject* loading = UiPath::find(gameObject(), kLoading)) loading->setActive(false);
    onTextFiledChange();
}

void UploadReplayView::onDestroy() {
    _destroyed = true;
    // Moved out and cleared first, so the handler runs at most once even if it reaches back into
    // this form.
    auto handler = std::move(closeHandler);
    closeHandler = nullptr;
    if (handler) handler();
}

std::string UploadReplayView::name() const { return _nameTxt ? _nameTxt->text() : ""; }

std::string UploadReplayView::title() const { return _descTxt ? _descTxt->text() : ""; }

void UploadReplayView::onTextFiledChange() {
    if (_uploadBtn) _uploadBtn->setInteractable(!name().empty() && !title().empty());
}

void UploadReplayView::upload() {
    if (_loading) return;
    // Checked here as well as by the button, since upload() is public and can be called without
    // it.
    if (name().empty()) {
        if (_nameTxt) _nameTxt->element().set(kBackground, kMissingColor);
        return;
    }
    if (_nameTxt) _nameTxt->element().set(kBackground, enableColor);
    const std::optional<std::string>& file = ReplayManager::replayName;
    // A file already shared counts as success and is not sent again.
    if (file && CookieForReplay::isReplayUploaded(*file)) {
        message("uploadSuccess");
        close();
        return;
    }
    if (!clockReady()) {
        ConnectInternetView::create(nullptr);
        return;
    }
    // Like the checks above, this returns before setLoading(true), so the form stays editable.
    if (!ReplayManager::rawData || ReplayManager::rawData->empty()) {
        log::error("replay upload: the replay being played has no file bytes");
        message("uploadReplayFail");
        return;
    }
    // The answer may come after the form is gone; the handle then tests false and the answer is
    // dropped.
    Handle<UploadReplayView> self(this);
    setLoading(true);
    AWSManager::instance().PostObjectWithServerTime(engine().platform().deviceId(), title(), name(),
                                                    ownerIcon, *ReplayManager::rawData,
                                                    [self](bool ok) {
                                                        if (self) self->onUploaded(ok);
                                                    });
}

void UploadReplayView::onUploaded(bool ok) {
    if (_destroyed) return;
    if (!ok) {
        message("uploadReplayFail");
        setLoading(false);
        return;
    }
    message("uploadSuccess");
    close();
    ReplayCloudSession::reset();
}

void UploadReplayView::setLoading(bool on) {
    _loading = on;
    if (GameObject* loading = UiPath::find(gameObject(), kLoading)) loading->setActive(on);
    for (UiInputField* field : {_nameTxt, _descTxt})
        if (field) field->element().setInteractable(!on);
    // Turning loading off does not simply enable the button: the text rule decides, so an empty
    // field keeps it off.
    if (on && _uploadBtn)
        _uploadBtn->setInteractable(false);
    else
        onTextFiledChange();
}

void UploadReplayView::close() { engine().destroy(&gameObject()); }

}  // namespace brv
