#pragma once
// The dialog "ui/Alert2": like Alert, with plain text and button labels set by the caller.

#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

class Alert2 : public Alert {
public:
    static constexpr const char* kTemplate = "ui/Alert2";
    static Alert2* create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                          bool haveCancelBtn);
    void setBtnStr(const std::string& okStr, const std::string& cancelStr);
};

}  // namespace brv
