#pragma once
// Fetches a whole resource and waits for it on the calling (main) thread, running the calls
// the web client posts meanwhile. Certificates are verified by the web client. A failed,
// refused or timed-out transfer raises FrameworkError.

#include <string>

namespace brv {

class BlockingFetch {
public:
    static constexpr float kDefaultTimeout = 30.0f;  // real seconds

    static std::string get(const std::string& url, float timeoutSeconds = kDefaultTimeout);
};

}  // namespace brv
