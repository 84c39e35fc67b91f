#pragma once
// The dialog "ui/QuitAlert": like Alert, under the caption of the text "quitGame".

#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

class QuitAlert : public Alert {
public:
    static constexpr const char* kTemplate = "ui/QuitAlert";
    static QuitAlert* create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                             bool haveCancelBtn);
};

}  // namespace brv
