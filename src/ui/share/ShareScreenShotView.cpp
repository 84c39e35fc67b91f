/*
 * Takes one captured picture through writing, showing, sharing and closing. create() stores the
 * picture on the component, awake() binds the buttons and the ESC handler, and start() writes the
 * file before it starts the flash, the shot and the button animations. The result of that single
 * write stays in _written and decides whether the shot appears and whether share and save go ahead
 * or report a failure.
 */
#include "ui/share/ShareScreenShotView.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/share/SharedImage.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ShareScreenShotView* ShareScreenShotView::create(std::optional<RgbImage> tex) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<ShareScreenShotView>();
    // The picture arrives after addComponent, so awake() cannot count on tex; start() is the first
    // to read it.
    view->tex = std::move(tex);
    return view;
}

void ShareScreenShotView::awake() {
    bindButton(*this, "Panel/btns/share/shareBtn", &ShareScreenShotView::share);
    bindButton(*this, "Panel/btns/save/saveBtn", &ShareScreenShotView::saveToLocal);
    bindButton(*this, "Panel/btns/close/closeBtn", &ShareScreenShotView::Close);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { Close(); };
}

void ShareScreenShotView::start() {
    filePath = SharedImage::file();
    // Has to come before showShot(), which depends on both the flag and the file. An empty tex
    // goes in as null, which write() answers with false.
    _written = SharedImage::write(tex ? &*tex : nullptr);
    flash();
    showShot();
    popButtons();
}

void ShareScreenShotView::flash() {
    GameObject* mask = UiPath::find(gameObject(), "Panel/mask");
    auto* element = mask ? mask->getComponent<UiElement>() : nullptr;
    if (!element) return;
    mask->setActive(true);
    element->setAlpha(1.0f);
    // The view can be closed during the fade, so the completion holds a handle and tests it
    // instead of keeping a bare pointer to the mask.
    Handle<GameObject> m(mask);
    UiTweens::fade(*this, *element, 0.0f, kFlashSeconds)
        .ease(Ease::InBack)
        .unscaled()
        .onComplete([m] {
            if (m) m->setActive(false);
        });
}

// The picture is shown from the written file, so what is seen is what is shared. It drops in
// from above, a little large, and settles.
void ShareScreenShotView::showShot() {
    GameObject* shot = UiPath::find(gameObject(), "Panel/shot");
    if (!shot) return;
    auto* element = shot->getComponent<UiElement>();
    shot->setActive(_written);
    // _written is true only if tex held a valid picture, so this return also protects the use of
    // tex below.
    if (!_written || !element) return;
    element->set("file", filePath.string());
    // The cast keeps the fraction: 1920 by 1080 gives about 1.78, where whole-number division
    // would give 1.
    element->set("aspect", static_cast<double>(tex->width) / tex->height);
    element->setOffset({0.0f, kShotDrop});
    element->setScale(kShotStartScale);
    UiTweens::move(*this, *element, {0.0f, 0.0f}, kShotSeconds).ease(Ease::OutBack).unscaled();
    UiTweens::scale(*this, *element, 1.0f, kShotSeconds).ease(Ease::OutQuad).unscaled();
}

void ShareScreenShotView::popButtons() {
    GameObject* row = UiPath::find(gameObject(), "Panel/btns");
    if (!row) return;
    // Counts only the children that have a UiElement, so one without it leaves no gap: the delays
    // run 0.5, 0.57, 0.64 s and so on.
    int i = 0;
    for (size_t c = 0; c < row->childCount(); ++c) {
        auto* element = row->child(c)->getComponent<UiElement>();
        if (!element) continue;
        // Set here and not left to the tweens, so that a button stays invisible while its delay
        // runs.
        element->setAlpha(0.0f);
        element->setScale(kButtonStartScale);
        const float delay = kButtonDelay + kButtonStep * static_cast<float>(i++);
        UiTweens::scale(*this, *element, 1.0f, kButtonSeconds)
            .ease(Ease::OutBack)
            .delay(delay)
            .unscaled();
        UiTweens::fade(*this, *element, 1.0f, kButtonSeconds).delay(delay).unscaled();
    }
}

void ShareScreenShotView::share() {
    if (!_written) {
        SharedImage::sayFailed();
        return;
    }
    SharedImage::share(LM::getText("fbshareDesc2_"), LM::getText("fbshareTitle2_"));
}

// Copies nothing: the file was already written in start(), so this only tells the player its path.
void ShareScreenShotView::saveToLocal() {
    if (!_written) {
        SharedImage::sayFailed();
        return;
    }
    Alert::create(LM::getText("saveImage", Alert::literal(filePath.string())), nullptr, nullptr,
                  false);
}

void ShareScreenShotView::Close() {
    // The close button and the ESC handler both lead here; the flag lets only the first call free
    // the picture and destroy the view.
    if (_closing) return;
    _closing = true;
    tex.reset();
    engine().destroy(&gameObject());
}

}  // namespace brv
