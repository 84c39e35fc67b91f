#include "ui/academy/NewRecordView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

NewRecordView* NewRecordView::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    return root->addComponent<NewRecordView>();
}

void NewRecordView::start() {
    UiSound::play("newRecord");
    engine().destroy(&gameObject(), kShowSeconds);
}

}  // namespace brv
