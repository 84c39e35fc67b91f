#pragma once
// A prompt: started with its Parameters, it blocks all UI input of the scene (UIManager's
// blocker) and waits until it is told which button was pressed; any button finishes it with
// success, and IsPositiveClick says whether it was the first. It shows nothing itself, and input
// stays blocked after it finishes until someone hides the blocker.

#include <optional>
#include <string>

#include "framework/command/ZGCommand.hpp"

namespace brv {

class PromptDialogCommand : public ZGCommand<PromptDialogCommand> {
public:
    struct Parameters {
        Parameters(std::string title, std::string message, std::string firstBtn,
                   std::string secondBtn = {})
            : FirstBtn(std::move(firstBtn)),
              SecondBtn(std::move(secondBtn)),
              Message(std::move(message)),
              Title(std::move(title)) {}
        explicit Parameters(std::string message)
            : Parameters("Message", std::move(message), "OK") {}

        std::string FirstBtn;
        std::string SecondBtn;  // empty: one button
        std::string Message;
        std::string Title;
    };

    void OnAlertButtonClicked(const std::string& name);
    bool IsPositiveClick() const { return _clickedOk; }
    const Parameters* Params() const { return _parameters ? &*_parameters : nullptr; }

protected:
    void OnStart(const CommandArgs& args) override;

private:
    std::optional<Parameters> _parameters;
    bool _clickedOk = false;
};

}  // namespace brv
