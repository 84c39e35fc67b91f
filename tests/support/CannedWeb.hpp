#pragma once
// A web client that answers every request at once with the answer set for it, and remembers
// the addresses asked for.

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Web.hpp"

namespace brv::test {

class CannedWeb final : public WebClient {
public:
    struct Done final : WebRequest {
        WebResponse answer;
        bool done() const override { return true; }
        const WebResponse& response() const override { return answer; }
        void cancel() override {}
    };

    std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions&,
                                     Callback onDone) override {
        asked.push_back(url);
        auto req = std::make_shared<Done>();
        req->answer = answer;
        if (onDone) onDone(req->answer);
        return req;
    }

    WebResponse answer;
    std::vector<std::string> asked;
};

}  // namespace brv::test
