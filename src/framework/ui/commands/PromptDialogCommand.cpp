/*
 * Stores the prompt's parameters, blocks input and turns the pressed button's name into the
 * outcome.
 */
#include "framework/ui/commands/PromptDialogCommand.hpp"

#include "framework/ui/UIManager.hpp"

namespace brv {

void PromptDialogCommand::OnStart(const CommandArgs& args) {
    // The pointer form of any_cast yields null for a wrong type, so that case throws like a
    // missing argument, before input is blocked.
    const auto* parameters = args.empty() ? nullptr : std::any_cast<Parameters>(&args.front());
    if (!parameters) throw FrameworkError("a prompt needs its parameters");
    _parameters = *parameters;
    UIManager::ShowBlocker();
}

void PromptDialogCommand::OnAlertButtonClicked(const std::string& name) {
    _clickedOk = _parameters && name == _parameters->FirstBtn;
    FinishCommand(true);
}

}  // namespace brv
