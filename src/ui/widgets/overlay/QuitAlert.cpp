/*
 * Opens the dialog with its text at Panel/Text, then writes the "quitGame" text to Panel/Caption;
 * if open gives null, that step is skipped and null is returned.
 */
#include "ui/widgets/overlay/QuitAlert.hpp"

#include "data/text/LM.hpp"

namespace brv {

QuitAlert* QuitAlert::create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                             bool haveCancelBtn) {
    QuitAlert* dialog = open<QuitAlert>(kTemplate, "Panel/Text", desc, std::move(okHandler),
                                        std::move(cancelHandler), haveCancelBtn);
    if (dialog) setLabel(dialog->gameObject(), "Panel/Caption", LM::getText("quitGame"));
    return dialog;
}

}  // namespace brv
