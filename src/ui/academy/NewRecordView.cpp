/*
 * Opens the banner with no entrance animation and, on start, books its own destruction, so the
 * caller need not close it.
 */
#include "ui/academy/NewRecordView.hpp"

#include "engine/core/Engine.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

NewRecordView* NewRecordView::create() {
    return ScreenTemplate::open<NewRecordView>(kTemplate, PanelEntrance::None);
}

void NewRecordView::start() {
    UiSound::play("newRecord");
    engine().destroy(&gameObject(), kShowSeconds);
}

}  // namespace brv
