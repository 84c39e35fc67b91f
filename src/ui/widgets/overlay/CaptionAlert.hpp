#pragma once
// The dialog "ui/CaptionAlert": like Alert, under a caption given by the caller.

#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

class CaptionAlert : public Alert {
public:
    static constexpr const char* kTemplate = "ui/CaptionAlert";
    static CaptionAlert* create(const std::string& caption, const std::string& desc,
                                Handler okHandler, Handler cancelHandler, bool haveCancelBtn);
    // The topmost open dialog when it is a CaptionAlert, or null.
    static CaptionAlert* instance() { return dynamic_cast<CaptionAlert*>(Alert::instance()); }
};

}  // namespace brv
