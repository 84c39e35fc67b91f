/*
 * Opens the dialog with its text at Panel/Text, then writes the caption to Panel/Label; if open
 * gives null, the caption is skipped and null is returned.
 */
#include "ui/widgets/overlay/CaptionAlert.hpp"

namespace brv {

CaptionAlert* CaptionAlert::create(const std::string& caption, const std::string& desc,
                                   Handler okHandler, Handler cancelHandler, bool haveCancelBtn) {
    CaptionAlert* dialog = open<CaptionAlert>(kTemplate, "Panel/Text", desc, std::move(okHandler),
                                              std::move(cancelHandler), haveCancelBtn);
    if (dialog) setLabel(dialog->gameObject(), "Panel/Label", caption);
    return dialog;
}

}  // namespace brv
